/*
 * One thread accepts clients on a loopback port and passes bytes between each of them and the
 * server until a side ends, a cut is due or the object is destroyed. The test's own thread steers
 * it through two atomic flags and a pipe that wakes its polls.
 */
#include "support/CuttingRelay.h"

#include "support/LoopbackPorts.h"

#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Moves what from holds to to; false when either side ended.
bool Pass(int from, int to)
{
    char buffer[65536];
    const ssize_t got = ::read(from, buffer, sizeof buffer);
    for (ssize_t sent = 0; got > 0 && sent < got;) {
        const ssize_t n = ::write(to, buffer + sent, std::size_t(got - sent));
        if (n <= 0)
            return false;
        sent += n;
    }
    return got > 0;
}

} // namespace

CuttingRelay::CuttingRelay(int serverPort) : serverPort_(serverPort)
{
    listener_ = LoopbackSocket(port_, true);
    if (listener_ < 0 || ::pipe(wake_) != 0)
        throw std::runtime_error("the relay has no socket");
    // Started last, because Serve uses the listener and the pipe at once.
    thread_ = std::thread([this] { Serve(); });
}

CuttingRelay::~CuttingRelay()
{
    (void)!::write(wake_[1], "x", 1);
    thread_.join();
    ::close(listener_);
    ::close(wake_[0]);
    ::close(wake_[1]);
}

void CuttingRelay::Serve()
{
    for (;;) {
        pollfd waits[] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        // The wake byte is never read, so it stays visible to whichever poll comes next, here or
        // in Relay.
        if (::poll(waits, 2, -1) < 0 || waits[1].revents)
            return;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0)
            Relay(client);
    }
}

void CuttingRelay::Relay(int client)
{
    const int server = LoopbackConnection(serverPort_);
    while (server >= 0) {
        pollfd waits[] = {{client, POLLIN, 0}, {server, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(waits, 3, -1) < 0 || waits[2].revents)
            break;
        // The flag is looked at only when the client's side has stirred, and exchange clears it,
        // so one request ends one connection.
        if (waits[0].revents && cut_.exchange(false)) {
            made_ = true;
            break;
        }
        if ((waits[0].revents && !Pass(client, server)) ||
            (waits[1].revents && !Pass(server, client)))
            break;
    }
    if (server >= 0)
        ::close(server);
    ::close(client);
}
