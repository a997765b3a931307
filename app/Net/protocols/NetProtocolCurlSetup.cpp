// The connection set-up: the handle's session options from the account, the
// secrets, and a probe that opens the connection and logs in.
#include "Net/protocols/NetProtocolCurl.h"

#include "Net/accounts/AccountKeys.h"
#include "Net/accounts/AccountSecretSaver.h"
#include "Net/accounts/AccountSecrets.h"
#include "Net/accounts/FTPCachedSecrets.h"
#include "Net/events/NetEventData.h"
#include "Net/events/NetEventIds.h"
#include "Net/events/NetEvents.h"
#include "Net/forms/RemotePathEnds.h"
#include "Net/protocols/ProtocolPrompts.h"
#include "Net/protocols/SshHostKey.h"
#include "Net/protocols/Utf8Text.h"
#include "platform/CurlLibrary.h"

#include <wx/filename.h>
#include <wx/intl.h>

namespace orv {

struct NetProtocolCurl::Credentials
{
    bool needsPassword = true;
    bool needsKey = false;
    // A failed login then drops the cached secrets, so the next attempt asks again.
    bool promptedSecretCached = false;
    // Typed for an account that saves its password: stored once the login worked.
    bool promptedPasswordToSave = false;
};

namespace {

long SshAuthTypes(AuthenticationType type)
{
    switch (type) {
    case AuthenticationTypePublicKey:
        return CURLSSH_AUTH_PUBLICKEY;
    case AuthenticationTypePasswordPublicKey:
        return CURLSSH_AUTH_PUBLICKEY | CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD;
    default:
        return CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD;
    }
}

} // namespace

bool NetProtocolCurl::DoConnectionSetup(bool force)
{
    if (handle_ && !force) {
        RemoveLeftovers();
        return true;
    }
    if (connectionSource_)
        connection_ = connectionSource_();
    if (!CreateHandle()) {
        SetResultText(_("Unable to initialize network library."));
        PostSetupEvent(false);
        return false;
    }
    Credentials credentials;
    hostKeyRefusal_.clear();
    hostKeyAcceptedNow_ = false;
    SetSessionOptions();
    if (IsSftp())
        SetSshOptions(credentials);
    else if (Ftp().GetProtocol() != ProtocolTypeFTP)
        SetTlsOptions(credentials);
    if (!hostKeyRefusal_.empty() || !SetSecrets(credentials)) {
        if (!hostKeyRefusal_.empty()) {
            SetResultText(hostKeyRefusal_);
            PostSetupEvent(false);
        }
        CloseStart();
        return false;
    }
    if (!Probe(credentials))
        return false;
    timeCommand_ = TimeCommand::Unknown;
    timesMissingSaid_ = false;
    RemoveLeftovers();
    return true;
}

bool NetProtocolCurl::CreateHandle()
{
    curl_ = LoadCurlLibrary();
    if (!curl_ || handle_)
        return handle_ != nullptr;
    handle_ = curl_->easy_init();
    if (!handle_)
        return false;
    if (!runner_)
        runner_ = std::make_unique<CurlRequestRunner>(*curl_);
    runner_->Attach(handle_);
    return true;
}

wxString NetProtocolCurl::StartFolder() const
{
    wxString folder = Ftp().GetInitialDirectory();
    if (folder.empty())
        folder = Ftp().GetRemoteLastDirectory();
    if (folder.empty() && IsSftp())
        folder = "/~/";
    return BelowLoginFolder(folder);
}

// An address names a relative folder from the root; the user means one below the
// folder the server logs in to. Before an FTP log-in that folder is unknown, so the
// connection starts there.
wxString NetProtocolCurl::BelowLoginFolder(const wxString& folder) const
{
    if (folder.empty() || folder.StartsWith("/"))
        return folder;
    if (IsSftp())
        return "/~/" + folder;
    switch (PathRules()) {
    case ServerTypeMVS:
    case ServerTypeOpenVMS:
    case ServerTypeStratusVOS:
    case ServerTypeTandemGuardian:
        return folder;
    default:
        return loginFolder_.empty() ? wxString() : FixTrailingCharacter("/", loginFolder_) + folder;
    }
}

void NetProtocolCurl::SetSessionOptions()
{
    const AccountFTP& account = Ftp();
    SetOption(CURLOPT_NOSIGNAL, 1L);
    SetOption(CURLOPT_ERRORBUFFER, static_cast<char*>(errorBuffer_));
    void* self = this;
    SetOption(CURLOPT_HEADERFUNCTION, &NetProtocolCurl::StaticHeaderFunction);
    SetOption(CURLOPT_HEADERDATA, self);
    SetOption(CURLOPT_NOPROGRESS, 0L);
    SetOption(CURLOPT_XFERINFOFUNCTION, &NetProtocolCurl::StaticProgressFunction);
    SetOption(CURLOPT_XFERINFODATA, self);
    SetOption(CURLOPT_READFUNCTION, &NetProtocolCurl::StaticReadFunction);
    SetOption(CURLOPT_READDATA, self);
    SetOption(CURLOPT_WRITEFUNCTION, &NetProtocolCurl::StaticWriteFunction);
    SetOption(CURLOPT_WRITEDATA, self);
    SetOption(CURLOPT_VERBOSE, 1L);
    SetOption(CURLOPT_DEBUGFUNCTION, &NetProtocolCurl::StaticLoggingFunction);
    SetOption(CURLOPT_DEBUGDATA, self);
    SetOption(CURLOPT_USERNAME, Utf8Bytes(account.GetUserName()).c_str());

    // Bigger blocks than libcurl's 16 KiB: fewer calls per transferred byte.
    SetOption(CURLOPT_BUFFERSIZE, 512L * 1024);
    // A server that never answers, or stops answering, ends the request.
    SetOption(CURLOPT_CONNECTTIMEOUT, connection_.connectTimeoutSeconds);
    SetOption(CURLOPT_LOW_SPEED_LIMIT, 1L);
    SetOption(CURLOPT_LOW_SPEED_TIME, connection_.idleTimeoutSeconds);

    const wxString start = StartFolder();
    remoteFolder_ = start;
    url_ = BuildURL(account.GetHostName(), ServerPort(), start, true);
    SetOption(CURLOPT_URL, Utf8Bytes(url_).c_str());

    if (!IsSftp())
        SetFtpOptions();
    if (!account.GetUserAccount().empty())
        SetOption(CURLOPT_FTP_ACCOUNT, Utf8Bytes(account.GetUserAccount()).c_str());
    if (account.GetUseProxy())
        SetProxyOptions();
}

void NetProtocolCurl::SetFtpOptions()
{
    const AccountFTP& account = Ftp();
    SetOption(CURLOPT_FTP_FILEMETHOD, account.GetCWDMethod() == 1 ? long(CURLFTPMETHOD_SINGLECWD)
                                                                  : long(CURLFTPMETHOD_MULTICWD));
    if (account.GetTransferType() == TransferTypeASCII)
        SetOption(CURLOPT_TRANSFERTEXT, 1L);
    if (!account.GetUsingPassiveTransfer())
        SetOption(CURLOPT_FTPPORT, "-");
    SetOption(CURLOPT_FTP_SKIP_PASV_IP, account.GetIgnoreServerIPResponse() ? 1L : 0L);
    // libcurl 7.88 can sit out a whole second before a data connection whose host it
    // looks up again once its cached address has aged, which a batch of small files
    // pays again and again; the server's address does not change within a session.
    SetOption(CURLOPT_DNS_CACHE_TIMEOUT, -1L);
    SetOption(CURLOPT_SERVER_RESPONSE_TIMEOUT, connection_.idleTimeoutSeconds);
}

void NetProtocolCurl::SetProxyOptions()
{
    const AccountFTP& account = Ftp();
    switch (account.GetProxyType()) {
    case ProxyTypeSOCKS4:
        SetOption(CURLOPT_PROXYTYPE, long(CURLPROXY_SOCKS4));
        break;
    case ProxyTypeSOCKS4A:
        SetOption(CURLOPT_PROXYTYPE, long(CURLPROXY_SOCKS4A));
        break;
    case ProxyTypeSOCKS5:
        SetOption(CURLOPT_PROXYTYPE, long(CURLPROXY_SOCKS5));
        break;
    case ProxyTypeHTTP:
        SetOption(CURLOPT_PROXYTYPE, long(CURLPROXY_HTTP));
        break;
    default:
        break;
    }
    SetOption(CURLOPT_PROXY, Utf8Bytes(account.GetProxyHostName()).c_str());
    SetOption(CURLOPT_PROXYPORT, long(account.GetProxyPort()));
    SetOption(CURLOPT_PROXYUSERNAME, Utf8Bytes(account.GetProxyUserName()).c_str());
    wxString password = account.GetProxyPassword();
    if (password.empty())
        password = StoredSecret(keyProxyPassword);
    SetOption(CURLOPT_PROXYPASSWORD, Utf8Bytes(password).c_str());
}

void NetProtocolCurl::SetSshOptions(Credentials& credentials)
{
    const AccountFTP& account = Ftp();
    void* self = this;
    const std::string fingerprint = Utf8Bytes(account.GetSSHFingerPrint());
    if (!fingerprint.empty()) {
        // libcurl then checks the key itself and leaves the known hosts alone.
        const std::string digits = Md5FingerprintDigits(fingerprint);
        if (digits.empty())
            hostKeyRefusal_ = wxString::Format(
                _("The account's server fingerprint \"%s\" is not an MD5 fingerprint."),
                account.GetSSHFingerPrint());
        SetOption(CURLOPT_SSH_HOST_PUBLIC_KEY_MD5, digits.c_str());
    } else {
        SetOption(CURLOPT_SSH_KNOWNHOSTS, Utf8Bytes(connection_.knownHostsFile).c_str());
        SetOption(CURLOPT_SSH_KEYFUNCTION, &NetProtocolCurl::StaticSSHKeyFunction);
        SetOption(CURLOPT_SSH_KEYDATA, self);
    }

    const AuthenticationType type = account.GetSSHAuthenticationType();
    SetOption(CURLOPT_SSH_AUTH_TYPES, SshAuthTypes(type));
    credentials.needsPassword = type != AuthenticationTypePublicKey;
    credentials.needsKey = type != AuthenticationTypePassword;
    const wxString privateKey = account.GetSSHPrivateKeyPath();
    if (credentials.needsKey && !privateKey.empty()) {
        SetOption(CURLOPT_SSH_PRIVATE_KEYFILE, Utf8Bytes(privateKey).c_str());
        if (account.GetSSHKeyFormat() == KeyFormatPutty)
            SetOption(CURLOPT_SSH_PUBLIC_KEYFILE, Utf8Bytes(privateKey).c_str());
        else if (!account.GetSSHPublicKeyPath().empty())
            SetOption(CURLOPT_SSH_PUBLIC_KEYFILE, Utf8Bytes(account.GetSSHPublicKeyPath()).c_str());
    }
}

void NetProtocolCurl::SetTlsOptions(Credentials& credentials)
{
    const AccountFTP& account = Ftp();
    SetOption(CURLOPT_USE_SSL, account.GetProtocol() == ProtocolTypeFTPSControlOnly
                                   ? long(CURLUSESSL_CONTROL)
                                   : long(CURLUSESSL_ALL));
    const AuthenticationType type = account.GetSSLAuthenticationType();
    credentials.needsPassword = type != AuthenticationTypePublicKey;
    credentials.needsKey = type != AuthenticationTypePassword;
    const wxString certificate = account.GetSSLCertificatePath();
    if (credentials.needsKey && !certificate.empty() && wxFileName::FileExists(certificate)) {
        SetOption(CURLOPT_SSLCERT, Utf8Bytes(certificate).c_str());
        SetOption(CURLOPT_SSLKEY, Utf8Bytes(certificate).c_str());
    }
    SetOption(CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_DEFAULT));
    // libcurl before 8.9 can close an upload's TLS 1.3 data connection before the
    // server read it all, and the server then fails the upload: TLS 1.2 there.
    if (curl_->version_info(CURLVERSION_NOW)->version_num < 0x080900)
        SetOption(CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2 | CURL_SSLVERSION_MAX_TLSv1_2));
    SetOption(CURLOPT_SSL_VERIFYPEER, 1L);
    SetOption(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!connection_.caFile.empty())
        SetOption(CURLOPT_CAINFO, Utf8Bytes(connection_.caFile).c_str());
}

// Read when the connection needs it, on this worker: a keyring that does not answer is
// waited for at most its time limit, and holds up nothing else.
wxString NetProtocolCurl::StoredSecret(const char* key) const
{
    return AccountSecrets(AccountSecrets::DefaultStore()).Get(AccountId(), key);
}

bool NetProtocolCurl::SetSecrets(Credentials& credentials)
{
    const AccountFTP& account = Ftp();
    const wxString id = AccountId();
    if (credentials.needsPassword && !account.GetNoPassword()) {
        const bool cached = !account.GetSavePassword() && account.GetCachePassword();
        wxString password = cached ? GetFTPCachedPassword(id) : account.GetPassword();
        // A saved password: the one typed earlier this run, else the keyring's.
        if (password.empty() && account.GetSavePassword())
            password = GetFTPCachedPassword(id);
        if (password.empty() && account.GetSavePassword())
            password = StoredSecret(keyPassword);
        if (password.empty() && prompts_) {
            password = prompts_->AskSecret(false);
            if (password.empty()) {
                SetResultText(_("Connecting was cancelled: no password was given."));
                return false;
            }
            if (cached || account.GetSavePassword()) {
                SetFTPCachedPassword(id, password);
                credentials.promptedSecretCached = true;
                credentials.promptedPasswordToSave = account.GetSavePassword();
            }
        }
        SetOption(CURLOPT_PASSWORD, Utf8Bytes(password).c_str());
        if (IsSftp())
            sshLogin_.password = Utf8Bytes(password);
    }
    const bool keyWithPassphrase =
        IsSftp() ? account.GetSSHKeyRequiresPassword() : account.GetSSLKeyRequiresPassword();
    if (!keyWithPassphrase)
        return true;
    wxString passphrase = GetFTPCachedKeyPhrase(id);
    if (credentials.needsKey && passphrase.empty() && prompts_) {
        passphrase = prompts_->AskSecret(true);
        if (passphrase.empty()) {
            SetResultText(_("Connecting was cancelled: no passphrase was given."));
            return false;
        }
        SetFTPCachedKeyPhrase(id, passphrase);
        credentials.promptedSecretCached = true;
    }
    if (!passphrase.empty())
        SetOption(CURLOPT_KEYPASSWD, Utf8Bytes(passphrase).c_str());
    if (IsSftp())
        sshLogin_.passphrase = Utf8Bytes(passphrase);
    return true;
}

bool NetProtocolCurl::Probe(const Credentials& credentials)
{
    std::vector<std::string> commands;
    if (IsSftp())
        commands.push_back("pwd");
    else if (featureProbe_)
        commands.push_back("FEAT");
    CURLcode code = RunQuoteCommands(commands);
    long response = 0;
    curl_->easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &response);
    // A server that does not know FEAT is still connected.
    if (code == CURLE_QUOTE_ERROR && response == 500)
        code = CURLE_OK;
    lastCode_ = code;
    // The person took longer over a new host key than the connection may take (the
    // connection timed out, or the server let it go): the key is known now, so the
    // connection is made once more, without the question.
    const bool lost = code == CURLE_OPERATION_TIMEDOUT || code == CURLE_GOT_NOTHING ||
                      code == CURLE_RECV_ERROR || code == CURLE_SEND_ERROR || code == CURLE_SSH;
    if (lost && hostKeyAcceptedNow_) {
        CloseStart();
        PostLog(orvID_NET_LOGGING_TEXT,
                _("The host key was accepted after the connection's time had run out: "
                  "connecting again.") +
                    "\n");
        return DoConnectionSetup(true);
    }
    if (code != CURLE_OK) {
        if (credentials.promptedSecretCached) {
            ClearFTPCachedKeyPhrase(AccountId());
            ClearFTPCachedPassword(AccountId());
        }
        SetResultText(ConnectFailureText(FailureOf(code)));
        PostSetupEvent(false);
        CloseStart();
        return false;
    }
    PostSetupEvent(true);
    // The keyring may ask the user something first, or not answer: the connection goes
    // on, and a password it does not take stays for the run, the user told once.
    if (credentials.promptedPasswordToSave) {
        PostLog(orvID_NET_LOGGING_TEXT, _("Saving the password..."));
        AccountSecretSaver::Shared().Save(AccountId(), keyPassword,
                                          GetFTPCachedPassword(AccountId()));
    }
    const wxString start = StartFolder();
    // SFTP's "pwd" names the address's folder, which is the home folder for "/~/".
    if (IsSftp() && start == "/~/")
        homeFolder_ = remoteFolder_;
    if (!start.empty())
        remoteFolder_ = start;
    return true;
}

void NetProtocolCurl::PostSetupEvent(bool success)
{
    if (!GetEventHandler())
        return;
    auto* payload = new NetEventData;
    payload->accountId = AccountId();
    payload->handlerName = GetHandlerName();
    payload->operationId = GetOperationId();
    payload->workerId = GetWorkerId();
    payload->success = success;
    if (!success)
        payload->message = GetResultText();
    QueueCommandEvent(GetEventHandler(), orvEVT_NET_PROTOCOL_EVENT, orvID_NET_PROTOCOL_CONNECT,
                      payload);
}

} // namespace orv
