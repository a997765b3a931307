// Event processing for tests of a console program (no display): the toolkit's base
// library gives the test main a console application object, so queued events reach
// their handlers when its pending events are processed or a console event loop runs.
// Every wait here has a time limit, so a lost event fails the test instead of hanging.
#pragma once

#include <wx/app.h>
#include <wx/evtloop.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Processes pending events until done() holds; false when the limit passed first.
inline bool ProcessEventsUntil(const std::function<bool()>& done,
                               std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (wxTheApp)
            wxTheApp->ProcessPendingEvents();
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Runs a real console event loop on the calling thread until a handler calls Exit()
// or the limit passes; Run() tells which. onStart runs inside the loop, so worker
// threads started there post to a loop that already exists, as in the program.
class ConsoleEventLoopRunner
{
public:
    bool Run(std::function<void()> onStart,
             std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        KeptLoop kept;
        wxEventLoopBase& loop = kept.loop;
        wxEventLoopActivator activate(&loop);
        if (onStart)
            wxTheApp->CallAfter(onStart);
        m_loop = &loop;
        m_finished = false;
        bool timedOut = false;
        // Read and cleared on this thread only: the exit request below runs here too,
        // inside the loop or, when it comes late, after the loop has gone.
        auto target = std::make_shared<wxEventLoopBase*>(&loop);
        std::thread watchdog([&, target] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_cv.wait_for(lock, limit, [&] { return m_finished; }))
                return;
            timedOut = true;
            wxTheApp->CallAfter([target] {
                if (*target)
                    (*target)->ScheduleExit();
            });
        });
        loop.Run();
        *target = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_cv.notify_all();
        watchdog.join();
        m_loop = nullptr;
        return !timedOut;
    }

    // From a handler running inside the loop.
    void Exit()
    {
        if (m_loop)
            m_loop->ScheduleExit();
    }

private:
    // A loop of those kept for the whole test program, one not in use. A worker that
    // posted an event wakes the loop it found active up a moment later, when the
    // event's handler may already have ended the loop: no loop may go away under it.
    struct KeptLoop
    {
        KeptLoop() : loop(Take()) {}
        ~KeptLoop() { Idle().push_back(&loop); }
        static std::vector<wxEventLoopBase*>& Idle()
        {
            static auto* idle = new std::vector<wxEventLoopBase*>(); // never freed
            return *idle;
        }
        static wxEventLoopBase& Take()
        {
            std::vector<wxEventLoopBase*>& idle = Idle();
            if (idle.empty())
                return *new wxEventLoop();
            wxEventLoopBase* loop = idle.back();
            idle.pop_back();
            return *loop;
        }
        wxEventLoopBase& loop;
    };

    wxEventLoopBase* m_loop = nullptr;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_finished = false;
};
