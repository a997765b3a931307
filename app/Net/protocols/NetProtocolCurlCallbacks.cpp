// libcurl's callbacks: data to and from the local file, progress and abort, the
// protocol log, the replies the queries read, and the SSH host-key check.
#include "Net/protocols/NetProtocolCurl.h"

#include "Net/events/LoggingEventData.h"
#include "Net/events/NetEventData.h"
#include "Net/events/NetEventIds.h"
#include "Net/events/NetEvents.h"
#include "Net/protocols/KnownHosts.h"
#include "Net/protocols/ProtocolLog.h"
#include "Net/protocols/ProtocolPrompts.h"
#include "Net/protocols/SshHostKey.h"
#include "Net/protocols/Utf8Text.h"

#include <wx/intl.h>

namespace orv {
namespace {

// libcurl hands back the pointer it was registered with as a plain void*. The cast is unchecked,
// so what was registered must be a NetProtocolCurl* itself and the object must outlive the
// transfer.
NetProtocolCurl& Self(void* object)
{
    return *static_cast<NetProtocolCurl*>(object);
}

// The kinds without a case of their own, libcurl's own remarks among them, become plain text. TLS
// records would land there too, but LoggingFunction returns before it asks for their kind.
int LogKind(curl_infotype kind)
{
    switch (kind) {
    case CURLINFO_HEADER_IN:
        return orvID_NET_LOGGING_HEADER_IN;
    case CURLINFO_HEADER_OUT:
        return orvID_NET_LOGGING_HEADER_OUT;
    case CURLINFO_DATA_IN:
        return orvID_NET_LOGGING_DATA_IN;
    case CURLINFO_DATA_OUT:
        return orvID_NET_LOGGING_DATA_OUT;
    default:
        return orvID_NET_LOGGING_TEXT;
    }
}

// libcurl gives a key either as raw bytes with their length, or with a length of 0 as
// zero-terminated Base64. Both end up as raw bytes here, so HostKeyVerdict compares and stores one
// form only.
std::string FoundKeyBlob(const curl_khkey* found)
{
    if (found->len > 0)
        return std::string(found->key, found->len);
    std::string blob;
    Base64Decode(found->key, blob);
    return blob;
}

} // namespace

// libcurl passes a block as size times count. The static functions multiply the two, so the
// members work with one byte count and return one.
size_t NetProtocolCurl::StaticHeaderFunction(char* data, size_t size, size_t count, void* object)
{
    return Self(object).HeaderFunction(data, size * count);
}

int NetProtocolCurl::StaticProgressFunction(void* object, curl_off_t downloadTotal,
                                            curl_off_t downloadNow, curl_off_t uploadTotal,
                                            curl_off_t uploadNow)
{
    return Self(object).ProgressFunction(double(downloadTotal), double(downloadNow),
                                         double(uploadTotal), double(uploadNow));
}

size_t NetProtocolCurl::StaticReadFunction(char* buffer, size_t size, size_t count, void* object)
{
    return Self(object).ReadFunction(buffer, size * count);
}

size_t NetProtocolCurl::StaticWriteFunction(char* data, size_t size, size_t count, void* object)
{
    return Self(object).WriteFunction(data, size * count);
}

int NetProtocolCurl::StaticLoggingFunction(CURL*, curl_infotype kind, char* data, size_t length,
                                           void* object)
{
    Self(object).LoggingFunction(kind, data, length);
    return 0;
}

// The match libcurl worked out itself is ignored: HostKeyVerdict alone decides. CURLKHSTAT_FINE
// goes on without libcurl writing the key to a file, which HostKeyVerdict does through KnownHosts;
// CURLKHSTAT_REJECT ends the connection.
int NetProtocolCurl::StaticSSHKeyFunction(CURL*, const curl_khkey*, const curl_khkey* found,
                                          curl_khmatch, void* object)
{
    return Self(object).HostKeyVerdict(FoundKeyBlob(found)) ? CURLKHSTAT_FINE : CURLKHSTAT_REJECT;
}

// The full length is returned whatever the line held, because libcurl takes any other count as an
// error and ends the transfer.
size_t NetProtocolCurl::HeaderFunction(const char* data, size_t length)
{
    const wxString line = DecodeServerText(data, length);
    PostLog(orvID_NET_LOGGING_TEXT, MaskedLogText(line));
    TakeReplyLine(line);
    return length;
}

// The unmasked line: a folder or file name holding "PASS" is still a name.
void NetProtocolCurl::TakeReplyLine(const wxString& line)
{
    // LoggingFunction sets capture_ when a command goes out, so a line is read by what was last
    // asked. The branches exclude each other and their order counts: with keep set, no other field
    // is filled.
    if (capture_.keep) {
        // A reply's last line has a blank after its code.
        if (line.length() >= 4 && line[3] == ' ')
            keepReplies_.push_back(line);
    } else if (capture_.checksum)
        replyText_ = line;
    else if (capture_.pwd) {
        const wxString folder = ReplyValue(line);
        // A connection logged in anew stays in the folder it was asked to be in.
        const bool wanted = !capture_.loginPwd || remoteFolder_.empty();
        // The login folder is noted even when remoteFolder_ stays as it is. With remoteFolder_ at
        // "/a" and a login reply of "/home", loginFolder_ becomes "/home" and remoteFolder_
        // remains "/a".
        if (capture_.loginPwd && line.length() >= 4 && folder.StartsWith("/"))
            loginFolder_ = folder;
        // An empty value or the text "(nil)" is no folder, and taking it would replace a usable
        // remoteFolder_.
        if (wanted && line.length() >= 4 && !folder.empty() && folder != "(nil)")
            remoteFolder_ = folder;
    } else if (capture_.size) {
        // Our own query runs first; libcurl's own SIZE of the address's file may follow.
        if (line.StartsWith("213 ") && sizeReply_.empty())
            sizeReply_ = ReplyValue(line);
    } else if (capture_.mdtm) {
        if (line.StartsWith("213 ") && dateReply_.empty())
            dateReply_ = ReplyValue(line);
    } else if (capture_.feat)
        featReply_ += line;
}

// A result other than 0 makes libcurl end the transfer. While ignoreAbort_ is set, a requested
// stop is held back and the transfer runs on.
int NetProtocolCurl::ProgressFunction(double downloadTotal, double downloadNow, double uploadTotal,
                                      double uploadNow)
{
    const int stop = IsAbortRequested() && !ignoreAbort_ ? 1 : 0;
    if (stop)
        MarkAborted();
    double amount = 0, total = 0;
    // The command decides which direction counts. A checksum counts as a download, since its file
    // is fetched; other commands post no progress but can still be stopped through the returned
    // value.
    switch (commandCode_) {
    case NetCommandFileDownload:
    case NetCommandFileRemoteCRC:
        amount = downloadNow, total = downloadTotal;
        break;
    case NetCommandFileUpload:
        amount = uploadNow, total = uploadTotal;
        break;
    default:
        return stop;
    }
    return ReportProgress(amount, total, stop);
}

// Takes the count of the current item, not of the batch, and hands stop back unchanged so that
// ProgressFunction can return it to libcurl.
int NetProtocolCurl::ReportProgress(double amount, double total, int stop)
{
    transferBytes_ = amount;
    // The rate is fed a count that goes on across a batch's items: with 1000 bytes from earlier
    // items and 200 of this one it gets 1200. This comes before the early return, so calls that
    // post no event are still measured.
    rate_.Add(batchBytes_ + amount, TransferRate::Clock::now());
    if (!GetEventHandler() || !progress_.ShouldPost(amount, total))
        return stop;
    NetEventData* payload = NewProgressPayload();
    payload->totalBytes = total;
    payload->doneBytes = amount;
    payload->bytesPerSecond = rate_.BytesPerSecond();
    payload->batchDoneBytes = inBatch_ ? batchBytes_ + amount : 0;
    payload->success = !stop;
    QueueCommandEvent(GetEventHandler(), orvEVT_NET_PROTOCOL_EVENT, orvID_NET_PROTOCOL_PROGRESS,
                      payload);
    return stop;
}

// At the end of the file 0 is returned, which libcurl takes as the end of the upload. A read error
// must therefore give the abort code, or a file cut short would pass for a complete one.
size_t NetProtocolCurl::ReadFunction(char* buffer, size_t length)
{
    const ssize_t read = localFile_.Read(buffer, length);
    return read == wxInvalidOffset ? CURL_READFUNC_ABORT : size_t(read);
}

// Sends received bytes where the running command needs them: a listing to ListEnd, a download to
// its file, a checksum to its digest. A download can have a digest as well.
size_t NetProtocolCurl::WriteFunction(const char* data, size_t length)
{
    if (commandCode_ == NetCommandList) {
        ListEnd(data, length);
        return length;
    }
    // Bytes nobody asked for are reported as taken, so libcurl carries on instead of failing the
    // command.
    if ((!download_ && !digest_) ||
        (commandCode_ != NetCommandFileDownload && commandCode_ != NetCommandFileRemoteCRC))
        return length;
    // A count smaller than the one given tells libcurl that writing failed, and it ends the
    // transfer.
    if (download_ && !download_->Write(data, length))
        return 0;
    // Raised before the digest is told, because Written gets the end of what is in the file: 4096
    // bytes before and 1000 now give 5096.
    downloaded_ += curl_off_t(length);
    // Read back from the file on the digest's thread: this one only receives.
    if (digest_ && download_)
        digest_->Written(download_->Descriptor(), std::uint64_t(downloaded_));
    else if (digest_)
        digest_->Update(data, length);
    return length;
}

void NetProtocolCurl::LoggingFunction(curl_infotype kind, const char* data, size_t length)
{
    // The command is seen here before its reply reaches TakeReplyLine, so capture_ is ready in
    // time. The earlier value goes in too, as one input to the new one.
    if (kind == CURLINFO_HEADER_OUT)
        capture_ = ReplyCapture::ForCommand(data, length, capture_);
    const bool dataKind = kind == CURLINFO_DATA_IN || kind == CURLINFO_DATA_OUT;
    const bool tlsKind = kind == CURLINFO_SSL_DATA_IN || kind == CURLINFO_SSL_DATA_OUT;
    // Listings are logged; file contents and TLS records never are.
    const bool logged = dataKind  ? commandCode_ == NetCommandList
                        : tlsKind ? false
                                  : kind == CURLINFO_HEADER_OUT || IsSftp();
    // Outside SFTP, incoming reply lines stop here, because HeaderFunction has already logged
    // them; logging them again would show each twice.
    if (!logged)
        return;
    // libcurl's chunks need not end where a line ends, so logCarry_ lives on between calls.
    // Masking works on what TakeCompleteLines returns, not on the raw chunk.
    const wxString text = TakeCompleteLines(DecodeServerText(data, length), logCarry_);
    PostLog(LogKind(kind), MaskedLogText(text) + logText_);
    logText_.clear();
}

// Without a handler the text is dropped. wxQueueEvent takes over the event and delivers it later,
// so the event and its data live on the heap and must not be touched after that call.
void NetProtocolCurl::PostLog(int kind, const wxString& text)
{
    wxEvtHandler* handler = GetEventHandler();
    if (!handler)
        return;
    auto* event = new orvCommandEvent(orvEVT_NET_LOGGING_EVENT, kind);
    event->SetClientObject(new LoggingEventData(text, kind, GetHandlerName()));
    event->OwnClientObject();
    event->SetString(GetHandlerName());
    wxQueueEvent(handler, event);
}

// Runs inside libcurl's callback, so the connection waits for the answer. Each path that returns
// false first puts its reason in hostKeyRefusal_; a new refusal must do the same.
bool NetProtocolCurl::HostKeyVerdict(const std::string& blob)
{
    // Accepted once by the person in this session: not asked again when the file
    // could not keep it.
    if (!acceptedHostKey_.empty() && blob == acceptedHostKey_)
        return true;
    const wxString host = Ftp().GetHostName();
    const int port = ServerPort();
    const wxString name = wxString::FromUTF8(KnownHosts::EntryName(Utf8Bytes(host), port));
    const wxString fingerprint = wxString::FromUTF8(SshSha256Fingerprint(blob));
    // With no file to compare with, a changed key could not be told from a new one, so the person
    // is not asked at all.
    if (connection_.knownHostsFile.empty()) {
        hostKeyRefusal_ =
            wxString::Format(_("The host key of %s (%s) cannot be checked: no known-hosts file."),
                             name, fingerprint);
        return false;
    }
    const KnownHosts hosts(Utf8Bytes(connection_.knownHostsFile));
    const KnownHosts::Answer answer = hosts.Check(Utf8Bytes(host), port, blob);
    switch (answer.verdict) {
    case KnownHosts::Verdict::Known:
        return true;
    case KnownHosts::Verdict::Revoked:
        hostKeyRefusal_ =
            wxString::Format(_("The host key of %s (%s) has been revoked."), name, fingerprint);
        return false;
    // A changed key is refused without a question, as is a revoked one. Only Unknown leaves the
    // switch and reaches the prompt below.
    case KnownHosts::Verdict::Changed:
        hostKeyRefusal_ = wxString::Format(
            _("The host key of %s has changed: it was %s and is now %s. The connection was "
              "refused; "
              "if the server's key was replaced on purpose, remove its old entry from %s."),
            name, wxString::FromUTF8(answer.storedFingerprint), fingerprint,
            connection_.knownHostsFile);
        return false;
    case KnownHosts::Verdict::Unknown:
        break;
    }
    HostKeyQuestion question;
    question.host = host;
    question.port = port;
    question.keyType = wxString::FromUTF8(SshKeyType(blob));
    question.fingerprint = fingerprint;
    // Without prompts_ there is nobody to ask, and that counts as a no.
    if (!prompts_ || !prompts_->ConfirmNewHostKey(question)) {
        hostKeyRefusal_ = wxString::Format(
            _("The host key of %s (%s) is not known and was not accepted."), name, fingerprint);
        return false;
    }
    std::string error;
    // Failing to store the key is logged but does not refuse it: acceptedHostKey_ below still lets
    // the same key through on later connections of this object.
    if (!hosts.Add(Utf8Bytes(host), port, blob, &error))
        AddToLog(wxString::Format(_("The host key of %s could not be kept: %s"), name,
                                  wxString::FromUTF8(error)));
    acceptedHostKey_ = blob;
    hostKeyAcceptedNow_ = true;
    return true;
}

} // namespace orv
