// A worker thread that carries a UUID and an id and announces its start and its end
// to an event handler, so that a manager can follow its live workers. Subclasses call
// orvRegisteredThread::Entry first in their own Entry.
//
// The handler must outlive the thread: events are queued to it from the worker. The
// thread pointer in an exit event only identifies the thread; a detached thread is
// gone by the time the handler sees it.
#pragma once

#include <wx/clntdata.h>
#include <wx/string.h>
#include <wx/thread.h>

class wxEvtHandler;

namespace orv {

class orvRegisteredThread;

// Event ids of orvEVT_THREAD_EVENT posted by registered threads.
enum
{
    ORV_THREAD_EXITED = 10000,
    ORV_THREAD_STARTED = 10001
};

// Payload of the start and exit events; the handler deletes it.
class THREAD_EVENT : public wxClientData
{
public:
    THREAD_EVENT() = default;
    THREAD_EVENT(orvRegisteredThread* thread, const wxString& uuid, int id, int eventId);
    THREAD_EVENT(const THREAD_EVENT& other);
    THREAD_EVENT& operator=(const THREAD_EVENT& other);
    void Swap(THREAD_EVENT& other);

    orvRegisteredThread* m_pThread = nullptr;
    wxString m_sUUID;
    int m_nId = 0;
    int m_nEventId = 0; // ORV_THREAD_STARTED or ORV_THREAD_EXITED
};

class orvRegisteredThread : public wxThread
{
public:
    // handler may be null: then nothing is announced.
    orvRegisteredThread(wxEvtHandler* handler, int id, wxThreadKind kind);

    wxString GetUUID() const { return m_sUUID; }
    int GetId() const { return m_nId; }
    wxEvtHandler* GetEventHandler() const { return m_pHandler; }

protected:
    // Announces the start; returns 0.
    ExitCode Entry() override;
    // Announces the end.
    void OnExit() override;

private:
    void Announce(int eventId);

    wxEvtHandler* const m_pHandler;
    const wxString m_sUUID;
    const int m_nId;
};

} // namespace orv
