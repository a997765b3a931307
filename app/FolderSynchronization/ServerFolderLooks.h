// The listings of a server side's folders taken for one check before an upload, each
// folder asked at most once. A folder that cannot be listed is looked for in its
// parent's listing: one that is not there holds nothing, so a new tree costs a listing
// of where it begins, not one per folder. The run's thread only.
#pragma once

#include "FolderSynchronization/RemoteSyncSide.h"

#include <map>

class ServerFolderLooks
{
public:
    using Entries = std::map<wxString, zdPlatform::ItemFacts>;

    ServerFolderLooks(RemoteSyncSide& side, RemoteSyncSide::Stop stop);

    // The entries of folder (below the side's folder, "" for itself), or null with why
    // when it could not be listed and may be there.
    const Entries* Look(const wxString& folder, wxString& why);

private:
    struct Seen
    {
        bool listed = false;
        Entries entries;
        wxString why;
    };
    const Seen& Find(const wxString& folder);
    // Whether the parent's listing lacks folder's name; without askParent only a
    // listing taken already counts.
    bool Absent(const wxString& folder, bool askParent);

    RemoteSyncSide& m_side;
    RemoteSyncSide::Stop m_stop;
    std::map<wxString, Seen> m_seen;
};
