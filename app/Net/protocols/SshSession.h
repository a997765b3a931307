// An SSH session of our own on libssh2 with its "sftp" subsystem channel, for
// batches that keep many SFTP requests in flight (libcurl runs one at a time).
// The host key is judged by the caller's check before any secret is sent.
// Secrets are never logged.
//
// Threads: one at a time, the owning worker's.
#pragma once

#include "Net/protocols/SshChannelBytes.h"

#include <functional>
#include <memory>
#include <string>

namespace orv {

struct SshLogin
{
    std::string host;
    int port = 22;
    std::string user;
    long timeoutSeconds = 30;
    bool byPassword = true;
    bool byKeyboard = true; // answered with the password
    bool byPublicKey = false;
    std::string password;
    std::string privateKeyFile;
    std::string publicKeyFile; // empty: derived from the private key
    std::string passphrase;

    // Overwrites the secrets' bytes before they go.
    void WipeSecrets();
};

class SshSession
{
public:
    enum class Outcome
    {
        Connected,
        HostKeyRefused,
        LoginRefused,
        // No session for another reason: the server cannot be reached, a key file
        // the library cannot read, no SFTP subsystem.
        Unavailable,
    };
    // The server's public key blob as the wire gives it; false refuses it, with
    // the reason in why where it has one to give.
    using HostKeyCheck = std::function<bool(const std::string& blob, std::string& why)>;

    SshSession() = default;
    ~SshSession();
    SshSession(const SshSession&) = delete;
    SshSession& operator=(const SshSession&) = delete;

    Outcome Open(const SshLogin& login, const HostKeyCheck& check, std::string& failure);
    // Valid while Connected.
    SftpByteChannel& Channel() { return *bytes_; }
    void Close();

private:
    Outcome Handshake(long timeoutMs, const HostKeyCheck& check, std::string& failure);
    Outcome Authenticate(const SshLogin& login, std::string& failure);
    Outcome StartSftp(std::string& failure);
    std::string LastError() const;

    int socket_ = -1;
    LIBSSH2_SESSION* session_ = nullptr;
    LIBSSH2_CHANNEL* channel_ = nullptr;
    std::unique_ptr<SshChannelBytes> bytes_;
    // For the keyboard-interactive answer, only during Open.
    const std::string* password_ = nullptr;
};

} // namespace orv
