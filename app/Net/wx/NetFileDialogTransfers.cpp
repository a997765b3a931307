// The remote file dialog's open and save: picks handed back, downloads and uploads
// queued on the worker, and their answers passed on to the manager.
#include "Net/wx/NetFileDialog.h"

#include "Net/accounts/NetPathForms.h"
#include "Net/events/NetEventData.h"
#include "Net/events/NetEventIds.h"
#include "Net/events/NetEvents.h"
#include "Net/forms/RemotePathBuilder.h"
#include "Net/manager/NetManager.h"
#include "Net/workers/NetThreadFileBased.h"
#include "Net/wx/model/ReplaceQuestion.h"
#include "Net/wx/model/TypedFileNames.h"
#include "common/UuidText.h"
#include "services/PromptService.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/gauge.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace orv {

void NetFileDialog::OnRetrieveURL(wxCommandEvent& event)
{
    if (m_saveMode) {
        OnRemoteFileSave();
        return;
    }
    const int id = event.GetId();
    OnRemoteFileOpen(id == ID_BUTTON_RETRIEVEURL1 ? 1 : id == ID_BUTTON_RETRIEVEURL2 ? 2 : 3);
}

void NetFileDialog::QueueToManager(int id, NetEventData* answer)
{
    if (m_netManager)
        QueueCommandEvent(m_netManager, orvEVT_NET_PROTOCOL_EVENT, id, answer);
    else
        delete answer;
}

FileItemList NetFileDialog::TypedItems(const wxString& folder, const wxString& text) const
{
    FileItemList items;
    const AccountFTP* account = const_cast<NetFileDialog*>(this)->GetAccount();
    if (!account)
        return items;
    const ListedEntryLookup listed = [this](const wxString& name) {
        const long row = FindRowByName(name);
        return row >= 0 ? RowItem(row) : nullptr;
    };
    ParseFTPFileList(account->GetServerType(), m_accountId, folder, text, listed, items);
    return items;
}

void NetFileDialog::OnRemoteFileOpen(unsigned char pane)
{
    m_pendingItems.clear();
    const wxString text = m_textFile->GetValue();
    FileItemList items;
    if (m_nameTyped && !text.empty()) {
        if (text == ".." || text == "../") {
            OnRemoteDirectoryUp();
            return;
        }
        items = TypedItems(m_currentDirectory, text);
    } else {
        items = SelectedItems();
    }
    if (m_pickMode && items.empty() && text.empty()) {
        FileItem folder;
        folder.type = FileItemTypeDirectory;
        folder.accountId = m_accountId;
        folder.remoteFolder = m_currentDirectory;
        items.push_back(folder);
    }
    if (items.empty())
        return;
    if (m_pickMode) {
        OpenPick(items, pane);
        return;
    }
    if (items.size() == 1 && IsTypeDir(items.front().type)) {
        OnRemoteListDirectory(items.front());
        return;
    }
    if (items.size() == 1 && (items.front().type == FileItemTypeLink || m_nameTyped)) {
        OnRemoteLinkOpen(items.front());
        return;
    }
    items.remove_if([](const FileItem& item) { return IsTypeDir(item.type); });
    if (!GetThread() || items.empty())
        return;
    CloseToAbort();
    if (items.size() == 1) {
        Download(items.front());
        return;
    }
    m_pendingItems = items;
    for (FileItem& item : m_pendingItems)
        Download(item);
}

void NetFileDialog::Download(FileItem& item)
{
    NetThreadFileBased* thread = GetThread();
    if (!thread)
        return;
    item.url = GenerateUUID(); // the download's operation id
    thread->FileDownloadStart(item.remoteFolder, item.name, wxString(), m_handlerName, item.url,
                              NET_USER_DATA_DEFAULT);
}

void NetFileDialog::OpenPick(FileItemList& items, unsigned char pane)
{
    AccountFTP* account = GetAccount();
    if (items.size() == 1 && account) {
        FileItem& item = items.front();
        if (item.name == ".") {
            item.name.clear();
            item.type = FileItemTypeDirectory;
            item.remoteFolder = m_currentDirectory;
        }
        const bool folder = IsTypeDir(item.type);
        const wxString remotePath =
            BuildPathFromParts(account->GetServerType(), item.remoteFolder, item.name, folder);
        const wxString url =
            BuildURL(*account, account->GetHostName(), account->GetPort(), remotePath, folder);
        if (IsModal()) {
            m_resultAccountId = m_accountId;
            m_resultUrl = url;
        } else {
            if (pane != 0)
                m_userData.pane = pane;
            auto* answer = new NetEventData;
            answer->handlerName = m_handlerName;
            answer->success = true;
            answer->remoteInfo = item.remoteFolder;
            answer->itemName = item.name;
            answer->accountId = m_accountId;
            answer->items = {item};
            answer->url = url;
            answer->itemType = item.type;
            answer->remotePath = remotePath;
            answer->userData = m_userData;
            QueueToManager(orvID_NET_PROTOCOL_RETRIEVE_URL, answer);
        }
    }
    if (m_checkClose->GetValue())
        OnClose();
}

void NetFileDialog::OnRemoteFileSave()
{
    FileItemList items = SelectedItems();
    const wxString text = m_textFile->GetValue();
    const wxString base = m_connected ? m_currentDirectory : m_comboCurrentDirectory->GetValue();
    if (!m_nameTyped && !items.empty()) {
        for (FileItem& item : items)
            item.remoteFolder = base;
        items.remove_if([](const FileItem& item) { return IsTypeDir(item.type); });
    } else {
        items = TypedItems(base, text);
    }
    AccountFTP* account = GetAccount();
    if (items.empty() || !account)
        return;
    const FileItem item = items.front();
    const long row = FindRowByName(item.name);
    const FileItem* listed = row >= 0 ? RowItem(row) : nullptr;
    if (listed && listed->remoteFolder == base) {
        if (!ConfirmServerReplace(item.name))
            return;
    }
    NetThreadFileBased* thread = GetThread();
    if (!thread)
        return;
    CloseToAbort();
    const wxString remotePath =
        BuildPathFromParts(account->GetServerType(), item.remoteFolder, item.name, false);
    thread->FileUploadStart(remotePath, m_saveAsLocalPath, m_handlerName, GenerateUUID(),
                            NET_USER_DATA_DEFAULT);
}

void NetFileDialog::OnFileDownloadResponse(const NetEventData& answer)
{
    FinishDownload(answer, orvID_NET_PROTOCOL_FILE_OPEN);
}

void NetFileDialog::FinishDownload(const NetEventData& answer, int forwardId)
{
    AbortToClose();
    const auto pending =
        std::find_if(m_pendingItems.begin(), m_pendingItems.end(),
                     [&](const FileItem& item) { return item.url == answer.operationId; });
    if (pending != m_pendingItems.end())
        m_pendingItems.erase(pending);
    if (answer.success) {
        auto* forward = new NetEventData(answer);
        forward->handlerName = m_handlerName;
        forward->success = true;
        QueueToManager(forwardId, forward);
        NetThreadFileBased* thread = GetThread();
        if (m_pendingItems.empty() && m_checkClose->GetValue() && thread &&
            thread->GetCommandQueueLength() == 0)
            OnClose();
    }
    m_gauge->SetValue(0);
    ShowStatus(answer.message);
}

void NetFileDialog::OnFileUploadResponse(const NetEventData& answer)
{
    AbortToClose();
    if (answer.success) {
        auto* forward = new NetEventData(answer);
        forward->handlerName = m_handlerName;
        forward->success = true;
        if (const AccountFTP* account = GetAccount())
            forward->url = BuildURL(*account, account->GetHostName(), account->GetPort(),
                                    answer.remotePath, false);
        forward->userData = m_userData;
        QueueToManager(orvID_NET_PROTOCOL_FILE_SAVE, forward);
        NetThreadFileBased* thread = GetThread();
        if (!thread || thread->GetCommandQueueLength() != 0 || !m_checkClose->GetValue())
            OnRemoteListDirectory();
        else
            OnClose();
    }
    m_gauge->SetValue(0);
    ShowStatus(answer.message);
}

} // namespace orv
