/*
 * Finds free ports by binding them and tests servers by connecting to them. The free-port
 * functions go through Bind, which closes its socket at once, so their answer is a snapshot:
 * another process can take the port before the caller does. LoopbackSocket instead hands over the
 * bound socket, which keeps the port held.
 */
#include "support/LoopbackPorts.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <random>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

sockaddr_in Loopback(int port)
{
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// The port bound (0 picks one), or 0 when it is taken.
int Bind(int port)
{
    // LoopbackSocket writes the port it got into this local copy, so Bind(0) returns the system's
    // choice, while Bind(21000) returns 21000 or 0.
    const int fd = LoopbackSocket(port, false);
    if (fd < 0)
        return 0;
    ::close(fd);
    return port;
}

// A connected socket, or -1.
int Connection(int domain, const sockaddr* address, socklen_t size)
{
    const int fd = ::socket(domain, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, address, size) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

bool Connects(int domain, const sockaddr* address, socklen_t size)
{
    const int fd = Connection(domain, address, size);
    if (fd >= 0)
        ::close(fd);
    // After the close fd is only a number, compared to tell whether the connection was made.
    return fd >= 0;
}

} // namespace

int LoopbackSocket(int& port, bool listening)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in address = Loopback(port);
    socklen_t size = sizeof address;
    // getsockname comes last because a requested port 0 has its real number only once bound. On
    // failure the caller's port stays unchanged.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        (listening && ::listen(fd, 1) != 0) ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

int FreeLoopbackPort()
{
    const int port = Bind(0);
    if (port == 0)
        throw std::runtime_error("no free loopback port");
    return port;
}

// count must not exceed 12768, or the bounds of the distribution cross. For 16 the first port lies
// between 20000 and 32752, so the last is at most 32767.
int FreeLoopbackPortRange(int count)
{
    // Below the ephemeral ports: after a busy run the closed connections of clients,
    // waiting out their time there, leave few runs of free ports in that range.
    constexpr int kLowest = 20000, kEphemeral = 32768;
    std::minstd_rand pick(std::random_device{}());
    std::uniform_int_distribution<int> firsts(kLowest, kEphemeral - count);
    for (int attempt = 0; attempt < 200; ++attempt) {
        const int first = firsts(pick);
        int free = 0;
        // Stops at the first taken port; the next attempt then starts from another random place.
        while (free < count && Bind(first + free) == first + free)
            ++free;
        if (free == count)
            return first;
    }
    throw std::runtime_error("no free range of loopback ports");
}

int LoopbackConnection(int port)
{
    const sockaddr_in address = Loopback(port);
    return Connection(AF_INET, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

bool LoopbackAccepts(int port)
{
    const sockaddr_in address = Loopback(port);
    return Connects(AF_INET, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

bool UnixSocketAccepts(const std::string& path)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // One byte must stay for the closing zero, which the zeroed address already holds: where
    // sun_path has 108 bytes, 107 characters fit.
    if (path.size() >= sizeof address.sun_path)
        return false;
    path.copy(address.sun_path, path.size());
    return Connects(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}
