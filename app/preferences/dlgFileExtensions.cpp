/*
 * Runs a modeless window over two working lists of extension patterns, one for text and one for
 * binary files, of which the radio buttons show one at a time. The handlers find the selected
 * entry through the index kept in its row, change m_lists or hand it to a modal
 * dlgAddFileExtension, then rebuild the view with FillList, because a change can shift the
 * indexes. The lists are copied from zdConfig once, at construction; hiding the window keeps them,
 * so the next ShowFor continues from their current state.
 */
#include "preferences/dlgFileExtensions.h"

#include "Config/zdConfig.h"
#include "preferences/dlgAddFileExtension.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Style of the nested add and edit dialogs: a caption and close box without a resizing border.
constexpr long kDialogStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;

} // namespace

// m_table is declared before m_lists and so is built first, which m_lists needs because it keeps a
// reference to it.
dlgFileExtensions::dlgFileExtensions(wxWindow* parent, int id, const wxString& caption,
                                     const wxPoint& pos, const wxSize& size, long style)
    : m_table(FileExtensionTable::DefaultFilePath()), m_lists(*zdConfig::Instance(), m_table)
{
    // Command events not handled here stop at this window instead of travelling on to the parent.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    zdDialog::Create(parent, id, caption, pos, size, style);
    // Has to come before GetSizer is used, since it installs the sizer that SetSizeHints fits the
    // window to.
    CreateControls();
    GetSizer()->SetSizeHints(this);
    Centre();
    Bind(wxEVT_CLOSE_WINDOW, &dlgFileExtensions::OnCloseWindow, this);
    Bind(wxEVT_RADIOBUTTON, &dlgFileExtensions::OnListSwitched, this, kTextListId);
    Bind(wxEVT_RADIOBUTTON, &dlgFileExtensions::OnListSwitched, this, kBinaryListId);
    Bind(wxEVT_LIST_ITEM_SELECTED, &dlgFileExtensions::OnListCtrlItemSelected, this, kListId);
    Bind(wxEVT_BUTTON, &dlgFileExtensions::OnAddClick, this, kAddId);
    Bind(wxEVT_BUTTON, &dlgFileExtensions::OnAddFromFrameClick, this, kAddFromFrameId);
    Bind(wxEVT_BUTTON, &dlgFileExtensions::OnRemoveClick, this, kRemoveId);
    Bind(wxEVT_BUTTON, &dlgFileExtensions::OnEditClick, this, kEditId);
    Bind(wxEVT_BUTTON, &dlgFileExtensions::OnOkClick, this, wxID_OK);
}

void dlgFileExtensions::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* first = new wxBoxSizer(wxHORIZONTAL);
    auto* group = new wxStaticBoxSizer(wxHORIZONTAL, this, _("Select list of extensions:"));
    m_textList = new wxRadioButton(group->GetStaticBox(), kTextListId, _("Text files"),
                                   wxDefaultPosition, wxSize(140, -1), wxRB_GROUP);
    // Without wxRB_GROUP this button joins the group begun above, so choosing one clears the other
    // and ShowsText needs to ask only the first.
    m_binaryList = new wxRadioButton(group->GetStaticBox(), kBinaryListId, _("Binary files"),
                                     wxDefaultPosition, wxSize(140, -1));
    group->Add(m_textList, 0, wxALL, 5);
    group->Add(m_binaryList, 0, wxALL, 5);
    first->Add(group, 0, wxALL, 5);
    auto* frame = new wxFlexGridSizer(1);
    frame->AddGrowableCol(0);
    frame->Add(new wxStaticText(this, wxID_STATIC, _("Active frame extension:")), 0, wxALL, 5);
    m_pattern = new wxTextCtrl(this, kPatternId, wxString());
    m_pattern->Disable();
    frame->Add(m_pattern, 0, wxEXPAND | wxALL, 5);
    first->Add(frame, 1, wxEXPAND | wxALL, 5);
    top->Add(first, 0, wxEXPAND | wxALL, 5);

    m_list = new wxListCtrl(this, kListId, wxDefaultPosition, wxSize(498, 200),
                            wxLC_REPORT | wxLC_SINGLE_SEL | wxSIMPLE_BORDER | wxLC_SORT_ASCENDING);
    m_list->InsertColumn(0, _("Extension"), wxLIST_FORMAT_LEFT, 120);
    m_list->InsertColumn(1, _("Description"), wxLIST_FORMAT_LEFT, 350);
    top->Add(m_list, 1, wxEXPAND | wxALL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, kAddId, _("Add")), 0, wxALL, 5);
    m_addFromFrame = new wxButton(this, kAddFromFrameId, _("Add from Frame"));
    buttons->Add(m_addFromFrame, 0, wxALL, 5);
    m_remove = new wxButton(this, kRemoveId, _("Remove"));
    buttons->Add(m_remove, 0, wxALL, 5);
    m_edit = new wxButton(this, kEditId, _("Edit"));
    buttons->Add(m_edit, 0, wxALL, 5);
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    ok->SetDefault();
    buttons->Add(ok, 0, wxALL, 5);
    top->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    SetSizer(top);

    // FillList asks ShowsText which list to show, so the choice is made before the first fill.
    m_textList->SetValue(true);
    m_addFromFrame->Disable();
    FillList();
    EnableRowButtons(false);
}

void dlgFileExtensions::ShowFor(const wxString& firstPanePath)
{
    // The window active now, not the one at the first showing.
    m_framePattern = ActiveFramePattern(firstPanePath);
    m_pattern->ChangeValue(m_framePattern);
    m_addFromFrame->Enable(!m_framePattern.empty());
    Show();
    Raise();
}

// Each row keeps its entry's index, so a row stands for its own entry whatever the
// view's order.
void dlgFileExtensions::FillList()
{
    m_list->DeleteAllItems();
    const wxArrayString& list = m_lists.List(ShowsText());
    for (size_t i = 0; i < list.size(); ++i) {
        // The list control sorts, so a row can land elsewhere than asked and the returned position
        // must be used: with entries "*.txt" and "*.bat", the second can land in row 0 while its
        // data stays 1.
        const long row = m_list->InsertItem(static_cast<long>(i), EntryPattern(list[i]));
        m_list->SetItem(row, 1, EntryDescription(list[i]));
        m_list->SetItemData(row, static_cast<long>(i));
    }
}

bool dlgFileExtensions::ShowsText() const
{
    return m_textList->GetValue();
}

// Callers must test for -1 before casting to size_t, where it would become a huge index.
long dlgFileExtensions::SelectedEntry() const
{
    const long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    return row < 0 ? -1 : static_cast<long>(m_list->GetItemData(row));
}

void dlgFileExtensions::EnableRowButtons(bool enable)
{
    m_remove->Enable(enable);
    m_edit->Enable(enable);
}

wxString dlgFileExtensions::GetCellContentString(long row, int column) const
{
    return m_list->GetItemText(row, column);
}

void dlgFileExtensions::RunAddDialog(const wxString& extension, bool fixedExtension)
{
    dlgAddFileExtension add(this, m_lists, 10125, _("Add File Extension"), wxDefaultPosition,
                            wxSize(400, 300), kDialogStyle);
    add.SetFileTypeExtension(ShowsText());
    add.SetExtension(extension);
    if (fixedExtension)
        add.ExtensionField()->Disable();
    // The dialog is given m_lists itself, so its result is not examined and the view is rebuilt
    // even after a cancel.
    add.ShowModal();
    FillList();
    EnableRowButtons(false);
}

void dlgFileExtensions::OnCloseWindow(wxCloseEvent&)
{
    // The event is not skipped, so the default close handling does not run and the window survives
    // for the next ShowFor.
    Hide();
}

void dlgFileExtensions::OnListSwitched(wxCommandEvent&)
{
    FillList();
}

void dlgFileExtensions::OnListCtrlItemSelected(wxListEvent& event)
{
    EnableRowButtons(SelectedEntry() >= 0);
    event.Skip();
}

void dlgFileExtensions::OnAddClick(wxCommandEvent&)
{
    // The bare "*." is a start for typing; FileExtensionLists::Add refuses it as empty if it is
    // left as it is.
    RunAddDialog("*.", false);
}

void dlgFileExtensions::OnAddFromFrameClick(wxCommandEvent&)
{
    RunAddDialog(m_framePattern, true);
}

void dlgFileExtensions::OnRemoveClick(wxCommandEvent&)
{
    const long entry = SelectedEntry();
    if (entry < 0 || !m_lists.Remove(ShowsText(), static_cast<size_t>(entry)))
        return;
    // A removal goes into the settings at once, without waiting for OK, and takes any other
    // pending changes of the shown list with it; the other list is left alone.
    m_lists.Store(*zdConfig::Instance(), ShowsText());
    FillList();
    EnableRowButtons(false);
}

void dlgFileExtensions::OnEditClick(wxCommandEvent&)
{
    const long entry = SelectedEntry();
    if (entry < 0)
        return;
    // A copy, because the edit can replace or move the entry in the list it came from.
    const wxString stored = m_lists.List(ShowsText())[static_cast<size_t>(entry)];
    dlgAddFileExtension edit(this, m_lists, 10125, _("Add File Extension"), wxDefaultPosition,
                             wxSize(400, 300), kDialogStyle);
    edit.SetFileTypeExtension(ShowsText());
    edit.SetExtension(EntryPattern(stored));
    edit.SetDescription(EntryDescription(stored));
    edit.SetEditMode(static_cast<size_t>(entry));
    edit.ShowModal();
    FillList();
    EnableRowButtons(false);
}

// Both lists: an entry added to the list not shown is kept too.
void dlgFileExtensions::OnOkClick(wxCommandEvent&)
{
    m_lists.Store(*zdConfig::Instance());
    Hide();
}
