// What the user does to the files of a group from the locations list: compare, open,
// open the containing folder, rename, check, and delete (to the Trash, for good, out
// of an archive or on a server), each only on a finished search's result.
#include "Config/zdConfig.h"
#include "Net/manager/NetManager.h"
#include "Net/manager/NetShowFileDlgParams.h"
#include "appgui/ListSelection.h"
#include "appgui/OwnerCentring.h"
#include "duplicates/DuplicateActions.h"
#include "duplicates/FindDuplicatesHost.h"
#include "duplicates/wx/ListRowsWindow.h"
#include "duplicates/wx/zdxFDMessageDialog.h"
#include "duplicates/wx/zdxFindDuplicatesDlg.h"
#include "duplicates/zdxFDUtils.h"
#include "platform/SiblingApps.h"
#include "services/PromptService.h"

#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/utils.h>

void zdxFindDuplicatesDlg::OnRMouseDuplicatesLocations(wxListEvent& event)
{
    const long row = event.GetIndex();
    const DuplicateGroup* group = CurrentGroup();
    // A menu opens only over a selected row whose file is not deleted, and only while the results
    // may be acted on.
    if (!m_resultsUsable || !group || IsDeletedRow(row) ||
        !m_locations->GetItemState(row, wxLIST_STATE_SELECTED))
        return;
    // Deleted rows are left out of this count: three selected rows of which one is deleted count
    // as two, and the comparison is still offered.
    const size_t selected = SelectedRecords().size();
    wxMenu menu;
    if (selected == 2 || selected == 3) {
        menu.Append(ID_COMPARE_SELECTED, _("Compare Selected"));
        menu.AppendSeparator();
    }
    menu.Append(ID_OPEN, _("Open"));
    if (!zdPlatform::SiblingAppProgram(zdPlatform::SiblingApp::TextEditor).empty())
        menu.Append(ID_OPEN_IN_EDITOR, _("Open in Pellmark"));
    // Rename and the containing folder work on one file, so they are offered for a single
    // selection only.
    if (selected == 1) {
        menu.AppendSeparator();
        menu.Append(ID_RENAME, _("Rename"));
        menu.AppendSeparator();
        menu.Append(ID_OPEN_FOLDER, _("Open Containing Folder"));
    }
    menu.AppendSeparator();
    menu.Append(ID_CHECK, _("Check"));
    menu.Append(ID_UNCHECK, _("Uncheck"));
    menu.Append(ID_DELETE, _("Delete"));
    if (selected == 1) {
        menu.AppendSeparator();
        menu.Append(ID_EXCLUDE_NAME, _("Add Selected to Exclude List"));
        menu.Append(ID_EXCLUDE_EXTENSION, _("Exclude All Files with this Extension"));
        menu.Append(ID_EXCLUDE_FOLDER, _("Exclude Containing Folder"));
        menu.Append(ID_SEARCH_FOLDER_OF, _("Add Containing Folder to Search"));
    }
    // The row's path tip would stand over the menu and take the clicks meant for its
    // items; it comes back when the pointer moves over the rows again.
    ListRowsWindow(*m_locations)->UnsetToolTip();
    // When m_showMenu is set it gets the menu instead of PopupMenu. The menu is a local object, so
    // it must not be kept after the call.
    if (m_showMenu)
        m_showMenu(menu);
    else
        PopupMenu(&menu);
}

// Ties each menu id to its handler. An item added to the context menu needs a line here as well,
// or choosing it does nothing.
void zdxFindDuplicatesDlg::BindActions()
{
    Bind(wxEVT_MENU, &zdxFindDuplicatesDlg::OnCompareSelected, this, ID_COMPARE_SELECTED);
    Bind(wxEVT_MENU, &zdxFindDuplicatesDlg::OnOpen, this, ID_OPEN);
    Bind(wxEVT_MENU, &zdxFindDuplicatesDlg::OnOpenInEditor, this, ID_OPEN_IN_EDITOR);
    Bind(wxEVT_MENU, &zdxFindDuplicatesDlg::OnRename, this, ID_RENAME);
    Bind(wxEVT_MENU, &zdxFindDuplicatesDlg::OnOpenContainingFolder, this, ID_OPEN_FOLDER);
    Bind(wxEVT_MENU, &zdxFindDuplicatesDlg::OnCheck, this, ID_CHECK);
    Bind(wxEVT_MENU, &zdxFindDuplicatesDlg::OnUncheck, this, ID_UNCHECK);
    Bind(wxEVT_MENU, &zdxFindDuplicatesDlg::OnDelete, this, ID_DELETE);
    Bind(wxEVT_MENU, &zdxFindDuplicatesDlg::OnAddToExcludeList, this, ID_EXCLUDE_NAME);
    Bind(wxEVT_MENU, &zdxFindDuplicatesDlg::OnExcludeExtension, this, ID_EXCLUDE_EXTENSION);
    Bind(wxEVT_MENU, &zdxFindDuplicatesDlg::OnExcludeFolder, this, ID_EXCLUDE_FOLDER);
    Bind(wxEVT_MENU, &zdxFindDuplicatesDlg::OnAddContainingFolderToSearch, this,
         ID_SEARCH_FOLDER_OF);
}

// The first selected file that is not deleted, or null when there is none. The pointer leads into
// the group's own files, so it must not be kept across a sort or a change of the groups.
const stDupFileData* zdxFindDuplicatesDlg::FirstSelected()
{
    const DuplicateGroup* group = CurrentGroup();
    const std::vector<size_t> records = SelectedRecords();
    return group && !records.empty() ? &group->files[records.front()] : nullptr;
}

// A member is handed over as a private copy; false when none could be made.
bool zdxFindDuplicatesDlg::OpenablePath(const stDupFileData& file, wxString& path)
{
    // A remote file takes this way too and comes back as its URL. Callers that need a local file
    // for it call FetchedCopy instead.
    if (!file.m_isArchiveMember) {
        path = file.m_path;
        return true;
    }
    std::string copy;
    wxString reason;
    if (!m_copies.Extract(file, copy, reason)) {
        Say(file.m_path + ": " + reason, zdxBoxStyle::kOkError);
        return false;
    }
    path = wxString(copy.c_str(), *wxConvFileName);
    return true;
}

// Brings a remote file over as a local copy and gives its path. On failure the reason has already
// been shown, so callers need no message of their own.
bool zdxFindDuplicatesDlg::FetchedCopy(const stDupFileData& file, wxString& path)
{
    std::string copy;
    wxString reason;
    bool fetched = false;
    {
        // The busy cursor lasts for the fetch alone; the block ends before a failure is shown. The
        // pointer from RemoteFiles() stays valid through the call, because the temporary that owns
        // it lives to the end of the statement.
        wxBusyCursor busy;
        fetched = m_remoteCopies.Fetch(RemoteFiles().get(), file, copy, reason);
    }
    if (!fetched) {
        Say(file.m_path + ": " + reason, zdxBoxStyle::kOkError);
        return false;
    }
    path = wxString(copy.c_str(), *wxConvFileName);
    return true;
}

void zdxFindDuplicatesDlg::OnCompareSelected(wxCommandEvent&)
{
    const DuplicateGroup* group = CurrentGroup();
    const std::vector<size_t> records = SelectedRecords();
    // The menu offers this for two or three files only, but the count is checked again here, since
    // the command reads the selection afresh.
    if (!group || !m_host || records.size() < 2 || records.size() > 3)
        return;
    std::vector<wxString> paths;
    for (size_t record : records) {
        wxString path;
        // One file that cannot be handed over ends the whole comparison; nothing opens with a side
        // left out.
        if (!OpenablePath(group->files[record], path))
            return;
        paths.push_back(path);
    }
    m_host->OpenComparison(paths.size() == 3 ? 4 : 3, paths);
}

void zdxFindDuplicatesDlg::OnOpen(wxCommandEvent&)
{
    const DuplicateGroup* group = CurrentGroup();
    if (!group)
        return;
    for (size_t record : SelectedRecords()) {
        const stDupFileData& file = group->files[record];
        wxString path;
        // A false here means that the helper has already told the user why, so the line below
        // reports only a failed start. The loop then goes on with the next selected file.
        const bool local = file.m_isRemote ? FetchedCopy(file, path) : OpenablePath(file, path);
        if (local && !m_start(zdPlatform::DocumentOpenerCommand(std::string(path.fn_str()))))
            Say(_("Cannot open ") + path, zdxBoxStyle::kOkError);
    }
}

void zdxFindDuplicatesDlg::OnOpenInEditor(wxCommandEvent&)
{
    const DuplicateGroup* group = CurrentGroup();
    // Asked again at the moment of use; an empty program path means there is no editor to start,
    // and the command ends quietly.
    const std::string editor = zdPlatform::SiblingAppProgram(zdPlatform::SiblingApp::TextEditor);
    if (!group || editor.empty())
        return;
    for (size_t record : SelectedRecords()) {
        const stDupFileData& file = group->files[record];
        wxString path;
        const bool local = file.m_isRemote ? FetchedCopy(file, path) : OpenablePath(file, path);
        if (local && !zdPlatform::StartSiblingApp(editor, {std::string(path.fn_str())}))
            Say(_("Cannot open ") + path, zdxBoxStyle::kOkError);
    }
}

void zdxFindDuplicatesDlg::OnOpenContainingFolder(wxCommandEvent&)
{
    const stDupFileData* file = FirstSelected();
    if (!file)
        return;
    // A server's folder shows in the remote file dialog.
    if (file->m_isRemote) {
        // "/pub/a.txt" gives "/pub". For "/a.txt" nothing is left before the last slash, so the
        // root is put in below.
        wxString folder = file->m_remotePath.BeforeLast('/');
        if (folder.empty())
            folder = "/";
        if (!ShowRemoteFolder(file->m_accountId, folder))
            Say(_("Cannot open ") + file->m_path, zdxBoxStyle::kOkError);
        return;
    }
    // A member's "folder" is its archive, which the desktop opens with its own program.
    wxString folder = file->m_isArchiveMember
                          ? wxString(file->m_archivePath.c_str(), *wxConvFileName)
                          : zdxFDUtils::GetParentFolderPath(file->m_path);
    // A file directly under the root can leave an empty parent, and the opener needs a path to
    // open.
    if (folder.empty())
        folder = "/";
    if (!m_start(zdPlatform::DocumentOpenerCommand(std::string(folder.fn_str()))))
        Say(_("Cannot open ") + folder, zdxBoxStyle::kOkError);
}

// The window's own remote file dialog when it has one, else the main window's.
bool zdxFindDuplicatesDlg::ShowRemoteFolder(const wxString& accountId, const wxString& folder)
{
    // Without a manager of its own the window passes the request to its host; with no host either
    // the answer is false, and the caller shows the message.
    orv::NetManager* manager = m_remote ? m_remote->Manager() : nullptr;
    if (!manager)
        return m_host && m_host->ShowRemoteFolder(accountId, folder);
    orv::NET_SHOW_FILEDLG_PARAMS params;
    params.options = 0x04;
    // The window's id goes along in the user data as the target.
    params.userData.target = static_cast<std::uint64_t>(GetId());
    if (!manager->ShowNetOpenDialog(this, params))
        return false;
    // The folder is set only after the dialog was shown; when showing it fails, the function has
    // already left with false.
    manager->SetPathOpenContainingFolder(accountId, folder);
    return true;
}

void zdxFindDuplicatesDlg::OnCheck(wxCommandEvent&)
{
    CheckRows(SelectedRecords(), true);
}

void zdxFindDuplicatesDlg::OnUncheck(wxCommandEvent&)
{
    CheckRows(SelectedRecords(), false);
}

void zdxFindDuplicatesDlg::OnRename(wxCommandEvent&)
{
    // Starts the in-place edit on the first selected row. The name is not changed here: the begin
    // handler may still veto the edit, and the end handler does the renaming.
    const long row = m_locations->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row >= 0)
        m_locations->EditLabel(row);
}

void zdxFindDuplicatesDlg::OnDupListBeginLabelEdit(wxListEvent& event)
{
    const DuplicateGroup* group = CurrentGroup();
    const long row = event.GetIndex();
    // A veto keeps the editor from opening, so a deleted file or an unusable result cannot be
    // renamed by editing the cell directly either.
    if (!m_resultsUsable || !group || IsDeletedRow(row)) {
        event.Veto();
        return;
    }
    // Remembered for the end handler, which takes the row from here and not from its own event.
    m_editedRow = static_cast<int>(row);
    // The cell shows the shortened path, which is no name to edit. It holds the bare file name
    // during the edit, and the end handler's refill puts the path back.
    m_locations->SetItemText(
        row, zdxFDUtils::GetFileName(group->files[m_rowRecords[static_cast<size_t>(row)]].m_path));
}

void zdxFindDuplicatesDlg::OnDupListEndLabelEdit(wxListEvent& event)
{
    DuplicateGroup* group = CurrentGroup();
    // Without a valid remembered row there is no telling which file was meant, so the edit is
    // dropped.
    if (!group || m_editedRow < 0 || m_editedRow >= static_cast<int>(m_rowRecords.size())) {
        event.Veto();
        return;
    }
    const size_t record = m_rowRecords[static_cast<size_t>(m_editedRow)];
    const long row = m_editedRow;
    // Cleared at once, so that a second end event without a new begin is vetoed above.
    m_editedRow = -1;
    // The list keeps no text of its own: the row always shows the record's path.
    event.Veto();
    // Only the part after the last "/" counts: "other/b.txt" becomes "b.txt", so a rename cannot
    // name another folder.
    const wxString label = event.GetLabel().AfterLast('/');
    // A cancelled edit or an unchanged name leaves the file alone, but the rows are still refilled
    // below, because the begin handler replaced the cell's text.
    if (!event.IsEditCancelled() && label != zdxFDUtils::GetFileName(group->files[record].m_path)) {
        wxString reason;
        // Held in a local variable, so that the remote access outlives the rename that uses its
        // raw pointer.
        const std::shared_ptr<orv::RemoteFiles> remote = RemoteFiles();
        wxBusyCursor busy;
        if (!RenameDuplicate(group->files, record, label, reason, remote.get()))
            Say(reason, zdxBoxStyle::kOk);
    }
    // The refill deletes all rows, so it waits until the list has finished handling the end of its
    // edit. The row number is captured by value, because m_editedRow is already reset, and it is
    // checked against the new row count before use.
    CallAfter([this, row] {
        InsertLocationListItems();
        ColourResolvedGroup(m_currentGroup);
        if (row < m_locations->GetItemCount()) {
            m_locations->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            // The row a click chooses next is then the only one chosen.
            MakeLastRowCurrent(*m_locations, {static_cast<unsigned>(row)});
        }
    });
}

void zdxFindDuplicatesDlg::OnDelete(wxCommandEvent&)
{
    // Works on the selected rows; ticks play no part here, unlike in the button's handler below.
    DeleteFiles(SelectedRecords());
}

void zdxFindDuplicatesDlg::OnBtnDeleteCheckedClick(wxCommandEvent&)
{
    // The ticks decide, not the selection. Files already deleted are left out even though their
    // rows show a tick.
    const std::vector<size_t> checked = CheckedRecords();
    if (checked.empty()) {
        Say(_("Please check one or more entries to delete."), zdxBoxStyle::kOk);
        return;
    }
    DeleteFiles(checked);
}

// Entries taken from a found file change only what the next search reads.
void zdxFindDuplicatesDlg::ExcludeFromNextSearch(int kind, const wxString& entry,
                                                 const wxString& excluded, const wxString& included)
{
    // 0 stands for "no opposite list", so kInclude must not be 0. Only a name or pattern for the
    // exclude list is checked against the include list; an excluded folder has no counterpart.
    const int other = kind == FDFilterLists::kExclude ? FDFilterLists::kInclude : 0;
    if (m_filters.Holds(kind, entry)) {
        Say(excluded, zdxBoxStyle::kOk);
        return;
    }
    if (other && m_filters.Holds(other, entry)) {
        Say(included, zdxBoxStyle::kOk);
        return;
    }
    m_filters.Prepend(kind, entry);
    // The rows of m_ignoreOptions are numbered like the list kinds. The panel is refilled only
    // when it shows the list that has just changed.
    if (m_ignoreOptions->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) == kind)
        ShowFilterOptionsPanel(kind);
}

void zdxFindDuplicatesDlg::OnAddToExcludeList(wxCommandEvent&)
{
    if (const stDupFileData* file = FirstSelected())
        ExcludeFromNextSearch(
            FDFilterLists::kExclude, zdxFDUtils::GetFileName(file->m_path),
            _("Exclude file list has same file name. Please add another file name."),
            _("Include file list has same file name. Please add another file name."));
}

void zdxFindDuplicatesDlg::OnExcludeExtension(wxCommandEvent&)
{
    const stDupFileData* file = FirstSelected();
    if (!file)
        return;
    const wxString pattern =
        "*" + zdxFDUtils::GetExtensionFromName(zdxFDUtils::GetFileName(file->m_path));
    // Without an extension only "*" is left, and as a pattern that would exclude every file, so it
    // is refused.
    if (pattern == "*") {
        Say(_("Selected entry does not have any extension."), zdxBoxStyle::kOk);
        return;
    }
    ExcludeFromNextSearch(
        FDFilterLists::kExclude, pattern,
        _("Exclude file list has same file extension. Please add another file extension."),
        _("Include file list has same file extension. Please add another file extension."));
}

void zdxFindDuplicatesDlg::OnExcludeFolder(wxCommandEvent&)
{
    // The last message stays empty because excluded folders have no opposite list, so it is never
    // shown.
    if (const stDupFileData* file = FirstSelected())
        ExcludeFromNextSearch(
            FDFilterLists::kExcludedFolders, zdxFDUtils::GetParentFolderPath(file->m_path),
            _("Duplicate folder name. Please add another folder name."), wxString());
}

void zdxFindDuplicatesDlg::OnAddContainingFolderToSearch(wxCommandEvent&)
{
    const stDupFileData* file = FirstSelected();
    wxString message;
    if (!file)
        return;
    // The folder comes from a found file, so it skips the checks for typed text; only a folder
    // already listed is refused.
    if (!m_folders.Prepend(zdxFDUtils::GetParentFolderPath(file->m_path), message)) {
        Say(message, zdxBoxStyle::kOk);
        return;
    }
    // Prepend put the new folder at the front, so row 0 is the one to select.
    FillFoldersList(0);
}

// Moves to the Trash may be silenced with the question's tick; what cannot be undone is
// always asked, without it.
bool zdxFindDuplicatesDlg::ConfirmDelete(const wxString& question, bool canSilence)
{
    const QuestionOwnerScope owner(this);
    zdxMessageBoxExQuestion asked;
    asked.message = question;
    asked.buttons = wxOK | wxCANCEL;
    asked.icon = wxICON_INFORMATION;
    asked.showCheck = canSilence;
    // Stays false unless one of the two ways of asking sets it, so a question that got no answer
    // deletes nothing.
    bool confirmed = false;
    // The question is answered either by the window's own dialog or by a reply handed to the
    // second function. Both write to confirmed by reference, so the answer must be in before this
    // call returns.
    ZDxAskInOwnDialog(
        asked,
        [&] {
            zdxFDMessageDialog dialog(
                this, wxID_ANY, question, _("ZandolinX"), wxDefaultPosition, wxSize(400, 300),
                wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL, canSilence);
            confirmed = dialog.ShowModal() == wxID_OK;
        },
        [&](const zdxMessageBoxExReply& reply) {
            confirmed = reply.code == zdxANSWER_OK;
            // The tick means "do not show again" and the setting means "show", hence the negation.
            // A question that cannot be silenced leaves the setting as it is.
            if (canSilence)
                zdConfig::Instance()->m_showMessageIfRemoveDuplicates = !reply.dontShowAgain;
        });
    return confirmed;
}

// The common end of the menu's Delete and the button for ticked files. The records are positions
// in the group's files, not row numbers, and the steps run in order: plan, ask, delete, show.
void zdxFindDuplicatesDlg::DeleteFiles(const std::vector<size_t>& records)
{
    DuplicateGroup* group = CurrentGroup();
    if (!m_resultsUsable || !group || records.empty())
        return;
    const bool useTrash = true;
    // The plan sorts out what will happen to each file before anything is touched, so the question
    // can describe it. With no targets left there is nothing to ask or report.
    const DeletePlan plan = PlanDeletion(group->files, records, useTrash);
    if (plan.targets.empty())
        return;
    const bool setting = zdConfig::Instance()->m_showMessageIfRemoveDuplicates;
    // One file that goes for good, leaves an archive or lies on a server is enough: nine files for
    // the Trash and one on a server give onServer 1, and the question comes without its tick.
    const bool undoable = plan.forGood == 0 && plan.fromArchive == 0 && plan.onServer == 0;
    const bool asked = MustAsk(plan, setting);
    // The dialog is shown only when the plan and the setting call for it; Cancel leaves before any
    // file is touched.
    if (asked && !ConfirmDelete(ConfirmationText(group->files, plan), undoable))
        return;
    const std::shared_ptr<orv::RemoteFiles> remote = RemoteFiles();
    DeleteOutcome outcome;
    {
        wxBusyCursor busy;
        // Gets the same useTrash value as the plan, so that what was confirmed and what is done
        // agree. The block around it ends the busy cursor before the outcome is shown.
        outcome = DeleteDuplicates(group->files, plan, useTrash, remote.get());
    }
    // The deleted files stay listed as deleted, and the group stays listed until the next
    // search, so the person sees what went; its count is of the files left.
    InsertLocationListItems();
    // Has to follow the deletion, because the count and the colour are taken from the files'
    // deleted marks.
    ShowGroupCount(m_currentGroup);
    ColourResolvedGroup(m_currentGroup);
    // A single failure is enough to show the outcome as an error, even when other files were
    // deleted.
    Say(OutcomeText(outcome),
        outcome.failures.empty() ? zdxBoxStyle::kOkInformation : zdxBoxStyle::kOkError);
}
