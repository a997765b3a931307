/*
 * Holds at most one state for an owner and id, from Remember until TakeBack removes it.
 */
#include "mainframe/DisabledBehindDialog.h"

void zdxDisabledBehindDialog::Remember(const void* owner, int id, bool wasEnabled)
{
    // emplace leaves an existing entry alone: after true, a second call with false changes
    // nothing.
    m_before.emplace(std::make_pair(owner, id), wasEnabled);
}

std::optional<bool> zdxDisabledBehindDialog::TakeBack(const void* owner, int id)
{
    const auto item = m_before.find({owner, id});
    if (item == m_before.end())
        return std::nullopt;
    const bool enabled = item->second;
    m_before.erase(item);
    return enabled;
}
