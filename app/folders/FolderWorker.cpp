/*
 * Runs one body at a time on a thread, with an atomic flag that the thread clears once the body
 * has returned.
 */
#include "folders/FolderWorker.h"

#include <system_error>

bool FolderWorker::Start(std::function<void()> body)
{
    if (m_running.load())
        return false;
    // A finished thread stays joinable until joined, and assigning over a joinable std::thread
    // ends the program.
    Join();
    m_running.store(true);
    try {
        m_thread = std::thread([this, body = std::move(body)]() {
            body();
            m_running.store(false);
        });
    } catch (const std::system_error&) {
        m_running.store(false);
        return false;
    }
    return true;
}

void FolderWorker::Join()
{
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}
