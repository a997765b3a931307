// Receives what workers and the manager post, on the test's thread, and keeps a copy
// of each event in arrival order. Password requests are answered by the test's
// function, or else left unanswered (the request is then freed, as a dropped event's).
#pragma once

#include "Net/events/AccountEventData.h"
#include "Net/events/LoggingEventData.h"
#include "Net/events/NetEventData.h"
#include "Net/events/NetEvents.h"
#include "Net/workers/NetPromptRequest.h"
#include "common/CommonEvents.h"
#include "common/orvRegisteredThread.h"
#include "support/ConsoleEventLoop.h"

#include <wx/event.h>

#include <functional>
#include <memory>
#include <vector>

// type and id are set for each recorded event, the other fields only for the kind named beside
// them. Copies of an event share one data object.
struct RecordedEvent
{
    wxEventType type;
    int id;
    std::shared_ptr<orv::NetEventData> data; // protocol events
    wxString threadId;                       // thread events
    wxString text;                           // logging events: the line
};

// The bound handlers run while the test processes events, as the Wait methods do. They take over
// the object each event carries, so the recorder or its copies own it from then on.
class NetEventRecorder : public wxEvtHandler
{
public:
    NetEventRecorder()
    {
        Bind(orvEVT_NET_PROTOCOL_EVENT, &NetEventRecorder::OnProtocol, this);
        Bind(orvEVT_THREAD_EVENT, &NetEventRecorder::OnThread, this);
        Bind(orvEVT_NET_PASSWORD_EVENT, &NetEventRecorder::OnPrompt, this);
        Bind(orvEVT_NET_LOGGING_EVENT, &NetEventRecorder::OnLogging, this);
        Bind(orvEVT_NET_ACCOUNT_EVENT, &NetEventRecorder::OnAccount, this);
    }

    // Runs inside the handler for a password event, with a request that is still owned there. When
    // unset, no answer is given.
    std::function<void(orv::NetPromptRequest&)> answer;
    // With keepRequests, requests stay here unanswered after the answer function ran.
    bool keepRequests = false;
    // Owns the kept requests, so a test can answer one later or drop it by removing it.
    std::vector<std::unique_ptr<orv::NetPromptRequest>> kept;
    std::vector<RecordedEvent> events;

    // Returns copies in arrival order, so the result stays valid when more events arrive.
    std::vector<RecordedEvent> Protocol(int id) const
    {
        std::vector<RecordedEvent> found;
        for (const RecordedEvent& event : events)
            if (event.type == orvEVT_NET_PROTOCOL_EVENT && event.id == id)
                found.push_back(event);
        return found;
    }

    size_t CountProtocol() const
    {
        size_t count = 0;
        // The comparison adds 1 or 0, so protocol events of any id count and other kinds do not.
        for (const RecordedEvent& event : events)
            count += event.type == orvEVT_NET_PROTOCOL_EVENT;
        return count;
    }

    bool HasThreadEvent(int id, const wxString& threadId) const
    {
        for (const RecordedEvent& event : events)
            if (event.type == orvEVT_THREAD_EVENT && event.id == id && event.threadId == threadId)
                return true;
        return false;
    }

    bool WaitProtocolCount(size_t count)
    {
        // Counts from the recorder's creation, not from this call: with two events already there,
        // a count of 3 waits for one more. Reaching more than the count also ends the wait.
        return ProcessEventsUntil([&] { return CountProtocol() >= count; });
    }

    bool WaitThreadEvent(int id, const wxString& threadId)
    {
        // An event recorded before the call counts too, so a thread that has already reported is
        // not missed.
        return ProcessEventsUntil([&] { return HasThreadEvent(id, threadId); });
    }

private:
    void OnProtocol(orvCommandEvent& event)
    {
        // Ownership moves from the event to data and then into the shared pointer of the recorded
        // entry.
        std::unique_ptr<orv::NetEventData> data = orv::TakeClientObject<orv::NetEventData>(event);
        events.push_back(
            {event.GetEventType(), event.GetId(), std::move(data), wxString(), wxString()});
    }

    void OnThread(orvCommandEvent& event)
    {
        std::unique_ptr<orv::THREAD_EVENT> data = orv::TakeClientObject<orv::THREAD_EVENT>(event);
        // An event without data is still recorded, with an empty thread id.
        events.push_back(
            {event.GetEventType(), event.GetId(), nullptr, data ? data->m_sUUID : wxString()});
    }

    void OnLogging(orvCommandEvent& event)
    {
        std::unique_ptr<orv::LoggingEventData> line =
            orv::TakeClientObject<orv::LoggingEventData>(event);
        events.push_back({event.GetEventType(), event.GetId(), nullptr, wxString(),
                          line ? line->text : wxString()});
    }

    void OnAccount(orvCommandEvent& event)
    {
        // The account data is taken only to be freed at the end of this statement; the type and id
        // are what is kept.
        orv::TakeClientObject<orv::AccountEventData>(event);
        events.push_back({event.GetEventType(), event.GetId(), nullptr, wxString(), wxString()});
    }

    void OnPrompt(orvCommandEvent& event)
    {
        std::unique_ptr<orv::NetPromptRequest> request =
            orv::TakeClientObject<orv::NetPromptRequest>(event);
        // Recorded before the answer function runs, so that function already finds the event in
        // the list.
        events.push_back({event.GetEventType(), event.GetId(), nullptr, wxString(), wxString()});
        if (request && answer)
            answer(*request);
        // A request that is not kept is freed when this handler returns, whether it was answered
        // or not.
        if (request && keepRequests)
            kept.push_back(std::move(request));
    }
};
