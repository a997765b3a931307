// A connection to a loopback listener is the socket its users expect: non-blocking,
// closed on exec, and sending each small request at once (without it the SFTP
// pipeline's requests wait for delayed acknowledgements, some ten times slower);
// a port nobody listens on fails with the reason.
#include "Net/protocols/TcpConnect.h"
#include "support/LoopbackPorts.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

TEST(TcpConnect, TheSocketIsNonBlockingClosedOnExecAndSendsAtOnce)
{
    int port = 0;
    const int listener = LoopbackSocket(port, true);
    ASSERT_GE(listener, 0);
    std::string failure;
    bool unknownHost = true;
    const int fd = orv::ConnectTcp("127.0.0.1", port, 5000, failure, unknownHost);
    ASSERT_GE(fd, 0) << failure;
    EXPECT_FALSE(unknownHost);
    EXPECT_TRUE(::fcntl(fd, F_GETFL) & O_NONBLOCK);
    EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC);
    int noDelay = 0;
    socklen_t length = sizeof noDelay;
    ASSERT_EQ(::getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, &length), 0);
    EXPECT_NE(noDelay, 0);
    ::close(fd);
    ::close(listener);
    // The port is free again: nothing answers there.
    const int refused = orv::ConnectTcp("127.0.0.1", port, 5000, failure, unknownHost);
    EXPECT_EQ(refused, -1);
    EXPECT_FALSE(failure.empty());
}

} // namespace
