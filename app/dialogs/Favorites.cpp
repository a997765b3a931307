/*
 * Lets the user edit a list of paths and send one of them to a pane of a compare window. The
 * constructor builds the controls, then fills the list from the saved paths through Append, which
 * each added row passes through. Edits live only in the list control until OK hands the rows to
 * m_paths and saves the settings; Cancel has m_paths restore instead. The text field feeds Add and
 * the open buttons, and selection and text events switch the buttons on and off.
 */
#include "dialogs/Favorites.h"

#include "Config/zdConfig.h"
#include "services/PromptService.h"
#include "services/SettingsSaving.h"

#include <wx/button.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace {

// The ids of the add buttons and of the open buttons must each stay consecutive, because a pane
// number becomes an id by adding pane - 1: pane 3 gives 10133 + 2 = 10135, kAddThirdId.
enum
{
    kListId = 10131,
    kFieldId = 10132,
    kAddFirstId = 10133,
    kAddSecondId = 10134,
    kAddThirdId = 10135,
    kDeleteId = 10136,
    kDeleteAllId = 10137,
    kOpenFirstId = 13138,
    kOpenSecondId = 13139,
    kOpenThirdId = 13140,
    kAddId = 13141,
    kBrowseId = 13142
};

// Room beside the widest text of the column of paths.
constexpr int kPathMargin = 20;

// One chooser is shared by every dialog and is made on the first call. While it is empty, OnBrowse
// uses the toolkit's dialogs.
Favorites::Chooser& CurrentChooser()
{
    static Favorites::Chooser chooser;
    return chooser;
}

// Cancel comes back as an empty string, which OnBrowse takes as "leave the field alone".
wxString ToolkitChooser(wxWindow* parent, bool folders, const wxString& start)
{
    if (folders) {
        wxDirDialog chooser(parent, _("Choose a folder"), start,
                            wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
        return chooser.ShowModal() == wxID_OK ? chooser.GetPath() : wxString();
    }
    // A remote path names no local folder to start in.
    wxString folder, name;
    // Only an existing file is split, so half-typed text leaves folder and name empty. For
    // "/data/a/b.txt" the folder is "/data/a" and the name "b.txt".
    if (!start.empty() && !start.Contains("ftp://") && wxFileName::FileExists(start)) {
        folder = start.BeforeLast('/');
        name = start.AfterLast('/');
    }
    wxFileDialog chooser(parent, _("Choose a file"), folder, name, wxFileSelectorDefaultWildcardStr,
                         wxFD_OPEN);
    return chooser.ShowModal() == wxID_OK ? chooser.GetPath() : wxString();
}

} // namespace

// Modes 2 and 4 have three panes and modes 1, 2 and 7 list folders, so mode 2 is both and mode 4
// is three panes of files.
Favorites::Favorites(wxWindow* parent, int compareMode, zdxFavoritesTarget* target, wxWindowID id,
                     const wxPoint& pos, const wxSize& size, long style)
    : m_compareMode(compareMode), m_is3Way(compareMode == 2 || compareMode == 4),
      m_isFolders(compareMode == 1 || compareMode == 2 || compareMode == 7), m_target(target)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    // The base was default-constructed, so no window exists before this call; the child controls
    // can only be made after it.
    wxDialog::Create(parent, id, m_isFolders ? _("Favorite Directories") : _("Favorite Files"), pos,
                     size, style, "dialog");
    CreateControls();
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    UpdateOpenButtons(false);
    const int panes = m_is3Way ? 3 : 2;
    // The third add button exists in two-pane modes too, so the loop covers it and leaves it
    // disabled. A pane without a path has nothing to add.
    for (int pane = 1; pane <= 3; ++pane) {
        const bool shown = pane <= panes && m_target && !m_target->PanePath(pane).empty();
        Enable(kAddFirstId + pane - 1, shown);
    }
    // ChangeValue sends no text event, so OnFieldChanged does not run here as it would after
    // SetValue.
    m_field->ChangeValue(wxString());
    // The saved paths go through Append like new ones, so the same password rule applies to them;
    // m_list must exist by now.
    m_paths = std::make_unique<FavoritePaths>(*zdConfig::Instance(), m_isFolders);
    for (const wxString& path : m_paths->Saved())
        Append(path);
    SetDeleteButtonStatus();
    // Append only ever switches this button on, so an empty list has to switch it off here.
    Enable(kDeleteAllId, m_list->GetItemCount() > 0);
    Enable(kAddId, false);
}

void Favorites::SetChooser(Chooser chooser)
{
    CurrentChooser() = std::move(chooser);
}

// Tab follows the order in which the controls are created, so moving a creation changes the
// keyboard order. The third pane's buttons are made in every mode and merely hidden with two
// panes, which lets the binding and enabling code treat all modes alike.
void Favorites::CreateControls()
{
    auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
    SetSizer(grid);
    auto* column = new wxBoxSizer(wxVERTICAL);
    grid->Add(column, 0, wxEXPAND);
    auto* main = new wxBoxSizer(wxHORIZONTAL);
    column->Add(main, 1, wxEXPAND);

    auto* left = new wxBoxSizer(wxVERTICAL);
    main->Add(left, 1, wxEXPAND);
    m_list = new wxListCtrl(this, kListId, wxDefaultPosition, wxSize(500, 300), wxLC_REPORT);
    m_list->InsertColumn(0, _("Path"), wxLIST_FORMAT_LEFT);
    m_list->SetColumnWidth(0, m_list->GetTextExtent(_("Path")).x + kPathMargin);
    left->Add(m_list, 1, wxEXPAND | wxALL, 5);
    m_field = new wxTextCtrl(this, kFieldId, wxString(), wxDefaultPosition, wxSize(500, -1));
    left->Add(m_field, 0, wxEXPAND | wxALL, 5);

    auto* right = new wxBoxSizer(wxVERTICAL);
    main->Add(right, 0, wxEXPAND);
    const auto button = [this](wxSizer* sizer, int id, const wxString& label, int flags) {
        auto* made = new wxButton(this, id, label);
        sizer->Add(made, 0, flags, 5);
        return made;
    };
    button(right, wxID_OK, _("OK"), wxEXPAND | wxALL);
    button(right, wxID_CANCEL, _("Cancel"), wxEXPAND | wxALL);
    // A hidden button takes no room in a sizer, so the two-pane layout uses a taller spacer here
    // and one more below.
    right->Add(5, m_is3Way ? 9 : 27, 0, wxALL, 5);
    button(right, kAddFirstId, _("Add F&irst"), wxEXPAND | wxALL);
    button(right, kAddSecondId, _("Ad&d Second"), wxEXPAND | wxALL);
    button(right, kAddThirdId, _("Add &Third"), wxEXPAND | wxALL)->Show(m_is3Way);
    right->Add(5, 10, 0, wxALL, 5);
    if (!m_is3Way)
        right->Add(5, 9, 0, wxALL, 5);
    button(right, kDeleteId, _("D&elete"), wxEXPAND | wxALL);
    button(right, kDeleteAllId, _("Delete A&ll"), wxEXPAND | wxALL);

    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    column->Add(bottom, 0, wxEXPAND);
    const int fit = wxALIGN_CENTER_VERTICAL | wxALL;
    // The first element is a written-out std::pair so that the element type of the list can be
    // deduced; the other two are converted to it.
    for (const auto& [id, label] : {std::pair{kOpenFirstId, _("Open As &First")},
                                    {kOpenSecondId, _("O&pen As Second")},
                                    {kOpenThirdId, _("Ope&n As Third")}}) {
        auto* made = new wxButton(this, id, label, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        bottom->Add(made, 0, fit, 5);
        if (id == kOpenThirdId)
            made->Show(m_is3Way);
    }
    if (!m_is3Way)
        bottom->Add(10, 5, 5, wxALIGN_CENTER_VERTICAL | wxALL, 15);
    button(bottom, kAddId, _("Add"), fit);
    button(bottom, kBrowseId, _("&Browse..."),
           wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxRIGHT);

    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, &Favorites::OnSelected, this);
    m_list->Bind(wxEVT_LIST_ITEM_DESELECTED, &Favorites::OnDeselected, this);
    m_field->Bind(wxEVT_TEXT, &Favorites::OnFieldChanged, this);
    Bind(wxEVT_BUTTON, &Favorites::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &Favorites::OnCancel, this, wxID_CANCEL);
    // The pane number is captured by value, because the loop variable is gone by the time a button
    // is clicked.
    for (int pane = 1; pane <= 3; ++pane) {
        Bind(
            wxEVT_BUTTON, [this, pane](wxCommandEvent&) { OnAddPane(pane); },
            kAddFirstId + pane - 1);
        Bind(
            wxEVT_BUTTON, [this, pane](wxCommandEvent&) { OpenFile(pane); },
            kOpenFirstId + pane - 1);
    }
    Bind(wxEVT_BUTTON, &Favorites::OnAdd, this, kAddId);
    Bind(wxEVT_BUTTON, &Favorites::OnDelete, this, kDeleteId);
    Bind(wxEVT_BUTTON, &Favorites::OnDeleteAll, this, kDeleteAllId);
    Bind(wxEVT_BUTTON, &Favorites::OnBrowse, this, kBrowseId);
}

// An id without a control is passed over, so callers need not check for one.
void Favorites::Enable(int id, bool enable)
{
    if (wxWindow* control = FindWindow(id))
        control->Enable(enable);
}

// The rows come in the order shown, which is also the order OnOk stores.
std::vector<wxString> Favorites::Rows() const
{
    std::vector<wxString> rows;
    for (long row = 0; row < m_list->GetItemCount(); ++row)
        rows.push_back(m_list->GetItemText(row));
    return rows;
}

wxString Favorites::FieldPath() const
{
    return m_field->GetLineText(0);
}

// A path with the password of an address keeps only its user name, in the row too; an
// address whose user information cannot be told apart is not listed.
void Favorites::Append(const wxString& path)
{
    const wxString kept = FavoritePaths::Kept(path);
    if (kept.empty())
        return;
    const long row = m_list->InsertItem(m_list->GetItemCount(), kept);
    // The list draws a row's text some pixels short of its column's edge, so a path
    // that only just fits the column is cut; such a path widens it too.
    const int width = m_list->GetTextExtent(kept).x + kPathMargin;
    // The column only grows: a 600 pixel path needs 620, and the width stays when that path is
    // deleted.
    if (width > m_list->GetColumnWidth(0))
        m_list->SetColumnWidth(0, width);
    // A negative row means the insertion failed, which leaves nothing new to delete.
    if (row >= 0)
        Enable(kDeleteAllId, true);
}

void Favorites::SetDeleteButtonStatus()
{
    Enable(kDeleteId, m_list->GetSelectedItemCount() > 0);
}

void Favorites::UpdateOpenButtons(bool enable)
{
    Enable(kOpenFirstId, enable);
    Enable(kOpenSecondId, enable);
    Enable(kOpenThirdId, enable && m_is3Way);
}

// The field takes the path only when exactly one row is selected; with several it keeps its text.
// SetValue sends a text event, so OnFieldChanged runs as well.
void Favorites::OnSelected(wxListEvent&)
{
    SetDeleteButtonStatus();
    UpdateOpenButtons(true);
    if (m_list->GetSelectedItemCount() == 1)
        m_field->SetValue(
            m_list->GetItemText(m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)));
}

void Favorites::OnDeselected(wxListEvent&)
{
    SetDeleteButtonStatus();
}

// Runs for typed text and also for the SetValue and Clear calls of the other handlers, which rely
// on it to update the buttons.
void Favorites::OnFieldChanged(wxCommandEvent&)
{
    const bool filled = !FieldPath().empty();
    Enable(kAddId, filled);
    UpdateOpenButtons(filled);
}

void Favorites::OnOk(wxCommandEvent&)
{
    // The rows are handed over before the settings are saved, so that the save can include them.
    m_paths->Store(Rows());
    SaveChangedSettings();
    EndModal(wxID_OK);
}

void Favorites::OnCancel(wxCommandEvent&)
{
    m_paths->Restore();
    EndModal(wxID_CANCEL);
}

void Favorites::OnAddPane(int pane)
{
    // The pane is asked again at the click, so its current path is added rather than the one it
    // had when the dialog opened.
    if (m_target)
        Append(m_target->PanePath(pane));
}

void Favorites::OnAdd(wxCommandEvent&)
{
    Append(FieldPath());
    // Clearing sends a text event, which disables Add and the open buttons.
    m_field->Clear();
}

void Favorites::OnDelete(wxCommandEvent&)
{
    // The search restarts from the top after each deletion because later rows move up: with rows 1
    // and 2 selected, deleting 1 turns the old row 2 into row 1.
    for (long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
         row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        m_list->DeleteItem(row);
    Enable(kDeleteId, false);
    if (m_list->GetItemCount() == 0)
        Enable(kDeleteAllId, false);
}

void Favorites::OnDeleteAll(wxCommandEvent&)
{
    // The wording is the program's own and not translated.
    if (ZDxMessageBox(L"All records will be deleted.\nDo you wish to continue?",
                      zdxBoxStyle::kYesNo, _("Delete All Paths")) != zdxANSWER_YES)
        return;
    // Only the list is emptied; the stored paths are replaced when OK is pressed.
    m_list->DeleteAllItems();
    SetDeleteButtonStatus();
    Enable(kDeleteAllId, false);
}

void Favorites::OnBrowse(wxCommandEvent&)
{
    const wxString start = FieldPath();
    const wxString chosen = CurrentChooser() ? CurrentChooser()(m_isFolders, start)
                                             : ToolkitChooser(this, m_isFolders, start);
    if (chosen.empty())
        return;
    m_field->Clear();
    m_field->SetValue(chosen);
}

void Favorites::OpenFile(int pane)
{
    if (!m_target || (pane == 3 && !m_is3Way))
        return;
    // The first selected row wins over the field, which is used only when no row is selected.
    const long selected = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    const wxString path = selected >= 0 ? m_list->GetItemText(selected) : FieldPath();
    if (path.empty())
        return;
    // The pane now has a path, so it can be added to the list; a refusal leaves its add button as
    // it was.
    if (m_target->OpenInPane(pane, path))
        Enable(kAddFirstId + pane - 1, true);
}
