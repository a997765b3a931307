// Joins a joinable toolkit thread within a time limit, so a thread that never ends
// fails the test instead of hanging it.
#pragma once

#include <wx/thread.h>
#include <wx/utils.h>

#include <chrono>

inline bool JoinWithin(wxThread& thread, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (thread.IsAlive()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        wxMilliSleep(1);
    }
    thread.Wait();
    return true;
}
