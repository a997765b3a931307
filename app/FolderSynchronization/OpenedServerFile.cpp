#include "FolderSynchronization/OpenedServerFile.h"

#include <wx/intl.h>

bool HoldOpenedServerFile(RemoteSyncSide& side, const wxString& path, wxString& why,
                          const RemoteSyncSide::Stop& stop)
{
    if (side.Waiting().count(path))
        return true;
    std::map<wxString, zdPlatform::ItemFacts> entries;
    if (!side.Look(RemoteParentPath(path), entries, why, stop))
        return false;
    // A link or folder is not replaced by the file a copy of it would be.
    const auto listed = entries.find(path.AfterLast('/'));
    if (listed == entries.end() || listed->second.kind != zdPlatform::EntryKind::File) {
        why = wxString::Format(_("%s is no file on the server."), path);
        return false;
    }
    const RemoteItem item{wxString(), path, false};
    if (!side.Fetch(item, why, stop))
        return false;
    side.KeepBack(path, ComparedTarget{true, listed->second});
    side.Hold({item});
    return true;
}
