/*
 * Edits the file filters with the list control itself as the working store. The filter text is
 * parsed into rows on creation, typing in a field writes straight into the row numbered
 * m_selectedRow, and OK composes the rows back into text. Selecting a row runs the other way and
 * loads its texts into the fields, which in turn fires the text events. For that reason
 * m_selectedRow has to name the right row before a field is set by code. A value of -1 means that
 * no row is being edited and typed text stays in the fields.
 */
#include "dialogs/dlgSetFilters.h"

#include "dialogs/DialogCreation.h"

#include "appgui/ListSelection.h"

#include "Config/zdConfig.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(dlgSetFilters, zdDialog);

namespace {

enum
{
    ID_DESCRIPTION = 10600,
    ID_PATTERN = 10601,
    ID_NEW_FILTER = 10602,
    ID_DELETE_FILTER = 10603,
    ID_LIST = 10604,
    ID_REORDER = 10605
};

const long kSelectedFocused = wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED;

// Orders rows by the keys MoveSelection stores as item data. The keys are row positions, so the
// difference fits an int: keys 1 and 3 give -2, which puts the first row ahead.
int wxCALLBACK ByKey(wxIntPtr first, wxIntPtr second, wxIntPtr)
{
    return static_cast<int>(first - second);
}

} // namespace

wxBEGIN_EVENT_TABLE(dlgSetFilters, zdDialog) EVT_CLOSE(dlgSetFilters::OnCloseWindow)
    EVT_TEXT(ID_DESCRIPTION, dlgSetFilters::OnUpdateDesc)
        EVT_TEXT(ID_PATTERN, dlgSetFilters::OnUpdatedFilter) EVT_BUTTON(ID_NEW_FILTER,
                                                                        dlgSetFilters::OnNewFilter)
            EVT_LIST_ITEM_SELECTED(ID_LIST, dlgSetFilters::OnFilterSelected)
                EVT_BUTTON(ID_DELETE_FILTER, dlgSetFilters::OnDeleteFilter)
                    EVT_SPIN_UP(ID_REORDER, dlgSetFilters::OnFilterUp)
                        EVT_SPIN_DOWN(ID_REORDER, dlgSetFilters::OnFilterDown)
                            EVT_BUTTON(wxID_OK, dlgSetFilters::OnOkClick)
                                EVT_BUTTON(wxID_CANCEL, dlgSetFilters::OnCancel) wxEND_EVENT_TABLE()

                                    dlgSetFilters::dlgSetFilters(wxWindow* parent,
                                                                 const wxString& filters, int id,
                                                                 const wxString& caption,
                                                                 const wxPoint& pos,
                                                                 const wxSize& size, long style)
    : m_filters(filters)
{
    // Runs before Create because it sets to null the control pointers that CreateControls fills
    // in.
    Init();
    Create(parent, id, caption, pos, size, style);
}

void dlgSetFilters::Init()
{
    m_description = nullptr;
    m_pattern = nullptr;
    m_list = nullptr;
}

bool dlgSetFilters::Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                           const wxSize& size, long style)
{
    // Without a window there is no list, so the steps below, which all use m_list, must not run.
    if (!CreateDialogWithControls(*this, parent, id, caption, pos, size, style,
                                  [this] { CreateControls(); }))
        return false;
    m_selectedRow = -1;
    // The columns share the visible width 70 to 30. The casts drop fractions: a width of 295 gives
    // 206 and 88 pixels.
    const int width = m_list->GetClientRect().width;
    m_list->InsertColumn(0, _("Description"), wxLIST_FORMAT_LEFT, static_cast<int>(width * 0.7));
    m_list->InsertColumn(1, _("Filter"), wxLIST_FORMAT_RIGHT, static_cast<int>(width * 0.3));
    for (const zdxFilterRow& row : ParseFilterText(m_filters)) {
        const long index = m_list->InsertItem(m_list->GetItemCount(), row.description);
        // InsertItem returns -1 on failure, and such a row gets no pattern.
        if (index >= 0)
            m_list->SetItem(index, 1, row.pattern);
    }
    // A click on a row chosen with others (after New Filter) makes it the row the fields
    // and Delete Filter work on.
    OnChosenRowClicked(*m_list, m_selectingRow, [this](long row) {
        // Reloading the row already being edited would set both fields again and disturb the
        // cursor, so it is left out.
        if (row != m_selectedRow)
            ShowRow(row);
    });
    return true;
}

void dlgSetFilters::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* grid = new wxFlexGridSizer(2, 2, 0, 0);
    grid->AddGrowableRow(1);
    grid->AddGrowableCol(0);
    grid->AddGrowableCol(1);
    top->Add(grid, 0, wxGROW | wxALL, 0);

    auto* fieldsBox = new wxBoxSizer(wxVERTICAL);
    grid->Add(fieldsBox, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 0);
    auto* fields = new wxFlexGridSizer(2, 2, 0, 0);
    fields->AddGrowableCol(0);
    fieldsBox->Add(fields, 0, wxGROW | wxALL, 5);
    fields->Add(new wxStaticText(this, wxID_STATIC, _("Description")), 1,
                wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    fields->Add(new wxStaticText(this, wxID_STATIC, _("Filter")), 0,
                wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_description = new wxTextCtrl(this, ID_DESCRIPTION);
    fields->Add(m_description, 1, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pattern = new wxTextCtrl(this, ID_PATTERN);
    fields->Add(m_pattern, 0, wxALIGN_CENTER_VERTICAL | wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    auto* newBox = new wxBoxSizer(wxVERTICAL);
    grid->Add(newBox, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    newBox->Add(new wxStaticText(this, wxID_STATIC, wxEmptyString), 0,
                wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    newBox->Add(new wxButton(this, ID_NEW_FILTER, _("New Filter   ")), 1, wxGROW | wxALL, 5);

    auto* listBox = new wxBoxSizer(wxVERTICAL);
    grid->Add(listBox, 0, wxGROW | wxALL, 5);
    // Without wxLC_SINGLE_SEL several rows can be selected at once; OnNewFilter and MoveSelection
    // both count on this.
    m_list = new wxListCtrl(this, ID_LIST, wxDefaultPosition, wxSize(300, 200),
                            wxLC_REPORT | wxLC_HRULES | wxLC_VRULES);
    listBox->Add(m_list, 1, wxGROW | wxALL, 5);

    auto* deleteBox = new wxBoxSizer(wxVERTICAL);
    grid->Add(deleteBox, 0, wxGROW | wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    deleteBox->Add(new wxButton(this, ID_DELETE_FILTER, _("Delete Filter")), 0, wxGROW | wxALL, 5);
    deleteBox->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* reorder = new wxSpinButton(this, ID_REORDER, wxDefaultPosition, wxDefaultSize,
                                     wxSP_VERTICAL, "wxSpinButton");
    reorder->SetRange(0, 100);
    reorder->SetValue(0);
    reorder->Hide();
    reorder->Disable();
    deleteBox->Add(reorder, 0, wxALL, 5);

    auto* buttons = new wxStdDialogButtonSizer;
    top->Add(buttons, 0, wxGROW | wxALL, 5);
    buttons->AddButton(new wxButton(this, wxID_OK, _("&OK")));
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("&Cancel")));
    buttons->Realize();
}

// Reads the rows in display order, which makes the list's order the order in the composed text.
std::vector<zdxFilterRow> dlgSetFilters::Rows() const
{
    std::vector<zdxFilterRow> rows;
    for (long i = 0; i < m_list->GetItemCount(); ++i)
        rows.push_back({m_list->GetItemText(i, 0), m_list->GetItemText(i, 1)});
    return rows;
}

// Adds a row to the selection without clearing the others. The change raises the list's selection
// event, which runs ShowRow for a newly selected row, and m_selectingRow is true meanwhile to tell
// this from a choice made by the user.
void dlgSetFilters::SelectRow(long row)
{
    m_selectingRow = true;
    m_list->SetItemState(row, kSelectedFocused, kSelectedFocused);
    m_selectingRow = false;
}

void dlgSetFilters::OnUpdateDesc(wxCommandEvent& event)
{
    // With no current row the text simply stays in the field, from where OnNewFilter can pick it
    // up.
    if (m_selectedRow >= 0)
        m_list->SetItem(m_selectedRow, 0, m_description->GetValue());
    event.Skip();
}

void dlgSetFilters::OnUpdatedFilter(wxCommandEvent& event)
{
    if (m_selectedRow >= 0)
        m_list->SetItem(m_selectedRow, 1, m_pattern->GetValue());
    event.Skip();
}

void dlgSetFilters::OnFilterSelected(wxListEvent& event)
{
    ShowRow(event.GetIndex());
}

void dlgSetFilters::ShowRow(long row)
{
    // Set before the fields are filled: SetValue fires the text events, whose handlers write into
    // m_selectedRow. With the old number still there, the new row's texts would overwrite the row
    // being left.
    m_selectedRow = static_cast<int>(row);
    if (m_selectedRow < 0)
        return;
    const wxString description = m_list->GetItemText(m_selectedRow, 0);
    const wxString pattern = m_list->GetItemText(m_selectedRow, 1);
    m_description->SetValue(description);
    m_pattern->SetValue(pattern);
}

// With no row selected, the texts typed so far fill the new row.
void dlgSetFilters::OnNewFilter(wxCommandEvent&)
{
    wxString description;
    wxString pattern;
    // Saved before any row is selected, because each selection loads that row's texts over the
    // fields. When a row is being edited the fields hold its texts, so the new row starts empty
    // instead.
    if (m_selectedRow < 0 || m_selectedRow >= m_list->GetItemCount()) {
        description = m_description->GetValue();
        pattern = m_pattern->GetValue();
    }
    const long added = m_list->InsertItem(m_list->GetItemCount(), wxEmptyString);
    // The earlier rows become selected too. With three rows already there the new one is row 3,
    // and rows 0 to 2 are selected before it, so that it is the last one loaded into the fields.
    for (long i = 0; i < added; ++i)
        SelectRow(i);
    m_selectedRow = static_cast<int>(added);
    SelectRow(added);
    // Setting the field is enough to store the text: the text event writes it into the new row
    // through OnUpdateDesc. An empty text needs no step, as the row was inserted empty.
    if (!description.empty())
        m_description->SetValue(description);
    if (!pattern.empty())
        m_pattern->SetValue(pattern);
}

void dlgSetFilters::OnDeleteFilter(wxCommandEvent& event)
{
    if (m_selectedRow != -1 && m_list->DeleteItem(m_selectedRow)) {
        // The row below moves up into the deleted place, so the number usually stays. Deleting row
        // 2 of three leaves two rows and steps back to row 1; deleting the only row gives -1.
        if (m_selectedRow >= m_list->GetItemCount())
            m_selectedRow = m_list->GetItemCount() - 1;
        if (m_selectedRow >= 0)
            SelectRow(m_selectedRow);
    }
    event.Skip();
}

// A block of selected rows moves one place; the unselected row beside it takes the
// block's other side.
void dlgSetFilters::MoveSelection(bool up)
{
    const long count = m_list->GetItemCount();
    long remembered = -1;
    // Walks from the edge the block moves towards, giving every row its new position as a sort
    // key. Take A B C D with B and C selected, moving up: A first gets 0, then B gets 0 and A 1,
    // then C gets 1 and A 2, and D keeps 3. Sorting gives B C A D.
    for (long step = 0; step < count; ++step) {
        const long i = up ? step : count - 1 - step;
        if (m_list->GetItemState(i, wxLIST_STATE_SELECTED) == 0) {
            m_list->SetItemData(i, i);
            remembered = i;
            continue;
        }
        // No unselected row lies ahead, so the block already touches the edge. This can happen
        // only on the first step, before any key is written, so the list stays as it was.
        if (remembered < 0)
            return;
        m_list->SetItemData(i, up ? i - 1 : i + 1);
        // The unselected row passed last is pushed back once more for each selected row, ending on
        // the far side of the block.
        m_list->SetItemData(remembered, i);
    }
    m_list->SortItems(ByKey, 0);
    // The keys matter only during the sort and are cleared afterwards.
    for (long i = 0; i < count; ++i)
        m_list->SetItemData(i, 0);
}

void dlgSetFilters::OnFilterUp(wxSpinEvent& event)
{
    MoveSelection(true);
    event.Skip();
}

void dlgSetFilters::OnFilterDown(wxSpinEvent& event)
{
    MoveSelection(false);
    event.Skip();
}

void dlgSetFilters::OnOkClick(wxCommandEvent& event)
{
    // Edits are already in the list at this point, so no field needs to be read. The result goes
    // both to m_filters, for the caller, and to the shared configuration object.
    m_filters = ComposeFilterText(Rows());
    zdConfig::Instance()->m_explorerFilter = m_filters;
    event.Skip();
}

void dlgSetFilters::OnCancel(wxCommandEvent& event)
{
    // Neither m_filters nor the configuration is written here, so the edits in the list are
    // dropped with the dialog.
    Close(false);
    event.Skip();
}

void dlgSetFilters::OnCloseWindow(wxCloseEvent& event)
{
    event.Skip();
}
