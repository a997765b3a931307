/*
 * Keeps weak handler references in two maps and picks from them who receives an event id. Both
 * Register overloads drop dead entries first; the lookups are const and merely skip them. What the
 * lookups return are raw pointers, good only while the handlers live.
 */
#include "Net/manager/NetSubscriptions.h"

#include "common/UuidText.h"

namespace orv {

void NetSubscriptions::Register(const wxString& handlerName, wxEvtHandler* handler,
                                const std::set<int>& ids)
{
    Prune();
    // The id set is replaced, not merged: {1, 2} followed by {3} leaves {3}.
    m_named[handlerName] = Subscription{handler, ids};
}

void NetSubscriptions::Register(wxEvtHandler* handler, const std::set<int>& ids)
{
    Prune();
    // A fresh key per call, so a handler registered twice has two entries, is returned twice by
    // Anonymous and loses both in one Unregister.
    m_anonymous[GenerateUUID()] = Subscription{handler, ids};
}

void NetSubscriptions::Unregister(const wxString& handlerName)
{
    m_named.erase(handlerName);
}

void NetSubscriptions::Unregister(wxEvtHandler* handler)
{
    for (auto entry = m_anonymous.begin(); entry != m_anonymous.end();)
        entry =
            entry->second.handler.get() == handler ? m_anonymous.erase(entry) : std::next(entry);
}

wxEvtHandler* NetSubscriptions::Named(const wxString& handlerName, int id, int allId) const
{
    const auto found = m_named.find(handlerName);
    // With allId 9, a set {5} takes id 5 but not 6, while {9} takes both.
    if (found == m_named.end() || !found->second.Takes(id, allId))
        return nullptr;
    return found->second.handler.get();
}

std::vector<wxEvtHandler*> NetSubscriptions::Anonymous(int id, int allId) const
{
    std::vector<wxEvtHandler*> handlers;
    for (const auto& entry : m_anonymous)
        if (entry.second.Takes(id, allId))
            handlers.push_back(entry.second.handler.get());
    return handlers;
}

std::vector<wxEvtHandler*> NetSubscriptions::EveryNamed(int id, int allId) const
{
    std::vector<wxEvtHandler*> handlers;
    for (const auto& entry : m_named)
        if (entry.second.Takes(id, allId))
            handlers.push_back(entry.second.handler.get());
    return handlers;
}

void NetSubscriptions::Prune()
{
    for (auto* subscriptions : {&m_named, &m_anonymous})
        for (auto entry = subscriptions->begin(); entry != subscriptions->end();)
            entry = entry->second.handler ? std::next(entry) : subscriptions->erase(entry);
}

} // namespace orv
