// The windows that asked the manager for events: named subscriptions, one per handler
// name, which receive the answers to their own requests, and anonymous ones (the host
// windows), which receive every event of the ids they chose. A subscription takes an
// event whose id is in its set or is the family's catch-all id. A window destroyed
// without unsubscribing takes nothing more: its subscriptions follow it weakly.
//
// No lock of its own: the manager's lock guards it.
#pragma once

#include <wx/event.h>
#include <wx/string.h>
#include <wx/weakref.h>

#include <map>
#include <set>
#include <vector>

namespace orv {

class NetSubscriptions
{
public:
    // Replaces an earlier subscription of that name.
    void Register(const wxString& handlerName, wxEvtHandler* handler, const std::set<int>& ids);
    void Register(wxEvtHandler* handler, const std::set<int>& ids);
    void Unregister(const wxString& handlerName);
    // Every anonymous subscription of the handler.
    void Unregister(wxEvtHandler* handler);

    // Null when no subscription of that name takes the id, or its handler is gone.
    wxEvtHandler* Named(const wxString& handlerName, int id, int allId) const;
    // The living handlers that take the id.
    std::vector<wxEvtHandler*> Anonymous(int id, int allId) const;
    // Every living named handler that takes the id, whatever its name.
    std::vector<wxEvtHandler*> EveryNamed(int id, int allId) const;
    // Drops the subscriptions whose handler is gone.
    void Prune();
    bool Empty() const { return m_named.empty() && m_anonymous.empty(); }

private:
    struct Subscription
    {
        wxWeakRef<wxEvtHandler> handler;
        std::set<int> ids;

        bool Takes(int id, int allId) const
        {
            return handler && (ids.count(id) || ids.count(allId));
        }
    };

    std::map<wxString, Subscription> m_named;
    std::map<wxString, Subscription> m_anonymous; // under a key of their own
};

} // namespace orv
