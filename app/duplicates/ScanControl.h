// Stop and pause of one search, shared by the window and the scan thread. The stop
// flag is atomic; a paused scan waits on the condition, and the wait ends on resume
// or on stop, never otherwise.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

class ScanControl
{
public:
    void Stop();
    void Pause();
    void Resume();
    bool Stopped() const { return m_stop.load(); }
    // Waits while paused; false once a stop was asked.
    bool Checkpoint();

private:
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex; // guards m_paused
    std::condition_variable m_wake;
    bool m_paused = false;
};
