/*
 * Posts an out-of-memory notice and holds the calling thread until it is cleared or closing
 * begins.
 */
#include "services/OutOfMemory.h"

#include <chrono>
#include <thread>

zdxOutOfMemoryMessage::zdxOutOfMemoryMessage(std::function<void()> post,
                                             std::function<bool()> closing)
    : m_post(std::move(post)), m_closing(std::move(closing))
{
}

bool zdxOutOfMemoryMessage::ShowOutOfVirtualMemoryMessage(const wchar_t*, bool)
{
    // exchange lets one caller through; others get false while a notice is pending. An empty
    // m_post returns before the flag is set.
    if (!m_post || m_pending.exchange(true))
        return false;
    m_post();
    while (m_pending.load() && !(m_closing && m_closing()))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return true;
}

void zdxOutOfMemoryMessage::Clear()
{
    m_pending.store(false);
}

void OutOfVirtualMemoryTotal(const std::function<void()>& stopActive)
{
    if (stopActive)
        stopActive();
    throw zdxComparisonAbandoned();
}
