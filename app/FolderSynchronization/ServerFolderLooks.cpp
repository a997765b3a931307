/*
 * Remembers the result for each folder, failures included, so a repeated Look is answered from
 * m_seen. Find and Absent call each other: when a listing fails, Absent has Find list the parent,
 * which may climb in turn until a listing succeeds or the empty path is reached.
 */
#include "FolderSynchronization/ServerFolderLooks.h"

ServerFolderLooks::ServerFolderLooks(RemoteSyncSide& side, RemoteSyncSide::Stop stop)
    : m_side(side), m_stop(std::move(stop))
{
}

const ServerFolderLooks::Entries* ServerFolderLooks::Look(const wxString& folder, wxString& why)
{
    const Seen& seen = Find(folder);
    why = seen.why;
    return seen.listed ? &seen.entries : nullptr;
}

const ServerFolderLooks::Seen& ServerFolderLooks::Find(const wxString& folder)
{
    const auto known = m_seen.find(folder);
    if (known != m_seen.end())
        return known->second;
    Seen seen;
    // A parent already listed can settle the matter without a request to the server.
    if (Absent(folder, false)) {
        seen.listed = true;
    } else {
        seen.listed = m_side.Look(folder, seen.entries, seen.why, m_stop);
        if (!seen.listed && Absent(folder, true)) {
            seen.listed = true;
            seen.why.clear();
        }
    }
    // std::map does not move its elements, so pointers from earlier Look calls stay valid.
    return m_seen.emplace(folder, std::move(seen)).first->second;
}

bool ServerFolderLooks::Absent(const wxString& folder, bool askParent)
{
    if (folder.empty())
        return false;
    const wxString parent = RemoteParentPath(folder);
    const auto known = m_seen.find(parent);
    if (known == m_seen.end() && !askParent)
        return false;
    const Seen& above = known != m_seen.end() ? known->second : Find(parent);
    if (!above.listed)
        return false;
    return !above.entries.count(folder.AfterLast('/'));
}
