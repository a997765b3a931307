#include "support/LoopbackFtpServer.h"

#include "support/LoopbackPorts.h"

#include <fstream>
#include <stdexcept>
#include <sys/stat.h>

namespace {

const int kPassivePorts = 16;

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
                        unsigned maxBytesPerSecond)
{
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
           // No transfer or protocol log: the protocol log would hold the password.
           << "xferlog_enable=NO\nlog_ftp_protocol=NO\n"
           << "ssl_enable=YES\nrsa_cert_file=" << shown.certificate
           << "\nrsa_private_key_file=" << shown.key << "\n"
           << "allow_anon_ssl=NO\nforce_local_logins_ssl=NO\nforce_local_data_ssl=NO\n"
           << "require_ssl_reuse=NO\n"
           << "ssl_ciphers=HIGH\n"
           << "implicit_ssl=" << (tls == LoopbackFtpServer::Tls::Implicit ? "YES" : "NO") << "\n"
           << "local_max_rate=" << maxBytesPerSecond << "\n";
    if (!config)
        throw std::runtime_error("cannot write " + path);
}

} // namespace

LoopbackFtpServer::LoopbackFtpServer(const std::string& folder, const TestAccount& account,
                                     const TestCertificateAuthority& authority, Tls tls,
                                     Certificate certificate, unsigned maxBytesPerSecond)
    : tls_(tls), root_(account.Home())
{
    ::mkdir(folder.c_str(), 0700);
    // The server's unprivileged helper is locked in here before a login.
    const std::string empty = folder + "/empty";
    ::mkdir(empty.c_str(), 0555);
    const std::string config = folder + "/vsftpd.conf";
    const TestCertificateAuthority::Pair& shown = Shown(authority, certificate);
    server_ = StartListening([&](int port) {
        WriteConfiguration(config, port, empty, shown, tls, maxBytesPerSecond);
        return ServerProcess::Launch{{"/usr/sbin/vsftpd", config}, {}, {}, folder + "/vsftpd.log"};
    });
}

std::string LoopbackFtpServer::Url(const std::string& path) const
{
    const char* scheme = tls_ == Tls::Implicit ? "ftps" : "ftp";
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(Port()) + "/" + path;
}
