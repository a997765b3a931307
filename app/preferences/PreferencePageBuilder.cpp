/*
 * Turns rows of the page table into wx controls, one Add call per row, and nests them in sizers
 * under the panel. Add finds the row's column and group box, then joins the previous row's line,
 * extends a run of labelled fields or starts a line of its own. The result depends on the rows
 * before it: m_line and m_formIn carry the open line and the open field run between calls, and a
 * new grid, a new box or a different kind of row closes them.
 */
#include "preferences/PreferencePageBuilder.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include <utility>

namespace {

constexpr int kBorder = 5;
constexpr int kLabelToField = 2; // between a field's label and a field beside other controls
// The fields that name a folder or file, each with its Browse button.
constexpr std::pair<int, int> kBrowsedFields[] = {{10006, 10007}, {12009, 12010}};
// The radio box with this id lays its choices out in one row; AddControl stacks those of other
// boxes in one column.
constexpr int kUndetectedModeId = 11171;

wxArrayString Translated(const std::vector<wxString>& items)
{
    wxArrayString out;
    for (const wxString& item : items)
        out.Add(wxGetTranslation(item));
    return out;
}

bool IsField(const PreferenceRow& row)
{
    return row.kind == PreferenceKind::kTextField || row.kind == PreferenceKind::kNumberField;
}

wxString LabelOf(const PreferenceRow& row)
{
    return wxGetTranslation(PreferenceLabel(row));
}

// The field holds its own clone of the validator, so a temporary will do. The filter checks
// characters as they are typed, not whether the number is in range.
wxTextCtrl* NewField(const PreferenceRow& row, wxWindow* parent)
{
    auto* field = new wxTextCtrl(parent, row.id);
    if (row.kind == PreferenceKind::kNumberField)
        field->SetValidator(wxTextValidator(wxFILTER_NUMERIC));
    return field;
}

} // namespace

// What row.gap means depends on the path taken: space before a control beside another, indent of a
// new line, distance between radio buttons, or distance between the label and field columns.
void PreferencePageBuilder::Add(const PreferenceRow& row)
{
    wxSizer* column = ColumnOf(row);
    wxStaticBoxSizer* group = GroupOf(row, column);
    wxSizer* into = group ? static_cast<wxSizer*>(group) : column;
    wxWindow* parent = group ? static_cast<wxWindow*>(group->GetStaticBox()) : m_panel;
    // Tested after ColumnOf and GroupOf, which clear m_line when they create something, so a row
    // that opens a new box starts its own line there. A row beside another must share its box, as
    // the parent comes from this row but the sizer from the earlier one.
    if (row.placement == PreferencePlacement::kBeside && m_line) {
        m_line->AddSpacer(row.gap);
        AddControl(row, parent, m_line);
        return;
    }
    if (IsField(row)) {
        AddField(row, parent, into);
        return;
    }
    m_formIn = nullptr;
    if (row.kind == PreferenceKind::kRadioButtons) {
        m_line = nullptr;
        AddRadioButtons(row, parent, into);
        return;
    }
    m_line = new wxBoxSizer(wxHORIZONTAL);
    if (row.gap > 0)
        m_line->AddSpacer(row.gap);
    AddControl(row, parent, m_line);
    into->Add(m_line, 0, wxGROW);
}

// Rows of columns 1 and 2 stack in the two cells of one grid, placed where the first of
// them comes.
wxSizer* PreferencePageBuilder::ColumnOf(const PreferenceRow& row)
{
    if (row.column == 0)
        return m_sizer;
    if (!m_grid) {
        m_grid = new wxFlexGridSizer(1, 2, 0, 0);
        for (wxSizer*& cell : m_columns) {
            cell = new wxBoxSizer(wxVERTICAL);
            m_grid->Add(cell, 1, wxGROW);
        }
        m_sizer->Add(m_grid, 0, wxGROW);
        m_formIn = nullptr;
        m_line = nullptr;
    }
    // Columns count from 1 here, so column 2 is m_columns[1]; a value above 2 would read past the
    // array.
    return m_columns[row.column - 1];
}

// A column holding a group box stretches, so the boxes share the panel's width.
wxStaticBoxSizer* PreferencePageBuilder::GroupOf(const PreferenceRow& row, wxSizer* column)
{
    if (!*row.group)
        return nullptr;
    // Boxes are keyed by their untranslated title, so rows that name the same group share one box,
    // which stays in the column of the row that created it.
    if (auto found = m_groups.find(row.group); found != m_groups.end())
        return found->second;
    auto* group = new wxStaticBoxSizer(wxVERTICAL, m_panel, wxGetTranslation(row.group));
    column->Add(group, row.column ? 1 : 0, wxGROW | wxALL, kBorder);
    if (row.column && !m_grid->IsColGrowable(size_t(row.column - 1)))
        m_grid->AddGrowableCol(size_t(row.column - 1));
    m_groups[row.group] = group;
    // The open line and field run lie outside the new box, so what follows must not be added to
    // them.
    m_formIn = nullptr;
    m_line = nullptr;
    return group;
}

void PreferencePageBuilder::AddControl(const PreferenceRow& row, wxWindow* parent, wxSizer* line)
{
    switch (row.kind) {
    case PreferenceKind::kCheck:
        line->Add(new wxCheckBox(parent, row.id, LabelOf(row)), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                  kBorder);
        break;
    case PreferenceKind::kRadioBox: {
        // The single-row box keeps its natural width, while the others take a share of the line's
        // spare width.
        const bool oneRow = row.id == kUndetectedModeId;
        line->Add(new wxRadioBox(parent, row.id, LabelOf(row), wxDefaultPosition, wxDefaultSize,
                                 Translated(PreferenceItems(row)), 1,
                                 oneRow ? wxRA_SPECIFY_ROWS : wxRA_SPECIFY_COLS),
                  oneRow ? 0 : 1, wxALIGN_CENTER_VERTICAL | wxALL, oneRow ? kBorder : 4);
        break;
    }
    case PreferenceKind::kTextField:
    case PreferenceKind::kNumberField:
        line->Add(new wxStaticText(parent, wxID_STATIC, LabelOf(row)), 0,
                  wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, kBorder);
        line->AddSpacer(kLabelToField);
        line->Add(NewField(row, parent), 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxRIGHT,
                  kBorder);
        break;
    case PreferenceKind::kRadioButtons:
        break;
    }
}

// The buttons of a group, one under another, or with a gap on one line that far apart.
void PreferencePageBuilder::AddRadioButtons(const PreferenceRow& row, wxWindow* parent,
                                            wxSizer* into)
{
    wxSizer* line = row.gap > 0 ? new wxBoxSizer(wxHORIZONTAL) : into;
    // Buttons take consecutive ids from row.id: three items starting at 500 would get 500, 501 and
    // 502. The table must leave those ids free.
    int id = row.id;
    for (const wxString& item : PreferenceItems(row)) {
        if (id != row.id && row.gap > 0)
            line->AddSpacer(row.gap);
        // wxRB_GROUP on the first button starts a new exclusive set, so choosing here does not
        // clear buttons created earlier in the same parent.
        line->Add(new wxRadioButton(parent, id, wxGetTranslation(item), wxDefaultPosition,
                                    wxDefaultSize, id == row.id ? wxRB_GROUP : 0),
                  0, wxALL, kBorder);
        ++id;
    }
    if (line != into)
        into->Add(line, 0, wxGROW);
}

// A field under its label, or beside it in a label column shared with the fields that
// follow it in the same box.
void PreferencePageBuilder::AddField(const PreferenceRow& row, wxWindow* parent, wxSizer* into)
{
    auto* label = new wxStaticText(parent, wxID_STATIC, LabelOf(row));
    wxTextCtrl* field = NewField(row, parent);
    if (row.placement == PreferencePlacement::kAbove) {
        m_formIn = nullptr;
        into->Add(label, 0, wxGROW | wxALL, kBorder);
        // This line stays open after the call, so a following row placed beside it lands to the
        // right of the field and its Browse button, if it has one.
        m_line = new wxBoxSizer(wxHORIZONTAL);
        m_line->Add(field, 1, wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
        for (const auto& [fieldId, buttonId] : kBrowsedFields)
            if (row.id == fieldId)
                m_line->Add(new wxButton(parent, buttonId, _("&Browse")), 0,
                            wxALIGN_CENTER_VERTICAL | wxALL, kBorder);
        into->Add(m_line, 0, wxGROW);
        return;
    }
    // A field run continues only while fields go into the same sizer with nothing else between
    // them. The first field's gap sets the spacing for the whole run; the gaps of later ones are
    // not used.
    if (m_formIn != into) {
        m_form = new wxFlexGridSizer(2, 0, row.gap);
        m_form->AddGrowableCol(1);
        into->Add(m_form, 0, wxGROW);
        m_formIn = into;
    }
    m_form->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxLEFT, kBorder);
    m_form->Add(field, 1, wxGROW | wxTOP | wxBOTTOM | wxRIGHT, kBorder);
    // A grid cell cannot take further controls, so the next row starts afresh even if it is marked
    // as beside this one.
    m_line = nullptr;
}
