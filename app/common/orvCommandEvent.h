// The command event that worker threads queue to windows. The toolkit's own command
// event belongs to its GUI library, which the model libraries do not link, so this is
// a base-library event with the same payload slots (client data, client object, an
// int, a long, a string) and the same upward propagation. Windows bind the program's
// event types with handlers taking orvCommandEvent&; static event tables use
// EVT_ORV_COMMAND.
//
// Payload rule: a sender that puts a heap payload there hands it to the receiving
// handler, which deletes it (orv::TakeClientObject / orv::TakeClientData). An event
// queued by orv::QueueCommandEvent also owns its client object until a handler takes
// it, so a queue dropped unprocessed (a window closed or a program ending first)
// frees it; client data is untyped and stays the sender's and handler's affair.
// Copies of the event share the payload pointers without owning them and deep-copy
// the string, so a copy can cross threads.
#pragma once

#include <memory>
#include <wx/clntdata.h>
#include <wx/event.h>
#include <wx/string.h>

class orvCommandEvent : public wxEvent
{
public:
    explicit orvCommandEvent(wxEventType type = wxEVT_NULL, int id = 0);
    orvCommandEvent(const orvCommandEvent& other);
    orvCommandEvent& operator=(const orvCommandEvent&) = delete;
    ~orvCommandEvent() override;

    wxEvent* Clone() const override { return new orvCommandEvent(*this); }

    void SetClientData(void* data) { m_clientData = data; }
    void* GetClientData() const { return m_clientData; }
    void SetClientObject(wxClientData* object) { m_clientObject = object; }
    wxClientData* GetClientObject() const { return m_clientObject; }
    // The client object is deleted with this event unless a handler takes it first.
    void OwnClientObject() { m_ownsClientObject = true; }
    void SetInt(int value) { m_int = value; }
    int GetInt() const { return m_int; }
    void SetExtraLong(long value) { m_extraLong = value; }
    long GetExtraLong() const { return m_extraLong; }
    void SetString(const wxString& text) { m_string = text; }
    const wxString& GetString() const { return m_string; }

private:
    void* m_clientData = nullptr;
    wxClientData* m_clientObject = nullptr;
    bool m_ownsClientObject = false;
    int m_int = 0;
    long m_extraLong = 0;
    wxString m_string;
};

typedef void (wxEvtHandler::*orvCommandEventFunction)(orvCommandEvent&);
#define orvCommandEventHandler(func) wxEVENT_HANDLER_CAST(orvCommandEventFunction, func)
#define EVT_ORV_COMMAND(id, type, fn) wx__DECLARE_EVT1(type, id, orvCommandEventHandler(fn))

namespace orv {

// Queues a heap event of type (id as given) carrying the payload to target; safe from
// any thread. Without a target nothing is queued, the client object is deleted and the
// result is false, so a caller that attached client data frees that itself.
bool QueueCommandEvent(wxEvtHandler* target, wxEventType type, int id = -1,
                       wxClientData* object = nullptr, void* data = nullptr);

// Handler side of the payload rule: takes the payload out of the event, which then
// holds none, so it is deleted exactly once when the returned pointer goes. A client
// object of another type than T is deleted and null comes back.
template <class T> std::unique_ptr<T> TakeClientObject(orvCommandEvent& event)
{
    std::unique_ptr<wxClientData> raw(event.GetClientObject());
    event.SetClientObject(nullptr);
    T* typed = dynamic_cast<T*>(raw.get());
    if (typed)
        raw.release();
    return std::unique_ptr<T>(typed);
}

// Client data is untyped: the caller names the type the sender put there.
template <class T> std::unique_ptr<T> TakeClientData(orvCommandEvent& event)
{
    std::unique_ptr<T> payload(static_cast<T*>(event.GetClientData()));
    event.SetClientData(nullptr);
    return payload;
}

} // namespace orv
