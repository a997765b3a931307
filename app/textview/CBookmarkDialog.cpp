/*
 * Fills a list from the group's bookmarks once, when the dialog is built, and then keeps list and
 * bookmarks in step by changing both in each action. The bookmark id stored as item data links a
 * row to its bookmark; row numbers shift as rows go and serve only within one call. Buttons,
 * double clicks and Enter end in the same public methods. After each change of rows or selection
 * EnableButtons brings the buttons up to date. The dialog holds a reference to the group, which
 * must outlive it.
 */
#include "textview/CBookmarkDialog.h"

#include "services/PromptService.h"
#include "textcompare/CTextModes.h"
#include "textcompare/zdxTextModesHost.h"
#include "textview/CListCtrlText3Ex.h"
#include "textview/CTextPaneGroup.h"
#include "textview/model/BookmarkRows.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

CBookmarkDialog::CBookmarkDialog(wxWindow* parent, CTextPaneGroup& group, const wxString paths[3],
                                 wxWindowID id, const wxString& title, const wxPoint& pos,
                                 const wxSize& size, long style)
    : m_group(group)
{
    // Copied before CreateControls, which ends by filling the rows from these paths.
    for (int i = 0; i < 3; ++i)
        m_paths[i] = paths[i];
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, title, pos, size, style);
    CreateControls();
    // Fits the dialog to its controls and makes that its smallest size, so centring has to come
    // after it.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
}

void CBookmarkDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    top->Add(left, 1, wxEXPAND);
    m_list = new wxListCtrl(this, ID_BOOKMARK_LIST, wxDefaultPosition, wxSize(400, 250),
                            wxLC_REPORT | wxLC_EDIT_LABELS | wxLC_SINGLE_SEL);
    left->Add(m_list, 1, wxEXPAND | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    m_goTo = new wxButton(this, ID_BOOKMARK_GOTO, _("Go To"));
    m_delete = new wxButton(this, ID_BOOKMARK_DELETE, _("Delete"));
    m_deleteAll = new wxButton(this, ID_BOOKMARK_DELETE_ALL, _("Delete All"));
    for (wxButton* button : {m_goTo, m_delete, m_deleteAll})
        buttons->Add(button, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // A stretching spacer that pushes Close to the bottom of the column.
    buttons->Add(5, 5, 2);
    buttons->Add(new wxButton(this, wxID_CLOSE, _("Close")), 0, wxALIGN_CENTER_HORIZONTAL | wxALL,
                 5);
    SetSizer(top);
    // Makes the Escape key act as the Close button. It also lets the toolkit's own handler close
    // the dialog for that button, which is why none is bound here.
    SetEscapeId(wxID_CLOSE);

    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, &CBookmarkDialog::OnClickList, this);
    m_list->Bind(wxEVT_LIST_ITEM_DESELECTED, &CBookmarkDialog::OnClickList, this);
    m_list->Bind(wxEVT_LIST_BEGIN_LABEL_EDIT, &CBookmarkDialog::OnBeginLabelEdit, this);
    m_list->Bind(wxEVT_LIST_END_LABEL_EDIT, &CBookmarkDialog::OnEndLabelEdit, this);
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CBookmarkDialog::OnActivated, this);
    m_goTo->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { GoToSelected(); });
    m_delete->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { DeleteSelected(); });
    m_deleteAll->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { DeleteAll(); });
    // Last, because filling the rows also sets the state of the three buttons.
    FillRows();
}

void CBookmarkDialog::FillRows()
{
    m_list->InsertColumn(0, _("Bookmark Name"), wxLIST_FORMAT_LEFT);
    m_list->InsertColumn(1, _("File Name"), wxLIST_FORMAT_LEFT);
    m_list->InsertColumn(2, _("Line Number"), wxLIST_FORMAT_LEFT);
    m_list->InsertColumn(3, _("Beginning of the Line"), wxLIST_FORMAT_LEFT);
    long row = 0;
    for (const CBookmarkList::list_item& item :
         textview::ListedBookmarks(m_group.Bookmarks(), m_paths)) {
        // The columns have to exist by now. The index the list returns is used for the other
        // cells, not the counter.
        const long at = m_list->InsertItem(row++, item.title);
        m_list->SetItem(at, 1, item.file);
        m_list->SetItem(at, 2, wxString::Format("%lld", static_cast<long long>(item.line)));
        m_list->SetItem(at, 3, item.lineText);
        // Renaming, jumping and deleting all find the bookmark by this id.
        m_list->SetItemData(at, static_cast<wxIntPtr>(item.id));
    }
    // Done once the rows are in, so that the widths can take their texts into account.
    for (int column = 0; column < 4; ++column)
        m_list->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
    EnableButtons();
}

long CBookmarkDialog::SelectedRow() const
{
    // The search starts before the first row and gives -1 when nothing is selected; the
    // single-selection style allows one hit at most.
    return m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

void CBookmarkDialog::EnableButtons()
{
    const bool selected = SelectedRow() != -1;
    m_goTo->Enable(selected);
    m_delete->Enable(selected);
    m_deleteAll->Enable(m_list->GetItemCount() > 0);
}

void CBookmarkDialog::OnClickList(wxListEvent& event)
{
    EnableButtons();
    event.Skip();
}

void CBookmarkDialog::OnBeginLabelEdit(wxListEvent& event)
{
    // No veto, so every row's name may be edited.
    event.Skip();
}

void CBookmarkDialog::OnEndLabelEdit(wxListEvent& event)
{
    // An empty label keeps the title; the row's id names the bookmark renamed.
    if (event.IsEditCancelled() || event.GetLabel().empty()) {
        // The veto makes the list put the old name back, in line with the bookmark, which is left
        // as it was.
        event.Veto();
        return;
    }
    m_group.Bookmarks().setTitleById(static_cast<std::int64_t>(event.GetData()), event.GetLabel());
}

void CBookmarkDialog::OnActivated(wxListEvent& event)
{
    GoToSelected();
    event.Skip();
}

void CBookmarkDialog::GoToSelected()
{
    CTextModes& modes = m_group.Modes();
    const int compareMode = modes.GetCompareMode();
    // In other compare modes the jump does nothing and the dialog stays open.
    if (compareMode != 3 && compareMode != 4)
        return;
    const long row = SelectedRow();
    if (row == -1) {
        EnableButtons();
        return;
    }
    const CBookmarkList::list_item* bookmark =
        m_group.Bookmarks().getById(static_cast<std::int64_t>(m_list->GetItemData(row)));
    // The bookmark may have left the list since the rows were filled.
    if (!bookmark)
        return;
    // Gives the pane, pair and line-table slot for the bookmark's file; pane 0 means that no pane
    // fits.
    const textview::BookmarkTarget target = textview::TargetOf(*bookmark, m_paths, modes.m_b3Way);
    if (target.pane == 0)
        return;
    const int shown = textview::RowOfBookmark(modes, target.slot, bookmark->line);
    // The line has no row in the present view, so the active pane and the selection are left
    // untouched.
    if (shown < 0) {
        ZDxMessageBox(_("Cannot show this line in this mode").wc_str(), zdxBoxStyle::kOk);
        return;
    }
    modes.m_nActivePair = target.pair;
    modes.m_nActivePane = target.pane;
    if (CListCtrlText3Ex* pane = m_group.Pane(target.pane)) {
        // Clears the old selection first, so that only the bookmarked row ends up selected.
        pane->DeselectAll();
        pane->SelectRow(shown, true);
    }
    m_group.ShowRow(shown, target.pair);
    // What the user types next goes to the bookmarked line.
    modes.MakeActiveRow(target.pane, shown);
    // EndModal is valid only for a dialog run by ShowModal; one shown modelessly is hidden
    // instead.
    if (IsModal())
        EndModal(wxID_CLOSE);
    else
        Hide();
}

void CBookmarkDialog::DeleteSelected()
{
    const long row = SelectedRow();
    if (row == -1) {
        EnableButtons();
        return;
    }
    // The id is read from the row, so this must come before the row is deleted.
    m_group.Bookmarks().removeById(static_cast<std::int64_t>(m_list->GetItemData(row)));
    m_list->DeleteItem(row);
    EnableButtons();
    // Repaints the panes so that the deleted bookmark's mark goes; a pane that does not exist is
    // null.
    for (int pane = 1; pane <= 3; ++pane)
        if (CListCtrlText3Ex* view = m_group.Pane(pane))
            view->Repaint(false);
}

void CBookmarkDialog::DeleteAll()
{
    // No is the default button, so a hasty Enter deletes nothing.
    if (ZDxMessageBox(_("All records will be deleted.\nDo you wish to continue?").wc_str(),
                      zdxBoxStyle::kYesNo | zdxBoxStyle::kIconQuestion | zdxBoxStyle::kNoDefault) !=
        zdxANSWER_YES)
        return;
    m_list->DeleteAllItems();
    // Takes no paths, unlike the listing in FillRows, which is made from m_paths.
    m_group.Bookmarks().remove_all();
    EnableButtons();
    for (int pane = 1; pane <= 3; ++pane)
        if (CListCtrlText3Ex* view = m_group.Pane(pane))
            view->Repaint(false);
}
