// Every server the fixtures start listens on 127.0.0.1 alone, as the kernel's own
// socket tables tell, never on every address or on IPv6.
#include "support/LoopbackFtpServer.h"
#include "support/LoopbackPyFtpServer.h"
#include "support/LoopbackSshServer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// The local addresses (as the table writes them) of the sockets listening on port.
std::vector<std::string> ListeningAddresses(const std::string& table, int port)
{
    std::vector<std::string> addresses;
    std::ifstream in(table);
    std::string line;
    std::getline(in, line); // the heading
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state;
        fields >> slot >> local >> remote >> state;
        const size_t colon = local.find(':');
        if (state == "0A" && colon != std::string::npos &&
            std::stoi(local.substr(colon + 1), nullptr, 16) == port)
            addresses.push_back(local.substr(0, colon));
    }
    return addresses;
}

TEST(LoopbackOnly, EachServerListensOnItsPortOf127001Only)
{
    TempDir dir;
    TestAccount account(dir.File("home"));
    TestCertificateAuthority authority(dir.File("ca"));
    const LoopbackFtpServer ftp(dir.File("ftp"), account, authority);
    const LoopbackFtpServer ftps(dir.File("ftps"), account, authority,
                                 LoopbackFtpServer::Tls::Implicit);
    const LoopbackSshServer ssh(dir.File("ssh"), account);
    const LoopbackPyFtpServer py(dir.File("py"), dir.File("pyroot"));

    for (const int port : {ftp.Port(), ftps.Port(), ssh.Port(), py.Port()}) {
        // 127.0.0.1 as the IPv4 table writes it: the address's bytes in memory order.
        EXPECT_EQ(ListeningAddresses("/proc/net/tcp", port), std::vector<std::string>{"0100007F"})
            << port;
        EXPECT_EQ(ListeningAddresses("/proc/net/tcp6", port), std::vector<std::string>{}) << port;
    }
}

} // namespace
