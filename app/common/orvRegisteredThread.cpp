#include "common/orvRegisteredThread.h"

#include "common/CommonEvents.h"
#include "common/UuidText.h"
#include "common/orvCommandEvent.h"

#include <utility>

namespace orv {

THREAD_EVENT::THREAD_EVENT(orvRegisteredThread* thread, const wxString& uuid, int id, int eventId)
    : m_pThread(thread), m_sUUID(uuid), m_nId(id), m_nEventId(eventId)
{
}

THREAD_EVENT::THREAD_EVENT(const THREAD_EVENT& other)
    : wxClientData(), m_pThread(other.m_pThread), m_sUUID(other.m_sUUID), m_nId(other.m_nId),
      m_nEventId(other.m_nEventId)
{
}

THREAD_EVENT& THREAD_EVENT::operator=(const THREAD_EVENT& other)
{
    THREAD_EVENT copy(other);
    Swap(copy);
    return *this;
}

void THREAD_EVENT::Swap(THREAD_EVENT& other)
{
    std::swap(m_pThread, other.m_pThread);
    m_sUUID.swap(other.m_sUUID);
    std::swap(m_nId, other.m_nId);
    std::swap(m_nEventId, other.m_nEventId);
}

orvRegisteredThread::orvRegisteredThread(wxEvtHandler* handler, int id, wxThreadKind kind)
    : wxThread(kind), m_pHandler(handler), m_sUUID(GenerateUUID()), m_nId(id)
{
}

wxThread::ExitCode orvRegisteredThread::Entry()
{
    Announce(ORV_THREAD_STARTED);
    return nullptr;
}

void orvRegisteredThread::OnExit()
{
    Announce(ORV_THREAD_EXITED);
}

void orvRegisteredThread::Announce(int eventId)
{
    if (m_pHandler)
        QueueCommandEvent(m_pHandler, orvEVT_THREAD_EVENT, eventId,
                          new THREAD_EVENT(this, m_sUUID, m_nId, eventId));
}

} // namespace orv
