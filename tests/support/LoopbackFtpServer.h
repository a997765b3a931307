// vsftpd on 127.0.0.1 for one test: its configuration, logs and passive range its own,
// logins with the throw-away account, files served from that account's home. Plain
// FTP and explicit TLS (AUTH TLS) share the port of the Explicit mode; the Implicit mode
// speaks TLS from the first byte. Stopped with the object. Needs root.
#pragma once

#include "support/ServerProcess.h"
#include "support/TestAccount.h"
#include "support/TestCertificateAuthority.h"

#include <functional>
#include <memory>
#include <string>

class LoopbackFtpServer
{
public:
    enum class Tls
    {
        Explicit, // plain FTP, and TLS after AUTH TLS, on one port
        Implicit  // TLS at once (ftps://)
    };
    // Which of the authority's certificates the server shows.
    enum class Certificate
    {
        Trusted,
        OtherName,
        Untrusted
    };

    // Whether "MDTM time path" sets a file's time (vsftpd's mdtm_write, on by default); the
    // server offers neither MFMT nor SITE UTIME.
    enum class FileTimes
    {
        Settable,
        Fixed
    };

    // folder (made if needed) takes the configuration and the log. The account and the
    // authority must outlive the server. maxBytesPerSecond, when not 0, slows every
    // transfer to that speed, so one lasts long enough to be watched or stopped.
    LoopbackFtpServer(const std::string& folder, const TestAccount& account,
                      const TestCertificateAuthority& authority, Tls tls = Tls::Explicit,
                      Certificate certificate = Certificate::Trusted,
                      unsigned maxBytesPerSecond = 0, FileTimes times = FileTimes::Settable);

    int Port() const { return server_.port; }
    // The server's path of the folder it logs the account into, which is also ours.
    const std::string& Root() const { return root_; }
    // ftp://127.0.0.1:PORT/ or ftps://..., then path (relative to Root()).
    std::string Url(const std::string& path = {}) const;
    // What the server wrote: start-up failures land here (never a password).
    std::string Log() const { return server_.process->Log(); }
    // One line a login, "OK LOGIN" or "FAIL LOGIN" with the user's name (no password),
    // since the server started or last came back.
    std::string Logins() const;

    // The server goes away, its open sessions with it, and comes back on the same port.
    void GoAway() { server_.process->StopWithSessions(); }
    void ComeBack();

private:
    void Start(int port);

    Tls tls_;
    std::string root_;
    std::string folder_;
    std::string config_;
    std::function<void(int port)> writeConfiguration_;
    ListeningServer server_;
};
