// Stands between the workers and the manager that receives their events. A stopped
// worker ends only after its running request, so a worker and its protocol object can
// outlive the manager; they post here, and the relay passes each event on while the
// manager is attached and drops it (with the payload it owns) once it is not.
//
// The workers share the relay's ownership, so it goes with the last of them. It never
// keeps events of its own, so it may be destroyed on any thread.
//
// Lock: m_lock guards m_target; an event is handed on while it is held, so after
// Detach returns no event reaches the old target.
#pragma once

#include <wx/event.h>

#include <mutex>

namespace orv {

class NetEventRelay : public wxEvtHandler
{
public:
    explicit NetEventRelay(wxEvtHandler* target) : m_target(target) {}

    void Detach();

    void QueueEvent(wxEvent* event) override;
    void AddPendingEvent(const wxEvent& event) override;

private:
    std::mutex m_lock;
    wxEvtHandler* m_target;
};

} // namespace orv
