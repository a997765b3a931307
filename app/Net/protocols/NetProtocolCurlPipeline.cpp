// The SFTP batches' own SSH session and the pipeline over its channel: made at the
// first batch after libcurl's log-in, kept until the connection closes. Where it
// cannot be had the batches go through libcurl, and the log says why once; a
// refused host key or login fails the batch, never a second try that asks again.
#include "Net/events/NetEventIds.h"
#include "Net/forms/RemotePathEnds.h"
#include "Net/protocols/ConnectFailure.h"
#include "Net/protocols/NetProtocolCurl.h"
#include "Net/protocols/SshHostKey.h"
#include "Net/protocols/Utf8Text.h"

#include <wx/intl.h>

namespace orv {

// Three answers: a pipeline to use; null with refused false, where the caller goes through
// libcurl; null with refused true, where the connection has been closed and the batch must fail. A
// reason in noPipeline_ ends the attempts at once, so a server without a usable session is not
// tried at every batch.
SftpPipeline* NetProtocolCurl::BatchPipeline(bool& refused)
{
    refused = false;
    if (!IsSftp() || !noPipeline_.empty())
        return nullptr;
    if (pipeline_ && pipeline_->Usable())
        return pipeline_.get();
    // A channel that failed is not used again: a fresh session.
    pipeline_.reset();
    // After pipeline_, which works on this session's channel.
    ssh_.reset();
    std::string failure;
    // Stays Unavailable when a proxy or the key's format rules a session out, which leads to the
    // log line at the end.
    SshSession::Outcome outcome = SshSession::Outcome::Unavailable;
    if (Ftp().GetUseProxy())
        failure = Utf8Bytes(_("a proxy is set"));
    else if (Ftp().GetSSHAuthenticationType() != AuthenticationTypePassword &&
             Ftp().GetSSHKeyFormat() == KeyFormatPutty)
        failure = Utf8Bytes(_("the key file is in PuTTY's format"));
    else
        outcome = OpenSession(failure);
    if (outcome == SshSession::Outcome::Connected) {
        pipeline_ = std::make_unique<SftpPipeline>(ssh_->Channel());
        // A session that connected but whose pipeline does not start is treated as unavailable:
        // both are dropped and failure gives the reason logged below.
        if (pipeline_->Start(failure))
            return pipeline_.get();
        pipeline_.reset();
        ssh_.reset();
    } else if (outcome != SshSession::Outcome::Unavailable) {
        // The outcome is mapped to the libcurl code for the same refusal, so the user reads the
        // same kind of message as for a failed connection. noPipeline_ stays empty on this way
        // out.
        ConnectFailure refusal = FailureOf(outcome == SshSession::Outcome::HostKeyRefused
                                               ? CURLE_PEER_FAILED_VERIFICATION
                                               : CURLE_LOGIN_DENIED);
        refusal.detail = wxString::FromUTF8(failure.c_str());
        const wxString text = ConnectFailureText(refusal);
        CloseStart();
        SetResultText(text);
        refused = true;
        return nullptr;
    }
    noPipeline_ = wxString::FromUTF8(failure.c_str());
    PostLog(orvID_NET_LOGGING_TEXT,
            wxString::Format(_("Batches go one file at a time: %s."), noPipeline_) + "\n");
    return nullptr;
}

// Fills sshLogin_ from the account, except for the password and the passphrase: SetSecrets put
// those there during the connection set-up, which must therefore have run before.
SshSession::Outcome NetProtocolCurl::OpenSession(std::string& failure)
{
    const AccountFTP& account = Ftp();
    const AuthenticationType type = account.GetSSHAuthenticationType();
    sshLogin_.host = Utf8Bytes(account.GetHostName());
    sshLogin_.port = ServerPort();
    sshLogin_.user = Utf8Bytes(account.GetUserName());
    sshLogin_.timeoutSeconds = connection_.connectTimeoutSeconds;
    sshLogin_.byPublicKey = type != AuthenticationTypePassword;
    // Matches SshAuthTypes: a password account tries password and keyboard, a key account the key
    // alone, and an account with both tries all three.
    sshLogin_.byPassword = sshLogin_.byKeyboard = type != AuthenticationTypePublicKey;
    sshLogin_.privateKeyFile = Utf8Bytes(account.GetSSHPrivateKeyPath());
    sshLogin_.publicKeyFile = Utf8Bytes(account.GetSSHPublicKeyPath());
    hostKeyRefusal_.clear();
    ssh_ = std::make_unique<SshSession>();
    const SshSession::Outcome outcome = ssh_->Open(
        sshLogin_,
        [this](const std::string& blob, std::string& why) {
            return SessionHostKeyVerdict(blob, why);
        },
        failure);
    // ssh_ is held only while connected; BatchPipeline takes its channel on that outcome alone.
    if (outcome != SshSession::Outcome::Connected)
        ssh_.reset();
    return outcome;
}

// A fingerprint set in the account decides alone, as it does for libcurl in SetSshOptions;
// HostKeyVerdict is asked only when there is none.
bool NetProtocolCurl::SessionHostKeyVerdict(const std::string& blob, std::string& why)
{
    const wxString pinned = Ftp().GetSSHFingerPrint();
    if (pinned.empty())
        return HostKeyVerdict(blob);
    const std::string found = SshMd5Digits(blob);
    // Compared as digits on both sides, not as the account spells it.
    if (found == Md5FingerprintDigits(Utf8Bytes(pinned)))
        return true;
    why = "MD5 fingerprint " + found + " is not the account's " + Utf8Bytes(pinned);
    return false;
}

// "/~/" is libcurl's way to write the home folder, so it is replaced before the path goes to the
// server. With the home folder "/home/u", "/~/docs/" becomes "/home/u/docs"; with none known it
// becomes "docs", and "/~" becomes ".".
std::string NetProtocolCurl::SftpWirePath(const wxString& path) const
{
    std::string bytes = listedNames_.Bytes(path);
    if (bytes == "/~" || bytes.compare(0, 3, "/~/") == 0) {
        const std::string rest = bytes.size() > 3 ? bytes.substr(3) : std::string();
        // The server starts in the home folder, so a relative path is below it too.
        const std::string home = Utf8Bytes(homeFolder_);
        bytes = home.empty() ? (rest.empty() ? std::string(".") : rest)
                             : Utf8Bytes(FixTrailingCharacter("/", homeFolder_)) + rest;
    }
    // The length check keeps the root itself, "/", from becoming empty.
    while (bytes.size() > 1 && bytes.back() == '/')
        bytes.pop_back();
    return bytes;
}

// Opens the measuring and the progress that EndPipelinedLevel closes, so each call needs its
// counterpart, also after a failure.
void NetProtocolCurl::BeginPipelinedLevel(const wxString& name, const wxString& localPath,
                                          const wxString& remotePath)
{
    itemName_ = name;
    localPath_ = localPath;
    remotePath_ = remotePath;
    progress_.Reset();
    StartTransferMeasure();
    PostProgressBeginEvent();
}

void NetProtocolCurl::NoteUnfinishedJob(const wxString& path, const SftpOutcome& outcome,
                                        const wxString& stopped)
{
    // A job with a failure text of its own counts as failed even if a stop was requested
    // meanwhile; only one without such a text is put down to the stop.
    if (IsAbortRequested() && outcome.failure.empty()) {
        batch_.Stop(path, stopped);
        MarkAborted();
    } else {
        batch_.Fail(path, wxString::FromUTF8(outcome.failure.c_str()));
    }
}

void NetProtocolCurl::EndPipelinedLevel(bool all, const wxString& success)
{
    // Also when the stop came as the last job ended.
    if (IsAbortRequested())
        MarkAborted();
    EndTransferMeasure();
    // Unless all jobs succeeded, the text comes from what NoteUnfinishedJob gathered in batch_.
    SetResultText(all ? success : batch_.Text(wxString()));
    PostProgressEndEvent(all);
}

// ignoreAbort_ holds a requested stop back here only; NoteUnfinishedJob and EndPipelinedLevel look
// at the request alone.
void NetProtocolCurl::PostPipelineProgress(std::uint64_t done, std::uint64_t total)
{
    const int stop = IsAbortRequested() && !ignoreAbort_ ? 1 : 0;
    if (stop)
        MarkAborted();
    ReportProgress(double(done), double(total), stop);
}

} // namespace orv
