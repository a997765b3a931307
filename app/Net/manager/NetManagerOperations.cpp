// The manager's own remote operations: each finds the account's worker for its
// operation key and queues one command there; the router hands the answer on.
#include "Net/accounts/AccountPathForms.h"
#include "Net/events/NetCommand.h"
#include "Net/events/NetEventData.h"
#include "Net/events/NetEventIds.h"
#include "Net/forms/RemotePathSplit.h"
#include "Net/manager/NetManager.h"
#include "Net/workers/NetThreadFileBased.h"
#include "common/SimpleLogger.h"

#include <wx/filename.h>

#include <exception>

namespace orv {
namespace {

// These run for hosts that go on without an answer: a failure is logged and reported
// as nothing queued rather than thrown through the host's event handling.
template <typename Body> bool LoggedOnThrow(const char* operation, Body&& body)
{
    try {
        return body();
    } catch (const std::exception& error) {
        SimpleLogger(__FILE__, __LINE__, true) << operation << ": " << error.what() << std::endl;
        return false;
    }
}

} // namespace

NetThreadFileBased* NetManager::OperationWorker(const wxString& accountId,
                                                const wxString& operationId, wxString& workerId)
{
    const wxString key = m_handlerName + operationId;
    NetThread* worker = GetRegisteredThread(accountId, key, workerId, true);
    auto* fileBased = dynamic_cast<NetThreadFileBased*>(worker);
    if (worker && !fileBased)
        UnregisterThread(accountId, key, workerId);
    return fileBased;
}

bool NetManager::Queued(bool queued, const wxString& accountId, const wxString& operationId,
                        const wxString& workerId)
{
    if (!queued)
        UnregisterThread(accountId, m_handlerName + operationId, workerId);
    return queued;
}

bool NetManager::Recorded(bool queued, const wxString& accountId, const wxString& operationId,
                          const wxString& workerId, int command)
{
    if (queued && !operationId.empty())
        m_operationStatus[operationId] = {workerId, accountId, command};
    return queued;
}

bool NetManager::SingleItem(const wxString& remotePath, const wxString& accountId, bool folder,
                            FileItem& item) const
{
    if (!m_accounts.Find(accountId))
        return false;
    // The path is the server's own: a "%" in a name is no escape.
    SplitFTPPath(m_accounts, accountId, EscapePercentSigns(remotePath), item.remoteFolder,
                 item.name);
    item.remotePath = remotePath;
    item.accountId = accountId;
    item.type = folder ? FileItemTypeDirectory : FileItemTypeFile;
    item.wholeFolder = folder;
    return true;
}

NetThreadFileBased* NetManager::RecordedWorker(const wxString& operationId) const
{
    const auto status = m_operationStatus.find(operationId);
    if (status == m_operationStatus.end())
        return nullptr;
    return dynamic_cast<NetThreadFileBased*>(m_registry.Find(
        status->second.accountId, m_handlerName + operationId, status->second.workerId));
}

void NetManager::ForgetFinished(int id, const NetEventData& answer)
{
    if (id == orvID_NET_PROTOCOL_PROGRESS || id == orvID_NET_PROTOCOL_PROGRESS_BEGIN ||
        id == orvID_NET_PROTOCOL_PROGRESS_END)
        return;
    const auto status = m_operationStatus.find(answer.operationId);
    if (status != m_operationStatus.end() && status->second.command == answer.command)
        m_operationStatus.erase(status);
}

bool NetManager::SaveFile(const wxString& localPath, const wxString& remotePath,
                          const wxString& accountId, const wxString& operationId,
                          const NET_USER_DATA& userData)
{
    Lock lock(m_mutex);
    wxString workerId;
    NetThreadFileBased* worker = OperationWorker(accountId, operationId, workerId);
    return worker && Recorded(Queued(worker->FileUploadStart(remotePath, localPath, m_handlerName,
                                                             operationId, userData),
                                     accountId, operationId, workerId),
                              accountId, operationId, workerId, NetCommandFileUpload);
}

bool NetManager::OpenFile(const wxString& localPath, const wxString& remotePath,
                          const wxString& accountId, const wxString& operationId,
                          const NET_USER_DATA& userData)
{
    Lock lock(m_mutex);
    FileItem file;
    if (!SingleItem(remotePath, accountId, false, file))
        return false;
    wxString workerId;
    NetThreadFileBased* worker = OperationWorker(accountId, operationId, workerId);
    return worker &&
           Recorded(Queued(worker->FileDownloadStart(file.remoteFolder, file.name, localPath,
                                                     m_handlerName, operationId, userData),
                           accountId, operationId, workerId),
                    accountId, operationId, workerId, NetCommandFileDownload);
}

bool NetManager::RemoteChecksum(const wxString& remotePath, const wxString& accountId,
                                const wxString& operationId, int mode, int algorithm)
{
    Lock lock(m_mutex);
    FileItem file;
    if (!SingleItem(remotePath, accountId, false, file))
        return false;
    wxString workerId;
    NetThreadFileBased* worker = OperationWorker(accountId, operationId, workerId);
    return worker && Queued(worker->FileRemoteCRCStart(file.remoteFolder, file.name, m_handlerName,
                                                       operationId, mode, algorithm),
                            accountId, operationId, workerId);
}

bool NetManager::ListDirectory(const wxString& remoteFolder, const wxString& accountId, bool,
                               int checksumMode, int checksumType, const wxString& operationId,
                               const NET_USER_DATA& userData)
{
    Lock lock(m_mutex);
    wxString workerId;
    NetThreadFileBased* worker = OperationWorker(accountId, operationId, workerId);
    return worker &&
           Queued(worker->ListStart(remoteFolder, wxString(), wxString(), m_handlerName,
                                    operationId, false, checksumMode, checksumType, userData),
                  accountId, operationId, workerId);
}

bool NetManager::UploadDirectoryItems(const wxString& localFolder, const wxString& remoteFolder,
                                      const FileItemList& items, const wxString& accountId, bool,
                                      const wxString& operationId, const NET_USER_DATA& userData)
{
    Lock lock(m_mutex);
    wxString workerId;
    NetThreadFileBased* worker = OperationWorker(accountId, operationId, workerId);
    return worker && Recorded(Queued(worker->BatchUploadStart(remoteFolder, localFolder, items,
                                                              m_handlerName, operationId, userData),
                                     accountId, operationId, workerId),
                              accountId, operationId, workerId, NetCommandBatchUpload);
}

bool NetManager::DownloadDirectoryItems(const wxString& localFolder, const wxString& remoteFolder,
                                        const FileItemList& items, const wxString& accountId,
                                        bool recursive, const wxString& operationId,
                                        const NET_USER_DATA& userData)
{
    Lock lock(m_mutex);
    wxString workerId;
    NetThreadFileBased* worker = OperationWorker(accountId, operationId, workerId);
    return worker &&
           Recorded(Queued(worker->BatchDownloadStart(remoteFolder, localFolder, items, recursive,
                                                      m_handlerName, operationId, userData),
                           accountId, operationId, workerId),
                    accountId, operationId, workerId, NetCommandBatchDownload);
}

bool NetManager::UploadDirectory(const wxString& localFolder, const wxString& remoteFolder,
                                 const wxString& accountId, const wxString& operationId,
                                 const NET_USER_DATA& userData)
{
    // The folder itself goes over as one item of its parent, as a folder download does.
    const wxFileName folder = wxFileName::DirName(localFolder);
    FileItem item;
    item.name = folder.GetDirs().IsEmpty() ? wxString() : folder.GetDirs().Last();
    if (item.name.empty())
        return false;
    wxFileName parent = folder;
    parent.RemoveLastDir();
    item.localFolder = parent.GetPath();
    item.localPath = folder.GetPath();
    item.type = FileItemTypeDirectory;
    item.wholeFolder = true;
    return UploadDirectoryItems(item.localFolder, remoteFolder, FileItemList{item}, accountId,
                                false, operationId, userData);
}

bool NetManager::DeleteItems(const wxString& remoteFolder, const FileItemList& items,
                             const wxString& accountId, bool recursive, const wxString& operationId,
                             const NET_USER_DATA& userData)
{
    return LoggedOnThrow("DeleteItems", [&] {
        Lock lock(m_mutex);
        wxString workerId;
        NetThreadFileBased* worker = OperationWorker(accountId, operationId, workerId);
        if (!worker || !Queued(worker->BatchDeleteStart(remoteFolder, items, recursive,
                                                        m_handlerName, operationId, userData),
                               accountId, operationId, workerId))
            return false;
        m_operationStatus[operationId] = {workerId, accountId, NetCommandBatchDelete};
        return true;
    });
}

bool NetManager::DeleteDirectory(const wxString& remotePath, const wxString& accountId,
                                 bool recursive, const wxString& operationId,
                                 const NET_USER_DATA& userData)
{
    return LoggedOnThrow("DeleteDirectory", [&] {
        Lock lock(m_mutex);
        FileItem folder;
        if (!SingleItem(remotePath, accountId, true, folder))
            return false;
        return DeleteItems(folder.remoteFolder, FileItemList{folder}, accountId, recursive,
                           operationId, userData);
    });
}

bool NetManager::DownloadDirectory(const wxString& localFolder, const wxString& remotePath,
                                   const wxString& accountId, bool recursive,
                                   const wxString& operationId, const NET_USER_DATA& userData)
{
    return LoggedOnThrow("DownloadDirectory", [&] {
        Lock lock(m_mutex);
        FileItem folder;
        if (!SingleItem(remotePath, accountId, true, folder))
            return false;
        folder.localFolder = localFolder;
        return RecordedDownload(localFolder, folder, recursive, operationId, userData);
    });
}

bool NetManager::DownloadFile(const wxString& localFolder, const wxString& remotePath,
                              const wxString& accountId, const wxString& operationId,
                              const NET_USER_DATA& userData)
{
    return LoggedOnThrow("DownloadFile", [&] {
        Lock lock(m_mutex);
        FileItem file;
        if (!SingleItem(remotePath, accountId, false, file))
            return false;
        file.localFolder = localFolder;
        return RecordedDownload(localFolder, file, false, operationId, userData);
    });
}

bool NetManager::RecordedDownload(const wxString& localFolder, const FileItem& item, bool recursive,
                                  const wxString& operationId, const NET_USER_DATA& userData)
{
    wxString workerId;
    NetThreadFileBased* worker = OperationWorker(item.accountId, operationId, workerId);
    if (!worker ||
        !Queued(worker->BatchDownloadStart(item.remoteFolder, localFolder, FileItemList{item},
                                           recursive, m_handlerName, operationId, userData),
                item.accountId, operationId, workerId))
        return false;
    m_operationStatus[operationId] = {workerId, item.accountId, NetCommandBatchDownload};
    return true;
}

bool NetManager::DeleteFile(const wxString& remotePath, const wxString& accountId,
                            const wxString& operationId, const NET_USER_DATA& userData)
{
    return LoggedOnThrow("DeleteFile", [&] {
        Lock lock(m_mutex);
        wxString workerId;
        NetThreadFileBased* worker = OperationWorker(accountId, operationId, workerId);
        return worker &&
               Queued(worker->FileDeleteStart(remotePath, m_handlerName, operationId, userData),
                      accountId, operationId, workerId);
    });
}

bool NetManager::RenameFile(const wxString& oldPath, const wxString& newPath,
                            const wxString& accountId, const wxString& operationId,
                            const NET_USER_DATA& userData)
{
    return LoggedOnThrow("RenameFile", [&] {
        Lock lock(m_mutex);
        wxString workerId;
        NetThreadFileBased* worker = OperationWorker(accountId, operationId, workerId);
        return worker &&
               Queued(worker->RenameStart(oldPath, newPath, m_handlerName, operationId, userData),
                      accountId, operationId, workerId);
    });
}

bool NetManager::CheckFeatures(const wxString& accountId, const wxString& operationId)
{
    return LoggedOnThrow("CheckFeatures", [&] {
        Lock lock(m_mutex);
        wxString workerId;
        NetThreadFileBased* worker = OperationWorker(accountId, operationId, workerId);
        return worker && Queued(worker->CheckFeaturesStart(m_handlerName, operationId), accountId,
                                operationId, workerId);
    });
}

void NetManager::AbortOperation(const wxString& operationId)
{
    Lock lock(m_mutex);
    if (NetThreadFileBased* worker = RecordedWorker(operationId))
        worker->Abort(operationId);
}

bool NetManager::IsOperationRunning(const wxString& operationId) const
{
    Lock lock(m_mutex);
    const NetThreadFileBased* worker = RecordedWorker(operationId);
    return worker && worker->IsOperationRunning(operationId);
}

} // namespace orv
