// Running out of memory in a comparison (application-wide helpers): the
// one-time message shown for the worker that ran out, and the stop that follows.
#pragma once

#include <atomic>
#include <functional>
#include <stdexcept>

// Holds the "out-of-memory message pending" flag of the application. The
// application builds it with a poster that queues zdxEVT_SHOW_OUT_OF_VM_MSG
// (id -1) to itself and a predicate that is true once the program is closing;
// its handler shows the message and then calls Clear().
class zdxOutOfMemoryMessage
{
public:
    zdxOutOfMemoryMessage(std::function<void()> post, std::function<bool()> closing);

    // Worker threads only, never the user-interface thread (it would wait for
    // itself). Of several workers at once exactly one posts the message and
    // waits, in 5 ms steps, until it has been closed or the program closes;
    // it answers true, the others false at once. Both arguments are ignored.
    bool ShowOutOfVirtualMemoryMessage(const wchar_t* text = nullptr, bool flag = false);
    void Clear();
    bool IsPending() const { return m_pending.load(); }

private:
    std::function<void()> m_post;
    std::function<bool()> m_closing;
    std::atomic<bool> m_pending{false};
};

// Thrown by OutOfVirtualMemoryTotal so that the worker never returns into the
// comparison that ran out of memory; the worker's thread entry catches it.
class zdxComparisonAbandoned : public std::runtime_error
{
public:
    zdxComparisonAbandoned() : std::runtime_error("comparison abandoned: out of memory") {}
};

// Stops the active compare window's comparison through stopActive (the
// application passes its OnStop), then abandons the calling worker's work.
[[noreturn]] void OutOfVirtualMemoryTotal(const std::function<void()>& stopActive);
