/*
 * Writes a vsftpd configuration for a given port and launches the server on it through
 * StartListening, which gets the launch as a callback taking the port. The constructor prepares
 * the folders and stores every setting except the port in writeConfiguration_, so Start can write
 * the file anew for whichever port it is handed. ComeBack is Start with the port already held.
 * Logins reads the log file that the configuration names and that Start deletes first.
 */
#include "support/LoopbackFtpServer.h"

#include "support/LoopbackPorts.h"

#include <fstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const int kPassivePorts = 16;

// The result refers into authority, so it must not be used after authority is gone.
const TestCertificateAuthority::Pair& Shown(const TestCertificateAuthority& authority,
                                            LoopbackFtpServer::Certificate certificate)
{
    switch (certificate) {
    case LoopbackFtpServer::Certificate::OtherName:
        return authority.OtherName();
    case LoopbackFtpServer::Certificate::Untrusted:
        return authority.Untrusted();
    case LoopbackFtpServer::Certificate::Trusted:
        break;
    }
    return authority.Server();
}

void WriteConfiguration(const std::string& path, int port, const std::string& empty,
                        const TestCertificateAuthority::Pair& shown, LoopbackFtpServer::Tls tls,
                        unsigned maxBytesPerSecond, LoopbackFtpServer::FileTimes times,
                        const std::string& logins)
{
    // Picked anew at each call, so a server that comes back keeps its control port but may get
    // other passive ports. Both ends count: a first port of 21000 gives 21000 to 21015.
    const int passive = FreeLoopbackPortRange(kPassivePorts);
    std::ofstream config(path);
    config << "listen=YES\nlisten_ipv6=NO\nlisten_address=127.0.0.1\n"
           << "listen_port=" << port << "\nbackground=NO\n"
           << "anonymous_enable=NO\nlocal_enable=YES\nwrite_enable=YES\nlocal_umask=022\n"
           << "utf8_filesystem=YES\n"
           << "pasv_enable=YES\npasv_address=127.0.0.1\n"
           << "pasv_min_port=" << passive << "\npasv_max_port=" << passive + kPassivePorts - 1
           << "\n"
           // Active mode too, but never from port 20 (shared by all test servers).
           << "port_enable=YES\nconnect_from_port_20=NO\n"
           // Containers refuse the sandbox's system-call filter and namespaces.
           << "seccomp_sandbox=NO\nisolate=NO\nisolate_network=NO\n"
           << "secure_chroot_dir=" << empty
           << "\npam_service_name=vsftpd\n"
           // Logins and transfers in the server's own format; no protocol log, which
           // would hold the password.
           << "xferlog_enable=YES\nxferlog_std_format=NO\nvsftpd_log_file=" << logins
           << "\nlog_ftp_protocol=NO\n"
           << "ssl_enable=YES\nrsa_cert_file=" << shown.certificate
           << "\nrsa_private_key_file=" << shown.key << "\n"
           << "allow_anon_ssl=NO\nforce_local_logins_ssl=NO\nforce_local_data_ssl=NO\n"
           << "require_ssl_reuse=NO\n"
           << "ssl_ciphers=HIGH\n"
           << "implicit_ssl=" << (tls == LoopbackFtpServer::Tls::Implicit ? "YES" : "NO") << "\n"
           << "local_max_rate=" << maxBytesPerSecond << "\n"
           << "mdtm_write=" << (times == LoopbackFtpServer::FileTimes::Settable ? "YES" : "NO")
           << "\n";
    // A failed open is not tested on its own: it leaves the stream failed, which shows here after
    // the inserts.
    if (!config)
        throw std::runtime_error("cannot write " + path);
}

} // namespace

LoopbackFtpServer::LoopbackFtpServer(const std::string& folder, const TestAccount& account,
                                     const TestCertificateAuthority& authority, Tls tls,
                                     Certificate certificate, unsigned maxBytesPerSecond,
                                     FileTimes times)
    : tls_(tls), root_(account.Home()), folder_(folder), config_(folder + "/vsftpd.conf")
{
    ::mkdir(folder.c_str(), 0700);
    // The server's unprivileged helper is locked in here before a login.
    const std::string empty = folder + "/empty";
    ::mkdir(empty.c_str(), 0555);
    // A pointer, so that the lambda can copy it: the lambda runs again at each ComeBack, when this
    // constructor's parameters are gone.
    const TestCertificateAuthority::Pair* shown = &Shown(authority, certificate);
    writeConfiguration_ = [this, empty, shown, tls, maxBytesPerSecond, times](int port) {
        WriteConfiguration(config_, port, empty, *shown, tls, maxBytesPerSecond, times,
                           folder_ + "/logins.log");
    };
    // Must come last: Start calls writeConfiguration_, and an empty std::function throws when
    // called.
    Start(0);
}

// Deletes the login log first, or Logins would also return lines from before the restart. On the
// first start there may be no such file, so the result of unlink is ignored.
void LoopbackFtpServer::Start(int port)
{
    ::unlink((folder_ + "/logins.log").c_str());
    server_ = StartListening(
        [&](int at) {
            // Written before the command is returned, so vsftpd reads the port of this very
            // attempt.
            writeConfiguration_(at);
            return ServerProcess::Launch{
                {"/usr/sbin/vsftpd", config_}, {}, {}, folder_ + "/vsftpd.log"};
        },
        port);
}

void LoopbackFtpServer::ComeBack()
{
    // GoAway acts on the process alone, so server_ still holds the old port here.
    Start(Port());
}

// Keeps successful and failed logins alike, since both hold the marker. A log that does not exist
// yet gives an empty string.
std::string LoopbackFtpServer::Logins() const
{
    std::ifstream in(folder_ + "/logins.log");
    std::string lines, line;
    while (std::getline(in, line))
        if (line.find(" LOGIN: ") != std::string::npos)
            lines += line + "\n";
    return lines;
}

std::string LoopbackFtpServer::Url(const std::string& path) const
{
    const char* scheme = tls_ == Tls::Implicit ? "ftps" : "ftp";
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(Port()) + "/" + path;
}
