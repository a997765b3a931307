/*
 * Implements the event's construction, copying and cleanup, and the queueing that hands over its
 * payload.
 */
#include "common/orvCommandEvent.h"

orvCommandEvent::orvCommandEvent(wxEventType type, int id) : wxEvent(id, type)
{
    m_isCommandEvent = true;
    // Lets the event climb to parent windows; a plain wxEvent does not propagate by default.
    m_propagationLevel = wxEVENT_PROPAGATE_MAX;
}

// The ownership flag is left at false, so only the original deletes the object.
orvCommandEvent::orvCommandEvent(const orvCommandEvent& other)
    : wxEvent(other), m_clientData(other.m_clientData), m_clientObject(other.m_clientObject),
      m_int(other.m_int), m_extraLong(other.m_extraLong), m_string(other.m_string.Clone())
{
}

orvCommandEvent::~orvCommandEvent()
{
    if (m_ownsClientObject)
        delete m_clientObject;
}

namespace orv {

bool QueueCommandEvent(wxEvtHandler* target, wxEventType type, int id, wxClientData* object,
                       void* data)
{
    if (!target) {
        delete object;
        return false;
    }
    auto* event = new orvCommandEvent(type, id);
    event->SetClientObject(object);
    event->OwnClientObject();
    event->SetClientData(data);
    // The queue now owns the event, which must not be touched afterwards.
    wxQueueEvent(target, event);
    return true;
}

} // namespace orv
