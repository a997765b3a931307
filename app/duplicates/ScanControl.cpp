/*
 * Lets one thread stop, pause or resume work in others that call Checkpoint; the flags change
 * under the mutex so that a waiting thread cannot miss the wake-up.
 */
#include "duplicates/ScanControl.h"

void ScanControl::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
}

void ScanControl::Pause()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_paused = true;
}

void ScanControl::Resume()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_paused = false;
    }
    m_wake.notify_all();
}

bool ScanControl::Checkpoint()
{
    if (m_stop)
        return false;
    std::unique_lock<std::mutex> lock(m_mutex);
    // A stop also ends the wait, so a paused scan can be stopped without resuming it.
    m_wake.wait(lock, [this] { return !m_paused || m_stop; });
    return !m_stop;
}
