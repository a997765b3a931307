#include "mainframe/TerminationSignals.h"

#include <csignal>

// The toolkit's event loop is GLib's; its signal sources run handlers in the loop.
extern "C" {
unsigned g_unix_signal_add(int signum, int (*handler)(void*), void* data);
}

namespace {

std::function<void()>& Request()
{
    static std::function<void()> request;
    return request;
}

int Deliver(void*)
{
    if (Request())
        Request()();
    return 1; // keep the source for the next signal
}

} // namespace

void OnTerminationSignals(std::function<void()> request)
{
    const bool first = !Request();
    Request() = std::move(request);
    if (!first)
        return;
    g_unix_signal_add(SIGTERM, &Deliver, nullptr);
    g_unix_signal_add(SIGINT, &Deliver, nullptr);
}
