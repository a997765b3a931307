// The remote file dialog's context menu: new folders and files named in place,
// renames by label edit, deletes after a question; and the progress of transfers.
#include "Net/wx/NetFileDialog.h"

#include "Net/events/NetEventData.h"
#include "Net/events/NetEventIds.h"
#include "Net/workers/NetThreadFileBased.h"
#include "Net/wx/model/ReplaceQuestion.h"
#include "common/UuidText.h"
#include "services/PromptService.h"

#include <wx/combobox.h>
#include <wx/filename.h>
#include <wx/gauge.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/menu.h>

namespace orv {

namespace {

wxString HumanSize(double bytes)
{
    return wxFileName::GetHumanReadableSize(wxULongLong(static_cast<wxULongLong_t>(bytes)),
                                            _("Not available"), 1, wxSIZE_CONV_TRADITIONAL);
}

} // namespace

void NetFileDialog::OnListctrlDirectoryRightClick(wxListEvent& event)
{
    wxMenu menu;
    menu.Append(ID_MAKE_DIRECTORY, _("&Make Directory"));
    menu.Append(ID_CREATE_FILE, _("&Create New File"));
    const int selected = m_listDirectory->GetSelectedItemCount();
    if (selected > 0) {
        menu.AppendSeparator();
        menu.Append(ID_REMOTE_DELETE, _("D&elete"));
        if (selected == 1)
            menu.Append(ID_REMOTE_RENAME, _("&Rename"));
    }
    PopupMenu(&menu);
    event.Skip();
}

void NetFileDialog::AddPlaceholder(bool folder)
{
    const wxString first = folder ? _("New Folder") : _("newfile");
    const wxString numbered = folder ? _("New Folder %d") : _("newfile%d");
    wxString name = first;
    for (int n = 1; FindRowByName(name) >= 0; ++n)
        name = wxString::Format(numbered, n);
    const long row = m_listDirectory->InsertItem(0, name);
    if (row < 0)
        return;
    m_listDirectory->SetItemImage(row, folder ? 0 : 7);
    if (!folder)
        m_listDirectory->SetItem(row, 1, wxString::Format("%lld", 0LL));
    m_listDirectory->SetItem(row, 2, wxDateTime::Now().FormatDate());
    m_listDirectory->SetItem(row, 3, folder ? _("Folder") : _("File"));
    FileItem item;
    item.name = name;
    item.type = folder ? FileItemTypeDirectory : FileItemTypeFile;
    item.typeText = folder ? _("Folder") : _("File");
    item.remoteFolder = m_currentDirectory;
    item.isNewFolder = folder;
    item.isNewFile = !folder;
    m_listing.push_front(item);
    m_listDirectory->SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(&m_listing.front()));
    m_listDirectory->EditLabel(row);
}

void NetFileDialog::OnMakeRemoteDirectory(wxCommandEvent&)
{
    AddPlaceholder(true);
}

void NetFileDialog::OnCreateRemoteFile(wxCommandEvent&)
{
    AddPlaceholder(false);
}

void NetFileDialog::OnListctrlDirectoryEndLabelEdit(wxListEvent& event)
{
    const long row = event.GetIndex();
    const FileItem* entry = row >= 0 ? RowItem(row) : nullptr;
    if (!entry) {
        event.Skip();
        return;
    }
    const FileItem item = *entry;
    const wxString label = event.GetLabel();
    const bool cancelled = event.IsEditCancelled();
    NetThreadFileBased* thread = GetThread();
    if (item.isNewFolder || item.isNewFile) {
        if (cancelled || label == item.name) {
            m_listDirectory->DeleteItem(row);
            return;
        }
        if (FindRowByName(label) >= 0) {
            ShowStatus(wxString::Format(_("%s already exists on server."), label));
            m_listDirectory->DeleteItem(row);
            return;
        }
        if (!thread)
            return;
        CloseToAbort();
        if (item.isNewFile)
            thread->FileCreateStart(label, m_handlerName, GenerateUUID());
        else
            thread->FolderCreateStart(label, m_handlerName, GenerateUUID());
        return;
    }
    if (cancelled || label == item.name || !thread)
        return;
    // The server would replace the row of that name: only when the user agrees.
    const bool replace = FindRowByName(label) >= 0;
    if (replace && !ConfirmServerReplace(label)) {
        event.Veto();
        return;
    }
    CloseToAbort();
    if (replace)
        thread->RenameReplacingStart(wxString(), item.name, label, m_handlerName, GenerateUUID(),
                                     NET_USER_DATA_DEFAULT);
    else
        thread->RenameStart(item.name, label, m_handlerName, GenerateUUID(), NET_USER_DATA_DEFAULT);
}

void NetFileDialog::OnRemoteRename(wxCommandEvent&)
{
    const long row = m_listDirectory->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row >= 0)
        m_listDirectory->EditLabel(row);
}

void NetFileDialog::OnRemoteDelete(wxCommandEvent&)
{
    const FileItemList items = SelectedItems();
    if (items.empty())
        return;
    wxString list;
    for (const FileItem& item : items)
        list += "    " + item.name + "\n";
    const wxString message =
        (items.size() == 1 ? _("Are you sure you want to delete this item:\n\n")
                           : _("Are you sure you want to delete these items:\n\n")) +
        list; // Enter keeps the entries.
    if (ZDxMessageBox(message.wc_str(), zdxBoxStyle::kYesNo | zdxBoxStyle::kNoDefault,
                      _("Confirm Deletion")) != wxYES)
        return;
    if (NetThreadFileBased* thread = GetThread())
        thread->BatchDeleteStart(m_currentDirectory, items, false, m_handlerName, GenerateUUID(),
                                 NET_USER_DATA_DEFAULT);
}

void NetFileDialog::OnCommandResponse(const NetEventData& answer, bool relabel)
{
    if (relabel)
        AbortToClose();
    m_gauge->SetValue(0);
    ShowStatus(answer.message);
    if (answer.success) {
        OnRemoteListDirectory();
    } else if (answer.command == NetCommandRename) {
        // The row shows the new name the server refused: its own listing replaces it, and
        // the refusal stays in the status bar.
        m_keptStatus = answer.message;
        OnRemoteListDirectory();
    }
}

void NetFileDialog::OnProgressResponse(int id, const NetEventData& answer)
{
    if (id == orvID_NET_PROTOCOL_PROGRESS_BEGIN) {
        ShowStatus(_("Waiting on server..."));
        m_gauge->SetValue(1);
    } else if (id == orvID_NET_PROTOCOL_PROGRESS) {
        const double done = answer.doneBytes;
        const double total = answer.totalBytes;
        if (done >= 0 && total > 0) {
            const int percent = static_cast<int>(done * 100 / total);
            m_gauge->SetValue(std::min(percent, 100));
            const wxString format =
                m_saveMode ? _("Uploading %d%%  -  ") : _("Downloading %d%%  -  ");
            ShowStatus(wxString::Format(format, percent) + HumanSize(done) + " / " +
                       HumanSize(total));
        } else {
            m_gauge->Pulse();
        }
    } else if (id == orvID_NET_PROTOCOL_PROGRESS_END) {
        m_gauge->SetValue(0);
        ShowStatus((m_saveMode ? _("Upload complete - ") : _("Download complete - ")) +
                   wxDateTime::Now().FormatTime());
    }
}

} // namespace orv
