// One question that a worker puts to the windows and waits for. The worker and the
// request travelling in the event share it, so either may go first: a request that is
// dropped unanswered (no window for it, the manager gone, the queue destroyed) ends
// the wait with no answer, and an answer that comes after the worker stopped waiting
// lands here and is forgotten.
//
// Lock: m_lock guards every member; m_changed wakes the waiter.
#pragma once

#include <wx/string.h>

#include <condition_variable>
#include <mutex>

namespace orv {

class NetPromptExchange
{
public:
    // The first of Answer and Abandon decides; later calls change nothing.
    void Answer(const wxString& text, bool accepted);
    void Abandon();

    // Until answered or abandoned. True when answered; text and accepted are then set.
    bool Wait(wxString& text, bool& accepted);

private:
    enum class State
    {
        Pending,
        Answered,
        Abandoned
    };

    std::mutex m_lock;
    std::condition_variable m_changed;
    State m_state = State::Pending;
    wxString m_text;
    bool m_accepted = false;
};

} // namespace orv
