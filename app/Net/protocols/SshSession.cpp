/*
 * Brings up an SFTP channel in four steps: TCP connection, SSH handshake with the host key check,
 * log-in, and the subsystem start. Open runs each step only if the one before gave Connected, and
 * on any other outcome calls Close, so a failed Open leaves nothing half open. The steps share the
 * socket, session and channel members. They run with the session blocking under a timeout; it
 * turns non-blocking only once the channel is ready for SshChannelBytes.
 */
#include "Net/protocols/SshSession.h"

#include "Net/protocols/TcpConnect.h"

#include <openssl/crypto.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace orv {
namespace {

// Clearing a string only resets its length and leaves the bytes in memory. OPENSSL_cleanse
// overwrites them in a way the optimiser does not drop, as it may a plain memset.
void Wipe(std::string& secret)
{
    if (!secret.empty())
        OPENSSL_cleanse(&secret[0], secret.size());
    secret.clear();
}

bool Offers(const char* methods, const char* method)
{
    if (!methods)
        return false;
    // The added commas make only whole names match: "publickey,password" becomes
    // ",publickey,password,", which holds ",password," but not ",key,".
    const std::string list = std::string(",") + methods + ",";
    return list.find(std::string(",") + method + ",") != std::string::npos;
}

// These codes mean that the server turned the credentials down, so Authenticate goes on to the
// next method. Other codes, apart from an unreadable key file, end the log-in as Unavailable.
bool Refusal(int code)
{
    return code == LIBSSH2_ERROR_AUTHENTICATION_FAILED ||
           code == LIBSSH2_ERROR_PUBLICKEY_UNVERIFIED;
}

// The default private key where the account names none, as libcurl takes it.
std::string DefaultPrivateKey()
{
    // An unreadable or absent file gives an empty path, which makes Authenticate skip the public
    // key method.
    const char* home = std::getenv("HOME");
    const std::string path = std::string(home ? home : "") + "/.ssh/id_rsa";
    return ::access(path.c_str(), R_OK) == 0 ? path : std::string();
}

} // namespace

SshSession::~SshSession()
{
    Close();
}

void SshLogin::WipeSecrets()
{
    Wipe(password);
    Wipe(passphrase);
}

SshSession::Outcome SshSession::Open(const SshLogin& login, const HostKeyCheck& check,
                                     std::string& failure)
{
    static std::once_flag initialised;
    // libssh2_init is not thread-safe, and sessions may be opened on several threads, so it runs
    // once for the process.
    std::call_once(initialised, []() { libssh2_init(0); });
    // An object that is opened again first lets go of its earlier session and socket.
    Close();
    Outcome outcome = Outcome::Unavailable;
    bool unknownHost = false;
    socket_ =
        ConnectTcp(login.host, login.port, int(login.timeoutSeconds * 1000), failure, unknownHost);
    if (socket_ >= 0)
        outcome = Handshake(login.timeoutSeconds * 1000, check, failure);
    if (outcome == Outcome::Connected)
        outcome = Authenticate(login, failure);
    if (outcome == Outcome::Connected)
        outcome = StartSftp(failure);
    if (outcome != Outcome::Connected)
        Close();
    return outcome;
}

SshSession::Outcome SshSession::Handshake(long timeoutMs, const HostKeyCheck& check,
                                          std::string& failure)
{
    // The last argument is the pointer libssh2 hands back to callbacks; through it the
    // keyboard-interactive lambda, which captures nothing, finds this object.
    session_ = libssh2_session_init_ex(nullptr, nullptr, nullptr, this);
    if (!session_) {
        failure = "The SSH library could not make a session.";
        return Outcome::Unavailable;
    }
    // Every step of the log-in waits this long at most for the server.
    libssh2_session_set_timeout(session_, timeoutMs);
    if (libssh2_session_handshake(session_, socket_) != 0) {
        failure = LastError();
        return Outcome::Unavailable;
    }
    std::size_t length = 0;
    int type = 0;
    // The key's memory belongs to the session. It is copied below by its length because the blob
    // contains zero bytes.
    const char* key = libssh2_session_hostkey(session_, &length, &type);
    if (!key) {
        failure = LastError();
        return Outcome::Unavailable;
    }
    // ConnectTcp may leave one address's error here although a later address connected. Clearing
    // it keeps that text from passing for the check's reason, or for a log-in error where
    // Authenticate tests for an empty failure.
    failure.clear();
    return check(std::string(key, length), failure) ? Outcome::Connected : Outcome::HostKeyRefused;
}

SshSession::Outcome SshSession::Authenticate(const SshLogin& login, std::string& failure)
{
    const char* user = login.user.c_str();
    const auto userLength = unsigned(login.user.size());
    const char* methods = libssh2_userauth_list(session_, user, userLength);
    if (!methods) {
        // The list is also null when the server accepts the user without any credentials, which is
        // a success and not an error.
        if (libssh2_userauth_authenticated(session_))
            return Outcome::Connected;
        failure = LastError();
        return Outcome::Unavailable;
    }
    bool keyUnreadable = false;
    const std::string privateKey =
        login.privateKeyFile.empty() ? DefaultPrivateKey() : login.privateKeyFile;
    if (login.byPublicKey && Offers(methods, "publickey") && !privateKey.empty()) {
        const int code = libssh2_userauth_publickey_fromfile_ex(
            session_, user, userLength,
            login.publicKeyFile.empty() ? nullptr : login.publicKeyFile.c_str(), privateKey.c_str(),
            login.passphrase.c_str());
        if (code == 0)
            return Outcome::Connected;
        // A key file that cannot be read does not end the log-in, since the password methods may
        // still succeed. The flag is kept for the choice of outcome at the end.
        keyUnreadable = code == LIBSSH2_ERROR_FILE;
        failure = LastError();
        if (!Refusal(code) && !keyUnreadable)
            return Outcome::Unavailable;
    }
    if (login.byPassword && Offers(methods, "password")) {
        const int code =
            libssh2_userauth_password_ex(session_, user, userLength, login.password.c_str(),
                                         unsigned(login.password.size()), nullptr);
        if (code == 0)
            return Outcome::Connected;
        failure = LastError();
        if (!Refusal(code))
            return Outcome::Unavailable;
    }
    if (login.byKeyboard && Offers(methods, "keyboard-interactive")) {
        // The callback runs inside the call below and reads the password through this pointer,
        // which is reset right after so that it cannot outlive the caller's login.
        password_ = &login.password;
        const int code = libssh2_userauth_keyboard_interactive_ex(
            session_, user, userLength,
            [](const char*, int, const char*, int, int prompts,
               const LIBSSH2_USERAUTH_KBDINT_PROMPT*, LIBSSH2_USERAUTH_KBDINT_RESPONSE* responses,
               void** abstract) {
                // One question is the password's; anything else is not ours to answer.
                const std::string* password = static_cast<SshSession*>(*abstract)->password_;
                if (prompts != 1 || !password)
                    return;
                // libssh2 frees the answer itself. The session was made without custom allocators,
                // so the memory must come from malloc.
                responses[0].text = static_cast<char*>(std::malloc(password->size() + 1));
                if (!responses[0].text)
                    return;
                std::memcpy(responses[0].text, password->c_str(), password->size() + 1);
                responses[0].length = unsigned(password->size());
            });
        password_ = nullptr;
        if (code == 0)
            return Outcome::Connected;
        failure = LastError();
        if (!Refusal(code))
            return Outcome::Unavailable;
    }
    // A key the library cannot read is no refusal by the server.
    if (keyUnreadable && !login.byPassword && !login.byKeyboard)
        return Outcome::Unavailable;
    // A method that was tried and refused has left its error here; an empty text means that none
    // was both allowed and offered.
    if (failure.empty())
        failure = "The server offers no login method the account allows.";
    return Outcome::LoginRefused;
}

SshSession::Outcome SshSession::StartSftp(std::string& failure)
{
    channel_ = libssh2_channel_open_session(session_);
    // A channel that opened but got no subsystem stays in channel_, and Open's Close frees it.
    if (!channel_ || libssh2_channel_subsystem(channel_, "sftp") != 0) {
        failure = LastError();
        return Outcome::Unavailable;
    }
    // From here calls return LIBSSH2_ERROR_EAGAIN instead of waiting, which SshChannelBytes relies
    // on. Switching earlier would make the steps above fail with that code.
    libssh2_session_set_blocking(session_, 0);
    bytes_ = std::make_unique<SshChannelBytes>(session_, channel_, socket_);
    return Outcome::Connected;
}

void SshSession::Close()
{
    // The byte stream holds plain pointers to the session and channel, so it goes before them.
    bytes_.reset();
    if (session_) {
        // A server that went away must not hold the close up for long.
        libssh2_session_set_blocking(session_, 1);
        libssh2_session_set_timeout(session_, 2000);
        // The order matters: the channel is freed before its session, and the socket is closed
        // last because the closing messages still travel over it.
        if (channel_) {
            libssh2_channel_close(channel_);
            libssh2_channel_free(channel_);
        }
        libssh2_session_disconnect(session_, "closed");
        libssh2_session_free(session_);
    }
    // With the members reset, a second Close does nothing, as when the destructor follows an
    // explicit Close.
    channel_ = nullptr;
    session_ = nullptr;
    if (socket_ >= 0)
        ::close(socket_);
    socket_ = -1;
}

std::string SshSession::LastError() const
{
    char* message = nullptr;
    // The 0 asks for no copy: the text stays the session's, so it must not be freed here and is
    // copied into the returned string.
    libssh2_session_last_error(session_, &message, nullptr, 0);
    return message && *message ? message : "SSH error";
}

} // namespace orv
