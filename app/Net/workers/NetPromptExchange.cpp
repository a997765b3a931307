/*
 * Settles a one-time outcome under the lock, then wakes the waiter. A settled exchange never
 * becomes pending again, so a later Wait returns at once with the same outcome.
 */
#include "Net/workers/NetPromptExchange.h"

namespace orv {

void NetPromptExchange::Answer(const wxString& text, bool accepted)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_state != State::Pending)
            return;
        m_state = State::Answered;
        // A deep copy: the text crosses threads.
        m_text = wxString(text.wc_str());
        m_accepted = accepted;
    }
    m_changed.notify_all();
}

void NetPromptExchange::Abandon()
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_state != State::Pending)
            return;
        m_state = State::Abandoned;
    }
    m_changed.notify_all();
}

bool NetPromptExchange::Wait(wxString& text, bool& accepted)
{
    std::unique_lock<std::mutex> lock(m_lock);
    // The state is tested before sleeping, so an answer given before the wait began is not missed
    // and a spurious wake-up is ignored.
    m_changed.wait(lock, [this] { return m_state != State::Pending; });
    if (m_state != State::Answered)
        return false;
    text = wxString(m_text.wc_str());
    accepted = m_accepted;
    return true;
}

} // namespace orv
