#include "Net/protocols/NetProtocolFileBased.h"

#include "Net/events/NetEventData.h"
#include "Net/events/NetEventIds.h"
#include "Net/events/NetEvents.h"

namespace orv {

NetProtocolFileBased::NetProtocolFileBased(const AccountSettings& settings, wxEvtHandler* handler)
    : NetProtocol(settings, handler)
{
}

NetProtocolFileBased::~NetProtocolFileBased() = default;

bool NetProtocolFileBased::ConnectStart(const wxString&)
{
    return false;
}
bool NetProtocolFileBased::CloseStart()
{
    return false;
}
bool NetProtocolFileBased::StatusStart()
{
    return false;
}

AccountFTP* NetProtocolFileBased::GetAccount()
{
    return dynamic_cast<AccountFTP*>(NetProtocol::GetAccount());
}

bool NetProtocolFileBased::CheckFeaturesStart()
{
    return false;
}
bool NetProtocolFileBased::FolderDownloadStart(const wxString&, wxString)
{
    return false;
}
bool NetProtocolFileBased::FolderUploadStart(const wxString&, wxString)
{
    return false;
}
bool NetProtocolFileBased::FileDownloadStart(const wxString&, const wxString&, wxString,
                                             wxDateTime*)
{
    return false;
}
bool NetProtocolFileBased::FileDownloadStart(const wxString&, const wxString&, wxDateTime*)
{
    return false;
}
int NetProtocolFileBased::FileRemoteCRCStart(const wxString&, const wxString&, int, int)
{
    return 0;
}
int NetProtocolFileBased::FileRemoteCRCStart(const wxString&, int, int)
{
    return 0;
}
bool NetProtocolFileBased::FileUploadStart(const wxString&, const wxString&)
{
    return false;
}
bool NetProtocolFileBased::FileDeleteStart(const wxString&)
{
    return false;
}
bool NetProtocolFileBased::FileCreateStart(const wxString&)
{
    return false;
}
bool NetProtocolFileBased::FolderDeleteStart(const wxString&)
{
    return false;
}
bool NetProtocolFileBased::FolderCreateStart(const wxString&)
{
    return false;
}
bool NetProtocolFileBased::RenameStart(const wxString&, const wxString&)
{
    return false;
}
bool NetProtocolFileBased::RenameInFolderStart(const wxString&, const wxString&, const wxString&)
{
    return false;
}
bool NetProtocolFileBased::RenameReplacingStart(const wxString&, const wxString&, const wxString&)
{
    return false;
}
bool NetProtocolFileBased::ChangePermissionsStart(const wxString&, const NET_PERMISSIONS&)
{
    return false;
}
bool NetProtocolFileBased::ListStart(const wxString&, const wxString&, const wxString&, bool)
{
    return false;
}
bool NetProtocolFileBased::ListStart(const wxString&, const wxString&, bool)
{
    return false;
}
bool NetProtocolFileBased::ListCRCStart(const wxString&, int, int&)
{
    return false;
}
bool NetProtocolFileBased::LinkOpenStart(const wxString&, const wxString&, wxString, bool)
{
    return false;
}
bool NetProtocolFileBased::BatchUploadStart(const wxString&, const wxString&, std::list<FileItem>&)
{
    return false;
}
bool NetProtocolFileBased::BatchDownloadStart(const wxString&, const wxString&,
                                              std::list<FileItem>&, std::uint64_t, bool,
                                              const wxArrayString&, const wxArrayString&, int)
{
    return false;
}
bool NetProtocolFileBased::BatchDeleteStart(const wxString&, std::list<FileItem>&, bool)
{
    return false;
}

NetEventData* NetProtocolFileBased::NewProgressPayload()
{
    auto* payload = new NetEventData;
    payload->accountId = AccountId();
    payload->handlerName = GetHandlerName();
    payload->operationId = GetOperationId();
    payload->workerId = GetWorkerId();
    payload->command = commandCode_;
    payload->remoteInfo = remotePath_;
    payload->localInfo = localPath_;
    payload->itemName = itemName_;
    payload->url = ShownLocation();
    payload->aborted = WasAborted();
    return payload;
}

void NetProtocolFileBased::PostProgressBeginEvent()
{
    transferredBytes_ = 0;
    if (GetEventHandler())
        QueueCommandEvent(GetEventHandler(), orvEVT_NET_PROTOCOL_EVENT,
                          orvID_NET_PROTOCOL_PROGRESS_BEGIN, NewProgressPayload());
}

void NetProtocolFileBased::PostProgressEndEvent(bool success)
{
    if (!GetEventHandler())
        return;
    NetEventData* payload = NewProgressPayload();
    payload->success = success;
    payload->message = GetResultText();
    payload->doneBytes = transferredBytes_;
    QueueCommandEvent(GetEventHandler(), orvEVT_NET_PROTOCOL_EVENT, orvID_NET_PROTOCOL_PROGRESS_END,
                      payload);
}

void NetProtocolFileBased::AddNotice(const wxString& notice)
{
    if (notice_.empty())
        notice_ = notice;
    else if (!notice_.Contains(notice))
        notice_ += "\n" + notice;
}

} // namespace orv
