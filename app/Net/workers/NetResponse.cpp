/*
 * Gathers a command's outcome into one event payload, partly from the protocol object and partly
 * from the command record. It must run after the command and before the next one, because the
 * protocol object holds the state of the latest command only.
 */
#include "Net/workers/NetResponse.h"

#include "Net/forms/RemotePathEnds.h"
#include "Net/protocols/NetProtocolFileBased.h"
#include "Net/workers/NetAccountId.h"
#include "Net/workers/NetThreadFileCommandParams.h"

namespace orv {

namespace {

// A remote checksum answers with the one file it is about.
FileItemList ChecksumItems(const NetProtocolFileBased& protocol,
                           const NET_THREAD_FILE_COMMAND_PARAMS& command)
{
    // The checksum comes from the server's reply text, and the name and folder from the record,
    // since the listing plays no part in this command.
    FileItem item;
    item.name = command.name;
    item.remoteFolder = command.firstPath;
    item.checksum = protocol.GetReplyText();
    return FileItemList{item};
}

void SetSingleItem(NetEventData& response, const NET_THREAD_FILE_COMMAND_PARAMS& command)
{
    // Of the builders, only the batches fill items. With one item both single-item fields are set;
    // with none or several they keep their defaults, so a receiver cannot take one file of many
    // for the whole batch.
    if (command.items.size() != 1)
        return;
    const FileItem& item = command.items.front();
    response.singleItemPath = FixTrailingCharacter("/", command.secondPath) + item.name;
    response.singleItemRemotePath = item.remotePath;
}

} // namespace

std::unique_ptr<NetEventData> MakeResponse(NetProtocolFileBased& protocol,
                                           const NET_THREAD_FILE_COMMAND_PARAMS& command,
                                           bool success)
{
    auto response = std::make_unique<NetEventData>();
    response->success = success;
    response->accountId = NetAccountId(protocol);
    response->handlerName = protocol.GetHandlerName();
    response->operationId = protocol.GetOperationId();
    response->workerId = protocol.GetWorkerId();
    response->command = command.code;
    response->items = command.code == NetCommandFileRemoteCRC ? ChecksumItems(protocol, command)
                                                              : protocol.GetListing();
    response->remoteInfo = protocol.GetCurrentRemoteFolder();
    response->remotePath = protocol.GetRemotePath();
    response->localPath = protocol.GetLocalPath();
    response->itemName = protocol.GetItemName();
    response->url = protocol.GetURL();
    response->message = protocol.GetResultText();
    response->notice = protocol.TakeNotice();
    response->itemType = protocol.GetLinkTypeFound();
    response->aborted = protocol.WasAborted();
    // Read from the record and not from the protocol, because the operation may have replaced the
    // requested algorithm there.
    response->checksumMethod = command.checksumValue;
    response->userData = command.userData;
    response->texts = protocol.GetFeatures();
    // The answers that carry a listing: a connection's first, a folder's, a link's.
    if (command.code == NetCommandList || command.code == NetCommandConnect ||
        command.code == NetCommandLinkOpen)
        response->unreadLines = protocol.GetUnreadLines();
    SetSingleItem(*response, command);
    return response;
}

} // namespace orv
