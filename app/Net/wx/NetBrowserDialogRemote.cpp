// The remote pane of the browser: navigation, new entries, renames and deletions on
// the server, each queued on the dialog's worker and answered later.
#include "Net/wx/NetBrowserDialog.h"

#include "Net/accounts/AccountKeys.h"
#include "Net/events/NetEventData.h"
#include "Net/events/NetUserData.h"
#include "Net/forms/UnreadLinesNotice.h"
#include "Net/forms/ValueTextForms.h"
#include "Net/workers/NetThreadFileBased.h"
#include "Net/wx/ListControlItems.h"
#include "Net/wx/NetListRows.h"
#include "Net/wx/model/DeleteQuestion.h"
#include "Net/wx/model/ProposedEntryName.h"
#include "Net/wx/model/ReplaceQuestion.h"
#include "common/UuidText.h"
#include "services/PromptService.h"

#include <wx/combobox.h>
#include <wx/gauge.h>
#include <wx/listctrl.h>
#include <wx/menu.h>

using orv::FileItem;
using orv::FileItemList;
using orv::NetEventData;

FileItem* NetBrowserDialog::RemoteEntry(long row) const
{
    return orv::RowEntry(*m_remoteList, row);
}

void NetBrowserDialog::ListRemote(const wxString& folder, const wxString& name, bool home)
{
    orv::NetThreadFileBased* worker = GetThread();
    if (!worker)
        return;
    CloseToAbort();
    worker->ListStart(folder, name, GetCurrentFilter(), m_handlerName, orv::GenerateUUID(), home, 0,
                      -1, orv::NET_USER_DATA_DEFAULT);
}

void NetBrowserDialog::OnRemoteListDirectory()
{
    orv::NetThreadFileBased* worker = GetThread();
    if (!worker)
        return;
    CloseToAbort();
    const wxString folder = m_remoteFolderBox->GetValue();
    if (folder.empty())
        worker->ConnectStart(GetCurrentFilter(), m_handlerName, orv::GenerateUUID());
    else
        worker->ListStart(folder, wxString(), GetCurrentFilter(), m_handlerName,
                          orv::GenerateUUID(), false, 0, -1, orv::NET_USER_DATA_DEFAULT);
}

void NetBrowserDialog::OnBitmapbuttonRemoteHomeClick(wxCommandEvent& event)
{
    ListRemote(wxString(), wxString(), true);
    event.Skip();
}

void NetBrowserDialog::OnBitmapbuttonRemoteParentClick(wxCommandEvent& event)
{
    ListRemote(m_remoteFolderBox->GetValue(), "..", false);
    event.Skip();
}

void NetBrowserDialog::OnBitmapbuttonRemoteRefreshClick(wxCommandEvent& event)
{
    OnRemoteListDirectory();
    event.Skip();
}

void NetBrowserDialog::AddToPathHistory()
{
    const wxString text = m_remoteFolderBox->GetValue();
    if (text.empty() || m_remoteFolderBox->FindString(text, true) != wxNOT_FOUND)
        return;
    m_remoteFolderBox->Append(text);
    wxString value;
    orv::ToString(m_remoteFolderBox->GetStrings(), value);
    PostAccountSetting(orv::keyRemotePathHistory, value);
}

void NetBrowserDialog::OnComboboxRemoteDirectoryEnter(wxCommandEvent& event)
{
    AddToPathHistory();
    OnRemoteListDirectory();
    event.Skip();
}

void NetBrowserDialog::OnListctrlRemoteFilesItemActivated(wxListEvent& event)
{
    const FileItem* entry = RemoteEntry(event.GetIndex());
    if (entry &&
        (entry->type == orv::FileItemTypeDirectory || entry->type == orv::FileItemTypeLink ||
         entry->type == orv::FileItemTypeLinkDirectory))
        ListRemote(entry->remoteFolder, entry->name, false);
    event.Skip();
}

void NetBrowserDialog::OnListctrlRemoteFilesRightClick(wxListEvent& event)
{
    AskForMenu(false);
    event.Skip();
}

void NetBrowserDialog::ShowRemoteMenu()
{
    const int selected = m_remoteList->GetSelectedItemCount();
    wxMenu menu;
    if (selected > 0) {
        menu.Append(10000, _("&Download"));
        menu.AppendSeparator();
    }
    menu.Append(10002, _("&Make Directory"));
    menu.Append(10003, _("&Create New File"));
    if (selected > 0) {
        menu.AppendSeparator();
        menu.Append(10004, _("D&elete"));
        if (selected == 1)
            menu.Append(10005, _("&Rename"));
    }
    PopupMenu(&menu);
}

void NetBrowserDialog::AddRemotePlaceholder(bool folder)
{
    const wxString name = orv::ProposedEntryName(folder, [this](const wxString& shown) {
        return orv::FindItemByName(*m_remoteList, shown) != -1;
    });
    FileItem placeholder;
    placeholder.name = name;
    placeholder.type = folder ? orv::FileItemTypeDirectory : orv::FileItemTypeFile;
    placeholder.typeText = folder ? _("Folder") : _("File");
    placeholder.remoteFolder = m_currentRemoteFolder;
    placeholder.isNewFolder = folder;
    placeholder.isNewFile = !folder;
    m_remoteListing.push_front(placeholder);
    orv::InsertPlaceholderRow(*m_remoteList, m_remoteListing.front());
}

void NetBrowserDialog::OnMakeRemoteDirectory(wxCommandEvent&)
{
    AddRemotePlaceholder(true);
}

void NetBrowserDialog::OnCreateRemoteFile(wxCommandEvent&)
{
    AddRemotePlaceholder(false);
}

void NetBrowserDialog::OnListctrlRemoteFilesEndLabelEdit(wxListEvent& event)
{
    const FileItem* entry = RemoteEntry(event.GetIndex());
    if (!entry)
        return;
    const wxString text = event.GetLabel();
    const bool cancelled = event.IsEditCancelled();
    if (entry->isNewFolder || entry->isNewFile) {
        if (cancelled || text == entry->name) {
            m_remoteList->DeleteItem(event.GetIndex());
            return;
        }
        if (orv::FindItemByName(*m_remoteList, text) != -1) {
            SetStatus(wxString::Format(_("%s already exists on server."), text));
            m_remoteList->DeleteItem(event.GetIndex());
            event.Veto();
            return;
        }
        if (orv::NetThreadFileBased* worker = GetThread()) {
            CloseToAbort();
            // The server makes the entry in the folder it listed last, which a transfer
            // may have moved away from the one shown.
            worker->ListStart(m_currentRemoteFolder, wxString(), GetCurrentFilter(), m_handlerName,
                              orv::GenerateUUID(), false, 0, -1, orv::NET_USER_DATA_DEFAULT);
            if (entry->isNewFile)
                worker->FileCreateStart(text, m_handlerName, orv::GenerateUUID());
            else
                worker->FolderCreateStart(text, m_handlerName, orv::GenerateUUID());
        }
        return;
    }
    if (cancelled || text == entry->name)
        return;
    // The server would replace the row of that name: only when the user agrees.
    const bool replace = orv::FindItemByName(*m_remoteList, text) != -1;
    if (replace && !orv::ConfirmServerReplace(text)) {
        event.Veto();
        return;
    }
    if (orv::NetThreadFileBased* worker = GetThread()) {
        CloseToAbort();
        // In the entry's own folder, not the one the connection last went to.
        if (replace)
            worker->RenameReplacingStart(entry->remoteFolder, entry->name, text, m_handlerName,
                                         orv::GenerateUUID(), orv::NET_USER_DATA_DEFAULT);
        else
            worker->RenameInFolderStart(entry->remoteFolder, entry->name, text, m_handlerName,
                                        orv::GenerateUUID(), orv::NET_USER_DATA_DEFAULT);
    }
}

void NetBrowserDialog::OnRemoteRename(wxCommandEvent&)
{
    const long row = m_remoteList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row != -1)
        m_remoteList->EditLabel(row);
}

void NetBrowserDialog::OnRemoteDelete(wxCommandEvent&)
{
    FileItemList entries;
    orv::GetSelectedFileItems(*m_remoteList, entries);
    if (entries.empty())
        return;
    if (ZDxMessageBox(orv::DeleteQuestionText(entries).wc_str(), zdxBoxStyle::kYesNo | wxCENTRE,
                      orv::DeleteQuestionCaption()) != zdxANSWER_YES)
        return;
    if (orv::NetThreadFileBased* worker = GetThread())
        worker->BatchDeleteStart(m_currentRemoteFolder, entries, false, m_handlerName,
                                 orv::GenerateUUID(), orv::NET_USER_DATA_DEFAULT);
}

void NetBrowserDialog::OnListResponse(orvCommandEvent& event)
{
    AbortToClose();
    const std::unique_ptr<NetEventData> answer = orv::TakeClientObject<NetEventData>(event);
    if (!answer)
        return;
    if (answer->success) {
        m_remoteFolderBox->SetValue(answer->remoteInfo);
        m_currentRemoteFolder = answer->remoteInfo;
        m_remoteListing = answer->items;
        UpdateRemoteFileList();
    }
    // Entries the listing could not read are not in the list: the status line says so.
    const orv::AccountFTP* account = GetAccount();
    if (answer->success && answer->unreadLines > 0)
        SetStatus(account ? orv::UnreadLinesNotice(answer->unreadLines, account->GetServerType())
                          : orv::UnreadLinesNotice(answer->unreadLines));
    else if (answer->success && !m_batchStatus.empty())
        SetStatus(m_batchStatus);
    else
        SetStatus(answer->message);
    m_batchStatus.clear();
}

void NetBrowserDialog::OnOperationResponse(orvCommandEvent& event)
{
    AbortToClose();
    const std::unique_ptr<NetEventData> answer = orv::TakeClientObject<NetEventData>(event);
    if (!answer)
        return;
    m_gauge->SetValue(0);
    SetStatus(answer->message);
    if (answer->success) {
        OnRemoteListDirectory();
    } else if (answer->command == orv::NetCommandRename) {
        // The row shows the new name the server refused: its own listing replaces it, and
        // the refusal stays in the status bar.
        m_batchStatus = answer->message;
        OnRemoteListDirectory();
    }
}

void NetBrowserDialog::OnChangePermissionsResponse(orvCommandEvent& event)
{
    AbortToClose();
    orv::TakeClientObject<NetEventData>(event);
}

void NetBrowserDialog::OnLinkOpenResponse(orvCommandEvent& event)
{
    const auto* answer = dynamic_cast<const NetEventData*>(event.GetClientObject());
    if (answer && answer->success && answer->itemType == orv::FileItemTypeLinkFile)
        OnFileDownloadResponse(event);
    else if (answer && answer->success && answer->itemType == orv::FileItemTypeLinkDirectory)
        OnListResponse(event);
    else
        orv::TakeClientObject<NetEventData>(event);
}
