/*
 * Forwards events to a target that can be taken away, under one lock; events passed by reference
 * are cloned first.
 */
#include "Net/workers/NetEventRelay.h"

#include <memory>

namespace orv {

void NetEventRelay::Detach()
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_target = nullptr;
}

void NetEventRelay::QueueEvent(wxEvent* event)
{
    // Owned before the lock is taken, so a dropped event is freed after the lock is released.
    std::unique_ptr<wxEvent> owned(event);
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_target)
        m_target->QueueEvent(owned.release());
}

void NetEventRelay::AddPendingEvent(const wxEvent& event)
{
    QueueEvent(event.Clone());
}

} // namespace orv
