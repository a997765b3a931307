/*
 * Turns requests into queued records and, on the worker thread, runs them and posts their answers.
 * A Start method fills a record made by NewCommand, and Queue passes it on together with its
 * ownership. Later the loop of NetThread calls ExecuteCommand, which looks up the operation by
 * code, runs it on the protocol object and posts what MakeResponse collects. The builders touch
 * the protocol only in PostRequestShown, under the lock. The record's path and text fields change
 * meaning with the code, so a builder and the operation for its code must agree on them.
 */
#include "Net/workers/NetThreadFileBased.h"

#include "Net/accounts/Account.h"
#include "Net/events/NetEventIds.h"
#include "Net/events/NetEvents.h"
#include "Net/forms/RemotePathBuilder.h"
#include "Net/protocols/NetProtocolCurl.h"
#include "Net/workers/NetAccountId.h"
#include "Net/workers/NetCmdToNetId.h"
#include "Net/workers/NetCommandDispatch.h"
#include "Net/workers/NetResponse.h"

#include <wx/intl.h>

#include <exception>

namespace orv {

namespace {

// The operation's success; a failure that escapes the protocol becomes its message.
bool RunOperation(const NetFileCommand& kind, NetProtocolFileBased& protocol,
                  NET_THREAD_FILE_COMMAND_PARAMS& command, wxString& failure)
{
    // An exception that got past here would skip the answer and leave the busy flag set, so all of
    // them end as a failed operation with a message.
    try {
        return kind.run(protocol, command);
    } catch (const std::exception& error) {
        failure = wxString::FromUTF8(error.what());
    } catch (...) {
        failure = _("The remote operation failed.");
    }
    // what() may be empty, and FromUTF8 gives an empty string for bytes that are not valid UTF-8.
    // ExecuteCommand takes an empty failure as "no message of its own", so a general text steps
    // in.
    if (failure.empty())
        failure = _("The remote operation failed.");
    return false;
}

// The remote file's URL on the account's server.
wxString RequestUrl(NetProtocolFileBased& protocol, const NET_THREAD_FILE_COMMAND_PARAMS& command)
{
    // The cast gives null both for a missing account and for one of another type; the URL then
    // stays empty and the event is posted without it.
    const auto* account = dynamic_cast<const Account*>(protocol.GetAccount());
    if (!account)
        return wxString();
    // The server type decides how folder and name are joined, so the parts are not simply
    // concatenated here.
    const wxString path =
        BuildPathFromParts(account->GetServerType(), command.firstPath, command.name, false);
    return protocol.BuildURL(account->GetHostName(), account->GetPort(), path, false);
}

} // namespace

NetThreadFileBased::NetThreadFileBased(std::unique_ptr<NetProtocolFileBased> protocol,
                                       std::shared_ptr<wxEvtHandler> handler)
    : NetThread(std::move(protocol), std::move(handler))
{
    // A virtual call in a constructor reaches this class's own GetProtocol, which is the one
    // wanted. Only curl-based protocols ask questions through the prompts. The pointer stays good
    // because the thread's body destroys the protocol before the worker and its prompts go.
    if (auto* curl = dynamic_cast<NetProtocolCurl*>(GetProtocol()))
        curl->SetPrompts(&GetPrompts());
}

NetThreadFileBased::~NetThreadFileBased() = default;

NetProtocolFileBased* NetThreadFileBased::GetProtocol() const
{
    // The constructor accepts only a NetProtocolFileBased, so the static cast holds; a null
    // pointer stays null after the body has ended.
    return static_cast<NetProtocolFileBased*>(NetThread::GetProtocol());
}

void NetThreadFileBased::ExecuteCommand(NET_THREAD_COMMAND_PARAMS* command)
{
    // Used without the lock for the whole command: only this thread clears the pointer, and it
    // does so after the loop.
    NetProtocolFileBased* protocol = GetProtocol();
    if (!command || !protocol)
        return;
    // A record without the file fields runs nothing but is still answered, so its
    // requester does not wait for ever.
    NET_THREAD_FILE_COMMAND_PARAMS plain;
    // The cast fails for a record of the plain base type. Its base fields are then copied into the
    // local record, so the answer still carries the requester, the operation and the code.
    auto* file = dynamic_cast<NET_THREAD_FILE_COMMAND_PARAMS*>(command);
    if (!file)
        static_cast<NET_THREAD_COMMAND_PARAMS&>(plain) = *command;
    // Stays null for a plain record even if its code has an operation, because that operation
    // would find its file fields empty.
    const NetFileCommand* kind = file ? FindFileCommand(file->code) : nullptr;
    if (!file)
        file = &plain;
    bool success = false;
    wxString failure;
    if (kind) {
        // Set before the run, so other threads see the flag while the transfer goes on;
        // RunDispatched clears it afterwards.
        if (kind->longCommand)
            SetExecutingLongCommand();
        success = RunOperation(*kind, *protocol, *file, failure);
    } else {
        failure = wxString::Format(_("Unknown remote command %d."), file->code);
    }
    std::unique_ptr<NetEventData> response = MakeResponse(*protocol, *file, success);
    // Only an exception or an unknown code sets failure. An operation that simply returns false
    // keeps the protocol's own result text as the message.
    if (!failure.empty())
        response->message = failure;
    // A connection answers with its first listing, so it goes out under the same id as a folder's
    // listing. The command field still tells the two apart.
    const int id =
        file->code == NetCommandConnect ? orvID_NET_PROTOCOL_LIST : NetCmdToNetId(file->code);
    QueueCommandEvent(GetEventHandler(), orvEVT_NET_PROTOCOL_EVENT, id, response.release());
}

// Fills what each record needs for its answer to find the way back. The caller owns the record
// until it is passed to Queue.
NET_THREAD_FILE_COMMAND_PARAMS* NetThreadFileBased::NewCommand(NetCommand code,
                                                               const wxString& handlerName,
                                                               const wxString& operationId) const
{
    auto* command = new NET_THREAD_FILE_COMMAND_PARAMS;
    command->code = code;
    command->handlerName = handlerName;
    command->operationId = operationId;
    command->workerId = GetUUID();
    return command;
}

bool NetThreadFileBased::Queue(NET_THREAD_FILE_COMMAND_PARAMS* command)
{
    // From here on the worker may already have run and freed the record, so neither this method
    // nor a builder may read it again.
    PushCommand(command);
    // True means queued, not done; the outcome arrives later as an event.
    return true;
}

// Runs on the caller's thread and tells the requester which URL is about to be used. The record
// must not be queued yet, since it is read here without owning it.
void NetThreadFileBased::PostRequestShown(const NET_THREAD_FILE_COMMAND_PARAMS& command)
{
    auto* shown = new NetEventData;
    {
        // The lock keeps the protocol object alive and its account unchanged while both are read,
        // and it is released before the event is posted. If the body has already ended, the event
        // still goes out, with an empty account id and URL.
        std::lock_guard<std::recursive_mutex> lock(GetCriticalSection());
        if (NetProtocolFileBased* protocol = GetProtocol()) {
            shown->accountId = NetAccountId(*protocol);
            shown->url = RequestUrl(*protocol, command);
        }
    }
    shown->handlerName = command.handlerName;
    shown->operationId = command.operationId;
    shown->workerId = command.workerId;
    shown->command = command.code;
    shown->itemName = command.name;
    QueueCommandEvent(GetEventHandler(), orvEVT_NET_PROTOCOL_EVENT,
                      orvID_NET_PROTOCOL_PROGRESS_BEGIN, shown);
}

bool NetThreadFileBased::CheckFeaturesStart(const wxString& handlerName,
                                            const wxString& operationId)
{
    return Queue(NewCommand(NetCommandCheckFeatures, handlerName, operationId));
}

bool NetThreadFileBased::ConnectStart(const wxString& startPath, const wxString& handlerName,
                                      const wxString& operationId)
{
    auto* command = NewCommand(NetCommandConnect, handlerName, operationId);
    // The start path travels in extraText, the field in which ListStart carries its filter;
    // firstPath stays empty.
    command->extraText = startPath;
    return Queue(command);
}

bool NetThreadFileBased::CloseStart(const wxString& handlerName, const wxString& operationId)
{
    // Closes through the queue like any other command, so earlier commands finish first. The
    // worker goes on afterwards; only Stop ends it.
    return Queue(NewCommand(NetCommandClose, handlerName, operationId));
}

bool NetThreadFileBased::StatusStart(const wxString& handlerName, const wxString& operationId)
{
    return Queue(NewCommand(NetCommandStatus, handlerName, operationId));
}

bool NetThreadFileBased::FolderDownloadStart(const wxString& remoteFolder,
                                             const wxString& localFolder,
                                             const wxString& handlerName,
                                             const wxString& operationId,
                                             const NET_USER_DATA& userData)
{
    auto* command = NewCommand(NetCommandFolderDownload, handlerName, operationId);
    // The remote side is in firstPath and the local side in secondPath, whichever way the data
    // flows. The folder upload fills them the same way, so only the code gives the direction.
    command->firstPath = remoteFolder;
    command->secondPath = localFolder;
    command->userData = userData;
    return Queue(command);
}

bool NetThreadFileBased::FolderUploadStart(const wxString& remoteFolder,
                                           const wxString& localFolder, const wxString& handlerName,
                                           const wxString& operationId)
{
    auto* command = NewCommand(NetCommandFolderUpload, handlerName, operationId);
    command->firstPath = remoteFolder;
    command->secondPath = localFolder;
    return Queue(command);
}

bool NetThreadFileBased::FileDownloadStart(const wxString& remoteFolder, const wxString& name,
                                           const wxString& localPath, const wxString& handlerName,
                                           const wxString& operationId,
                                           const NET_USER_DATA& userData)
{
    auto* command = NewCommand(NetCommandFileDownload, handlerName, operationId);
    // Folder and name stay apart because RequestUrl joins them by server type. For folder /pub and
    // name a.txt, firstPath is /pub and name is a.txt.
    command->firstPath = remoteFolder;
    command->name = name;
    command->secondPath = localPath;
    command->userData = userData;
    // Shown before it is queued, so the answer never arrives ahead of it.
    PostRequestShown(*command);
    return Queue(command);
}

bool NetThreadFileBased::FileRemoteCRCStart(const wxString& remoteFolder, const wxString& name,
                                            const wxString& handlerName,
                                            const wxString& operationId, int mode, int algorithm)
{
    auto* command = NewCommand(NetCommandFileRemoteCRC, handlerName, operationId);
    command->firstPath = remoteFolder;
    command->name = name;
    command->checksumMode = mode;
    // This is the requested algorithm. The operation may replace it in the record, and the answer
    // reports the value found there after the run.
    command->checksumValue = algorithm;
    // Shown before it is queued, so the answer never arrives ahead of it.
    PostRequestShown(*command);
    return Queue(command);
}

bool NetThreadFileBased::FileUploadStart(const wxString& remotePath, const wxString& localPath,
                                         const wxString& handlerName, const wxString& operationId,
                                         const NET_USER_DATA& userData)
{
    auto* command = NewCommand(NetCommandFileUpload, handlerName, operationId);
    // Unlike a download, this takes the whole remote path in firstPath and leaves name empty. An
    // operation that expected a folder there would misread it.
    command->firstPath = remotePath;
    command->secondPath = localPath;
    command->userData = userData;
    return Queue(command);
}

bool NetThreadFileBased::FileDeleteStart(const wxString& remotePath, const wxString& handlerName,
                                         const wxString& operationId, const NET_USER_DATA& userData)
{
    auto* command = NewCommand(NetCommandFileDelete, handlerName, operationId);
    // The whole remote path again, with name left empty; a delete has no local side, so secondPath
    // stays empty too.
    command->firstPath = remotePath;
    command->userData = userData;
    return Queue(command);
}

bool NetThreadFileBased::FileCreateStart(const wxString& name, const wxString& handlerName,
                                         const wxString& operationId)
{
    auto* command = NewCommand(NetCommandFileCreate, handlerName, operationId);
    // The name goes into firstPath and not into the record's name field; FolderCreateStart does
    // the same.
    command->firstPath = name;
    return Queue(command);
}

bool NetThreadFileBased::FolderCreateStart(const wxString& name, const wxString& handlerName,
                                           const wxString& operationId)
{
    auto* command = NewCommand(NetCommandFolderCreate, handlerName, operationId);
    command->firstPath = name;
    return Queue(command);
}

bool NetThreadFileBased::RenameStart(const wxString& oldName, const wxString& newName,
                                     const wxString& handlerName, const wxString& operationId,
                                     const NET_USER_DATA& userData)
{
    // The empty folder means that none was given, so the two names have to be enough for the
    // operation to find the file.
    return QueueRename(wxString(), oldName, newName, false, handlerName, operationId, userData);
}

bool NetThreadFileBased::RenameInFolderStart(const wxString& folder, const wxString& oldName,
                                             const wxString& newName, const wxString& handlerName,
                                             const wxString& operationId,
                                             const NET_USER_DATA& userData)
{
    return QueueRename(folder, oldName, newName, false, handlerName, operationId, userData);
}

bool NetThreadFileBased::RenameReplacingStart(const wxString& folder, const wxString& oldName,
                                              const wxString& newName, const wxString& handlerName,
                                              const wxString& operationId,
                                              const NET_USER_DATA& userData)
{
    // Differs from RenameInFolderStart only in the replace flag, which lets the operation tell a
    // wanted overwrite from a plain rename.
    return QueueRename(folder, oldName, newName, true, handlerName, operationId, userData);
}

// The three rename requests meet here, so a new field of the rename record has to be set in one
// place only.
bool NetThreadFileBased::QueueRename(const wxString& folder, const wxString& oldName,
                                     const wxString& newName, bool replace,
                                     const wxString& handlerName, const wxString& operationId,
                                     const NET_USER_DATA& userData)
{
    auto* command = NewCommand(NetCommandRename, handlerName, operationId);
    command->firstPath = folder;
    command->oldName = oldName;
    command->newName = newName;
    command->replace = replace;
    command->userData = userData;
    return Queue(command);
}

bool NetThreadFileBased::ChangePermissionsStart(const wxString& remotePath,
                                                const NET_PERMISSIONS& permissions,
                                                const wxString& handlerName,
                                                const wxString& operationId)
{
    auto* command = NewCommand(NetCommandChangePermissions, handlerName, operationId);
    command->firstPath = remotePath;
    // Copied into the record, so the caller's object may go before the worker runs the command.
    command->permissions = permissions;
    return Queue(command);
}

bool NetThreadFileBased::ListStart(const wxString& folder, const wxString& subfolder,
                                   const wxString& filter, const wxString& handlerName,
                                   const wxString& operationId, bool useInitialFolder,
                                   int checksumMode, int checksumAlgorithm,
                                   const NET_USER_DATA& userData)
{
    auto* command = NewCommand(NetCommandList, handlerName, operationId);
    // The folder to list is given in two parts, firstPath and the subfolder in name, while the
    // filter travels in extraText. Swapping them would still compile, as all three are plain
    // strings.
    command->firstPath = folder;
    command->name = subfolder;
    command->extraText = filter;
    command->listInitial = useInitialFolder;
    command->checksumMode = checksumMode;
    command->checksumValue = checksumAlgorithm;
    command->userData = userData;
    return Queue(command);
}

bool NetThreadFileBased::LinkOpenStart(const wxString& remoteFolder, const wxString& linkName,
                                       const wxString& localPath, bool onlyCheck,
                                       const wxString& handlerName, const wxString& operationId)
{
    auto* command = NewCommand(NetCommandLinkOpen, handlerName, operationId);
    command->firstPath = remoteFolder;
    command->name = linkName;
    command->secondPath = localPath;
    // Tells the operation to find out only what the link points to; the type found comes back in
    // the answer's itemType.
    command->linkOnly = onlyCheck;
    return Queue(command);
}

bool NetThreadFileBased::BatchUploadStart(const wxString& remoteFolder, const wxString& localFolder,
                                          const FileItemList& items, const wxString& handlerName,
                                          const wxString& operationId,
                                          const NET_USER_DATA& userData)
{
    auto* command = NewCommand(NetCommandBatchUpload, handlerName, operationId);
    command->firstPath = remoteFolder;
    command->secondPath = localFolder;
    // The list is copied, so the caller may change its own while the batch waits. If it holds
    // exactly one item, the answer also names that item's path, built from secondPath.
    command->items = items;
    command->userData = userData;
    return Queue(command);
}

bool NetThreadFileBased::BatchDownloadStart(const wxString& remoteFolder,
                                            const wxString& localFolder, const FileItemList& items,
                                            bool recursive, const wxString& handlerName,
                                            const wxString& operationId,
                                            const NET_USER_DATA& userData)
{
    auto* command = NewCommand(NetCommandBatchDownload, handlerName, operationId);
    command->firstPath = remoteFolder;
    command->secondPath = localFolder;
    command->items = items;
    // Batch downloads and deletes carry this flag; BatchUploadStart has no such parameter and
    // leaves the record's default.
    command->recursive = recursive;
    command->userData = userData;
    return Queue(command);
}

bool NetThreadFileBased::BatchDeleteStart(const wxString& remoteFolder, const FileItemList& items,
                                          bool recursive, const wxString& handlerName,
                                          const wxString& operationId,
                                          const NET_USER_DATA& userData)
{
    auto* command = NewCommand(NetCommandBatchDelete, handlerName, operationId);
    // The items are remote and nothing local is involved, so secondPath stays empty.
    command->firstPath = remoteFolder;
    command->items = items;
    command->recursive = recursive;
    command->userData = userData;
    return Queue(command);
}

} // namespace orv
