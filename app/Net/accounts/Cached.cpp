#include "Net/accounts/Cached.h"

#include <algorithm>

namespace orv {

namespace {

// Overwrites a secret's characters before its memory goes back.
void Wipe(wxString& secret)
{
    std::fill(secret.begin(), secret.end(), wxUniChar(' '));
    secret.clear();
}

} // namespace

void Cached::Erase(std::map<wxString, wxString>::iterator entry)
{
    Wipe(entry->second);
    m_entries.erase(entry);
}

void Cached::Set(const wxString& id, const wxString& secret)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const auto old = m_entries.find(id);
    if (old != m_entries.end())
        Erase(old);
    m_entries.emplace(id, secret);
}

wxString Cached::Get(const wxString& id) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    const auto found = m_entries.find(id);
    return found == m_entries.end() ? wxString() : found->second;
}

void Cached::Clear()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    while (!m_entries.empty())
        Erase(m_entries.begin());
}

void Cached::UpdateMap(const wxString& id, wxString& secret, int operation)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    switch (operation) {
    case OperationSet:
        Set(id, secret);
        break;
    case OperationGet:
        secret = Get(id);
        break;
    case OperationRemove:
        if (id.empty()) {
            Clear();
        } else {
            const auto found = m_entries.find(id);
            if (found != m_entries.end())
                Erase(found);
        }
        break;
    case OperationClear:
        Clear();
        break;
    default:
        break;
    }
}

} // namespace orv
