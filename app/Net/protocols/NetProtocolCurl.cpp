#include "Net/protocols/NetProtocolCurl.h"

#include "Net/forms/ProtocolDefaults.h"
#include "Net/protocols/FtpUrlFolder.h"
#include "Net/protocols/Utf8Text.h"

#include <wx/intl.h>
#include <wx/tokenzr.h>

namespace orv {

NetProtocolCurl::NetProtocolCurl(const AccountSettings& settings, wxEvtHandler* handler)
    : NetProtocolFileBased(settings, handler)
{
}

NetProtocolCurl::~NetProtocolCurl()
{
    CloseStart();
}

void NetProtocolCurl::SetConnectionSettings(const NetConnectionSettings& settings)
{
    connection_ = settings;
}

void NetProtocolCurl::SetConnectionSource(NetConnectionSource source)
{
    connectionSource_ = std::move(source);
}

bool NetProtocolCurl::IsSftp() const
{
    return Ftp().GetProtocol() == ProtocolTypeSFTP;
}

int NetProtocolCurl::ServerPort() const
{
    const int port = Ftp().GetPort();
    return port > 0 ? port : wxAtoi(GetProtocolPort(Ftp().GetProtocol()));
}

bool NetProtocolCurl::CloseStart()
{
    // The pipeline speaks over the session's channel, so it goes first.
    pipeline_.reset();
    ssh_.reset();
    noPipeline_.clear();
    sshLogin_.WipeSecrets();
    // The connections go first: closing them calls back into the runner.
    if (runner_)
        runner_->Reset();
    if (handle_)
        curl_->easy_cleanup(handle_);
    handle_ = nullptr;
    performedFolder_.clear();
    return true;
}

CURLcode NetProtocolCurl::Perform()
{
    // Only a protected data connection has a handshake of its own to wait for.
    const bool dataTls = !IsSftp() && Ftp().GetProtocol() != ProtocolTypeFTP &&
                         Ftp().GetProtocol() != ProtocolTypeFTPSControlOnly;
    if (IsSftp())
        return runner_->Run(handle_, dataTls);
    return PerformInFolder(dataTls);
}

// libcurl skips the CWD when a request's folder is the one its connection last went
// into. That folder may have been removed and made anew since, and the server still
// works in the removed one: uploads would vanish and listings come back empty. So each
// request enters its folder afresh, ahead of its own commands; the steps of one batch
// go on where its first went. Into another folder libcurl goes only after the quoted
// commands, which would act where the last request left the server.
CURLcode NetProtocolCurl::PerformInFolder(bool dataTls)
{
    const std::string folder = FtpUrlFolder(Utf8Bytes(url_));
    const bool reenter = folder == performedFolder_
                             ? commandCode_ == NetCommandNone || !folderChecked_
                             : commandsInFolder_;
    performedFolder_ = folder;
    folderChecked_ = true;
    const char* entry = nullptr;
    curl_->easy_getinfo(handle_, CURLINFO_FTP_ENTRY_PATH, &entry);
    const std::vector<std::string> enter =
        reenter ? FtpEnterFolderCommands(folder, entry ? entry : "") : std::vector<std::string>();
    if (enter.empty())
        return runner_->Run(handle_, dataTls);
    curl_slist* list = nullptr;
    for (const std::string& command : enter)
        list = curl_->slist_append(list, command.c_str());
    for (const curl_slist* item = quote_; item; item = item->next)
        list = curl_->slist_append(list, item->data);
    curl_->easy_setopt(handle_, CURLOPT_QUOTE, list);
    const CURLcode code = runner_->Run(handle_, dataTls);
    curl_->easy_setopt(handle_, CURLOPT_QUOTE, quote_);
    curl_->slist_free_all(list);
    return code;
}

bool NetProtocolCurl::StatusStart()
{
    return DoConnectionSetup(false);
}

bool NetProtocolCurl::ConnectStart(const wxString&)
{
    if (!DoConnectionSetup(false))
        return false;
    return ListStart(wxString(), wxString(), false);
}

wxString NetProtocolCurl::GetErrorBuffer()
{
    return wxString::FromUTF8(errorBuffer_);
}

bool NetProtocolCurl::CheckFeaturesStart()
{
    features_.clear();
    featReply_.clear();
    featureProbe_ = true;
    const bool loggedIn = handle_ != nullptr;
    const bool connected = DoConnectionSetup(false);
    featureProbe_ = false;
    if (!connected)
        return false;
    // A login kept from an earlier request is asked now: its log-in sent no FEAT.
    if (loggedIn && !IsSftp())
        RunQuoteCommands({"FEAT"});
    wxStringTokenizer lines(featReply_, "\r\n", wxTOKEN_STRTOK);
    bool framed = false;
    while (lines.HasMoreTokens()) {
        const wxString line = lines.GetNextToken();
        if (line.StartsWith("211")) {
            framed = true;
            continue;
        }
        if (features_.empty() || features_.Last() != line)
            features_.Add(line);
    }
    return framed;
}

CURLcode NetProtocolCurl::RunQuoteCommands(const std::vector<std::string>& commands)
{
    curl_slist* list = nullptr;
    for (const std::string& command : commands)
        list = curl_->slist_append(list, command.c_str());
    SetOption(CURLOPT_NOBODY, 1L);
    SetOption(CURLOPT_QUOTE, list);
    // Replies before the first command of this request (a new connection's
    // greeting) answer nothing asked.
    capture_ = ReplyCapture();
    const CURLcode code = Perform();
    lastCode_ = code;
    curl_->slist_free_all(list);
    SetOption(CURLOPT_NOBODY, 0L);
    SetOption(CURLOPT_QUOTE, static_cast<curl_slist*>(nullptr));
    return code;
}

void NetProtocolCurl::SetCurlFailure(CURLcode code)
{
    lastCode_ = code;
    if (IsConnectionFailure(code)) {
        ConnectFailure failure = FailureOf(code);
        // Past the connection's set-up, a request times out when the server stops.
        failure.timeoutSeconds = connection_.idleTimeoutSeconds;
        SetResultText(ConnectFailureText(failure));
        connectionLost_ = true;
        return;
    }
    const wxString detail = GetErrorBuffer();
    wxString text = wxString::FromUTF8(curl_->easy_strerror(code));
    if (!detail.empty())
        text += ": " + detail;
    SetResultText(text);
}

ConnectFailure NetProtocolCurl::FailureOf(CURLcode code)
{
    ConnectFailure failure;
    failure.curlCode = code;
    failure.detail = GetErrorBuffer();
    failure.host = Ftp().GetHostName();
    failure.port = ServerPort();
    failure.timeoutSeconds = connection_.connectTimeoutSeconds;
    failure.sftp = IsSftp();
    failure.hostKeyRefusal = hostKeyRefusal_;
    if (!IsSftp())
        failure.caFile = connection_.caFile;
    const AccountFTP& account = Ftp();
    if (IsSftp() || account.GetProtocol() != ProtocolTypeFTP) {
        const AuthenticationType type =
            IsSftp() ? account.GetSSHAuthenticationType() : account.GetSSLAuthenticationType();
        failure.byPassword = type != AuthenticationTypePublicKey;
        failure.byKey = type != AuthenticationTypePassword;
        failure.keyFile =
            IsSftp() ? account.GetSSHPrivateKeyPath() : account.GetSSLCertificatePath();
    }
    return failure;
}

void NetProtocolCurl::EndLostConnection()
{
    if (!connectionLost_)
        return;
    connectionLost_ = false;
    PostSetupEvent(false);
    CloseStart();
}

} // namespace orv
