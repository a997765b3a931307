// OpenSSH's server on 127.0.0.1 for one test, SFTP only (internal-sftp): its own
// configuration, host keys (Ed25519 and RSA) and authorised client keys in a folder of
// the test, logins with the throw-away account by password or by key. A second set of
// host keys restarts it on the same port, as a server whose host key changed. Stopped
// with the object. Needs root.
#pragma once

#include "support/ServerProcess.h"
#include "support/TestAccount.h"

#include <string>

class LoopbackSshServer
{
public:
    // Only a test constant, for the client key that has one (made by the build).
    static constexpr const char* kKeyPassphrase = ZD_TEST_KEY_PASSPHRASE;

    struct KeyPair
    {
        std::string privateKey; // OpenSSH format
        std::string publicKey;  // the .pub beside it
    };
    struct HostKey
    {
        KeyPair files;
        std::string type;   // "ssh-ed25519", "ssh-rsa"
        std::string base64; // the key as known_hosts and authorized_keys hold it
        std::string sha256; // base64 without padding, as OpenSSH prints after "SHA256:"
        std::string md5;    // 32 lower-case hex digits, no colons
    };
    struct HostKeys
    {
        HostKey ed25519;
        HostKey rsa;
    };

    // folder (made if needed) takes configuration, keys and log; the account must
    // outlive the server.
    LoopbackSshServer(const std::string& folder, const TestAccount& account);
    // With commands the account may also run programs over ssh (rsync, for a benchmark
    // that times it beside the program on the same server), not only SFTP.
    enum class Commands
    {
        SftpOnly,
        Allowed
    };
    LoopbackSshServer(const std::string& folder, const TestAccount& account, Commands commands);

    int Port() const { return server_.port; }
    // The keys the server shows now, and the ones it shows after the restart.
    const HostKeys& Shown() const { return *shown_; }
    const HostKeys& Changed() const { return changed_; }
    // Both authorised for the account.
    const KeyPair& ClientKey() const { return clientKey_; }
    const KeyPair& ClientKeyWithPassphrase() const { return clientKeyWithPassphrase_; }
    // "[127.0.0.1]:PORT TYPE BASE64", as ssh writes it for this server.
    std::string KnownHostsLine(const HostKey& key) const;
    // Restarts the server on the same port showing Changed() instead.
    void RestartWithChangedHostKeys();
    // The server goes away, its open sessions with it, and comes back on the same port
    // with the same keys.
    void GoAway() { server_.process->StopWithSessions(); }
    void ComeBack() { Start(Port()); }

    // The account's home: where the server starts a session, and the same path here.
    const std::string& Root() const { return root_; }
    // sftp://127.0.0.1:PORT/ABSOLUTE-PATH for path relative to Root().
    std::string Url(const std::string& path = {}) const;
    std::string Log() const { return server_.process->Log(); }
    // The SFTP server's own log: a line for each file it opens and each mode it sets,
    // with the mode ("open \"PATH\" flags WRITE,CREATE,TRUNCATE mode 0600").
    std::string FileLog() const;
    // One line a login the server accepted, "Accepted password for ..." or "Accepted
    // publickey for ...", since it started or last came back.
    std::string Logins() const;

private:
    void Start(int port);
    std::string FileLogPath() const;

    std::string folder_;
    Commands commands_ = Commands::SftpOnly;
    std::string user_;
    std::string root_;
    HostKeys first_;
    HostKeys changed_;
    const HostKeys* shown_ = &first_;
    KeyPair clientKey_;
    KeyPair clientKeyWithPassphrase_;
    ListeningServer server_;
};
