/*
 * Resolves a host name and tries its addresses in order until one connects. The sockets are
 * non-blocking from the start, so poll can limit the wait for each connection.
 */
#include "Net/protocols/TcpConnect.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace orv {
namespace {

// The socket once connected, else -1 with errno's reason.
int ConnectOne(const addrinfo& address, int timeoutMs, std::string& failure)
{
    const int fd = ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                            address.ai_protocol);
    if (fd < 0) {
        failure = std::strerror(errno);
        return -1;
    }
    int error = 0;
    if (::connect(fd, address.ai_addr, address.ai_addrlen) != 0) {
        error = errno;
        if (error == EINPROGRESS) {
            pollfd wait{fd, POLLOUT, 0};
            int ready = 0;
            do
                ready = ::poll(&wait, 1, timeoutMs);
            while (ready < 0 && errno == EINTR);
            // poll reports a socket whose connection failed as ready too, so SO_ERROR tells the
            // outcome: 0 when connected, else the error code.
            socklen_t length = sizeof error;
            if (ready == 0)
                error = ETIMEDOUT;
            else if (ready < 0)
                error = errno;
            else if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
                error = errno;
        }
    }
    if (error == 0) {
        // Many small requests are in flight at once: Nagle would hold each new one
        // back until the server's delayed acknowledgement of the one before.
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        return fd;
    }
    failure = std::strerror(error);
    ::close(fd);
    return -1;
}

} // namespace

int ConnectTcp(const std::string& host, int port, int timeoutMs, std::string& failure,
               bool& unknownHost)
{
    unknownHost = false;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // The port is passed as digits, so no service name is looked up. AI_ADDRCONFIG leaves out
    // address families this machine has no address for.
    hints.ai_flags = AI_ADDRCONFIG | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const int looked = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
    if (looked != 0) {
        // Other lookup errors, such as a name server that does not answer for now, leave
        // unknownHost false.
        unknownHost = looked == EAI_NONAME || looked == EAI_NODATA;
        failure = ::gai_strerror(looked);
        return -1;
    }
    int fd = -1;
    // The timeout holds for each address: three silent ones at 30000 ms take 90 seconds. If all
    // fail, failure holds the last one's reason.
    for (const addrinfo* at = found; at && fd < 0; at = at->ai_next)
        fd = ConnectOne(*at, timeoutMs, failure);
    ::freeaddrinfo(found);
    return fd;
}

} // namespace orv
