// The payload of a protocol event: the answer or progress of one remote request.
// The event that carries it owns it; a receiver forwarding it gives each handler a
// copy.
#pragma once

#include "Net/events/NetCommand.h"
#include "Net/events/NetUserData.h"
#include "Net/forms/FileItem.h"

#include <wx/arrstr.h>
#include <wx/clntdata.h>
#include <wx/string.h>

namespace orv {

class NetEventData : public wxClientData
{
public:
    NetEventData() = default;
    NetEventData(const NetEventData&) = default;
    NetEventData& operator=(const NetEventData&) = default;
    NetEventData(NetEventData&&) = default;
    NetEventData& operator=(NetEventData&&) = default;
    ~NetEventData() override = default;

    void Swap(NetEventData& other);

    wxString handlerName; // the routing key of the requesting window
    wxString accountId;
    wxString workerId;
    wxString operationId;
    int command = NetCommandNone;
    FileItemList items;
    wxString itemName;
    wxString remoteInfo; // progress: the remote path; answers: the last PWD reply
    wxString remotePath;
    wxString localInfo; // progress: the local path
    wxString localPath;
    wxString message;
    // What the user should hear although the request did its work, such as a server that
    // cannot keep the files' times.
    wxString notice;
    wxString url;
    FileItemType itemType = FileItemTypeFile; // a link's target kind once opened
    bool success = false;
    double totalBytes = 0;
    double doneBytes = 0;
    double bytesPerSecond = 0; // progress: of the transfer, or of its whole batch
    double batchDoneBytes = 0; // progress in a batch: all its transfers' bytes so far
    bool aborted = false;
    bool fromFileDialog = false;
    wxString errorText;
    wxString singleItemPath; // folder, separator and name of a one-entry request
    wxString singleItemRemotePath;
    int checksumMethod = 0;
    NET_USER_DATA userData;
    wxArrayString texts; // further lines, such as the server's features
    // A listing's answer: how many of its lines no grammar could read, entries the
    // folder may hold that items does not show.
    std::size_t unreadLines = 0;
};

} // namespace orv
