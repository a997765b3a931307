/*
 * Sends a state only when the worker count leaves zero or returns to it.
 */
#include "comparewindow/model/BusyCursorCount.h"

void BusyCursorCount::Enter()
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_workers++ == 0)
        m_send(1);
}

void BusyCursorCount::Leave()
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_workers > 0 && --m_workers == 0)
        m_send(0);
}
