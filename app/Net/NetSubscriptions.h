// The windows that asked the manager for events: named subscriptions, one per handler
// name, which receive the answers to their own requests, and anonymous ones (the host
// windows), which receive every event of the ids they chose. A subscription takes an
// event whose id is in its set or is the family's catch-all id.
//
// No lock of its own: the manager's lock guards it.
#pragma once

#include <wx/string.h>

#include <map>
#include <set>
#include <vector>

class wxEvtHandler;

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

    // Null when no subscription of that name takes the id.
    wxEvtHandler* Named(const wxString& handlerName, int id, int allId) const;
    std::vector<wxEvtHandler*> Anonymous(int id, int allId) const;

private:
    struct Subscription
    {
        wxEvtHandler* handler;
        std::set<int> ids;

        bool Takes(int id, int allId) const { return ids.count(id) || ids.count(allId); }
    };

    std::map<wxString, Subscription> m_named;
    std::map<wxString, Subscription> m_anonymous; // under a key of their own
};

} // namespace orv
