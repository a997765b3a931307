// The worker of a file-based account (FTP, FTPS, SFTP): the builders that queue its
// commands and the dispatch that runs them on its protocol object.
//
// Builders run on the caller's thread: each copies its arguments into a new command
// record carrying the handler name, the operation id and the worker's id, queues it
// and returns true at once. The answer arrives later as a protocol event with the
// command's event id (NetCmdToNetId; a connect answers as a listing), routed by the
// handler name. FileDownloadStart and FileRemoteCRCStart also post a progress-begin
// event (13022) at once, so a transfer list shows the request before it runs.
//
// Locks: as NetThread; the two builders that post at once read the protocol's account
// under the critical section.
#pragma once

#include "Net/events/NetUserData.h"
#include "Net/forms/FileItem.h"
#include "Net/protocols/NetProtocolFileBased.h"
#include "Net/workers/NetThread.h"
#include "Net/workers/NetThreadFileCommandParams.h"

namespace orv {

class NetThreadFileBased : public NetThread
{
public:
    NetThreadFileBased(std::unique_ptr<NetProtocolFileBased> protocol,
                       std::shared_ptr<wxEvtHandler> handler);
    ~NetThreadFileBased() override;

    void ExecuteCommand(NET_THREAD_COMMAND_PARAMS* command) override;
    NetProtocolFileBased* GetProtocol() const override;

    virtual bool ConnectStart(const wxString& startPath, const wxString& handlerName,
                              const wxString& operationId);
    virtual bool CloseStart(const wxString& handlerName, const wxString& operationId);
    virtual bool StatusStart(const wxString& handlerName, const wxString& operationId);
    virtual bool FolderDownloadStart(const wxString& remoteFolder, const wxString& localFolder,
                                     const wxString& handlerName, const wxString& operationId,
                                     const NET_USER_DATA& userData);
    virtual bool FolderUploadStart(const wxString& remoteFolder, const wxString& localFolder,
                                   const wxString& handlerName, const wxString& operationId);
    virtual bool FileDownloadStart(const wxString& remoteFolder, const wxString& name,
                                   const wxString& localPath, const wxString& handlerName,
                                   const wxString& operationId, const NET_USER_DATA& userData);
    // The answer carries the checksum as its one entry's checksum text.
    virtual bool FileRemoteCRCStart(const wxString& remoteFolder, const wxString& name,
                                    const wxString& handlerName, const wxString& operationId,
                                    int mode, int algorithm);
    virtual bool FileUploadStart(const wxString& remotePath, const wxString& localPath,
                                 const wxString& handlerName, const wxString& operationId,
                                 const NET_USER_DATA& userData);
    virtual bool FileDeleteStart(const wxString& remotePath, const wxString& handlerName,
                                 const wxString& operationId, const NET_USER_DATA& userData);
    virtual bool FileCreateStart(const wxString& name, const wxString& handlerName,
                                 const wxString& operationId);
    virtual bool FolderCreateStart(const wxString& name, const wxString& handlerName,
                                   const wxString& operationId);
    virtual bool RenameStart(const wxString& oldName, const wxString& newName,
                             const wxString& handlerName, const wxString& operationId,
                             const NET_USER_DATA& userData);
    // The two names inside folder, not in the connection's current folder.
    virtual bool RenameInFolderStart(const wxString& folder, const wxString& oldName,
                                     const wxString& newName, const wxString& handlerName,
                                     const wxString& operationId, const NET_USER_DATA& userData);
    // A rename the user agreed may replace the entry of the new name; folder as for
    // RenameInFolderStart, empty for the connection's current folder.
    virtual bool RenameReplacingStart(const wxString& folder, const wxString& oldName,
                                      const wxString& newName, const wxString& handlerName,
                                      const wxString& operationId, const NET_USER_DATA& userData);
    virtual bool ChangePermissionsStart(const wxString& remotePath,
                                        const NET_PERMISSIONS& permissions,
                                        const wxString& handlerName, const wxString& operationId);
    virtual bool ListStart(const wxString& folder, const wxString& subfolder,
                           const wxString& filter, const wxString& handlerName,
                           const wxString& operationId, bool useInitialFolder, int checksumMode,
                           int checksumAlgorithm, const NET_USER_DATA& userData);
    virtual bool LinkOpenStart(const wxString& remoteFolder, const wxString& linkName,
                               const wxString& localPath, bool onlyCheck,
                               const wxString& handlerName, const wxString& operationId);
    virtual bool BatchUploadStart(const wxString& remoteFolder, const wxString& localFolder,
                                  const FileItemList& items, const wxString& handlerName,
                                  const wxString& operationId, const NET_USER_DATA& userData);
    virtual bool BatchDownloadStart(const wxString& remoteFolder, const wxString& localFolder,
                                    const FileItemList& items, bool recursive,
                                    const wxString& handlerName, const wxString& operationId,
                                    const NET_USER_DATA& userData);
    virtual bool BatchDeleteStart(const wxString& remoteFolder, const FileItemList& items,
                                  bool recursive, const wxString& handlerName,
                                  const wxString& operationId, const NET_USER_DATA& userData);
    virtual bool CheckFeaturesStart(const wxString& handlerName, const wxString& operationId);

private:
    NET_THREAD_FILE_COMMAND_PARAMS* NewCommand(NetCommand code, const wxString& handlerName,
                                               const wxString& operationId) const;
    bool Queue(NET_THREAD_FILE_COMMAND_PARAMS* command);
    // folder empty: the connection's current folder.
    bool QueueRename(const wxString& folder, const wxString& oldName, const wxString& newName,
                     bool replace, const wxString& handlerName, const wxString& operationId,
                     const NET_USER_DATA& userData);
    void PostRequestShown(const NET_THREAD_FILE_COMMAND_PARAMS& command);
};

} // namespace orv
