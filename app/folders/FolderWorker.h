// One worker thread of a folder comparison (start, side scan, matching, nested
// comparison): owned by the object that starts it and joined by it, never detached.
#pragma once

#include <atomic>
#include <functional>
#include <thread>

class FolderWorker
{
public:
    FolderWorker() = default;
    ~FolderWorker() { Join(); }
    FolderWorker(const FolderWorker&) = delete;
    FolderWorker& operator=(const FolderWorker&) = delete;

    // Starts body; false (body not run) while an earlier body still runs or when the
    // thread cannot be made. A finished earlier thread is joined first.
    bool Start(std::function<void()> body);
    // Waits until the body has returned. Not from the worker itself.
    void Join();
    bool IsRunning() const { return m_running.load(); }

private:
    std::thread m_thread;
    std::atomic<bool> m_running{false};
};
