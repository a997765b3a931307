// The children a remote folder's item gets in a folder tree of remote files: the
// folder's own entries, without "." and "..", folders first and then by name, each
// with its full path on the server. Nothing in the program shows such a tree yet; the
// listing waits for the server, so it runs on a worker thread and the tree is filled
// on the interface thread.
#pragma once

#include "Net/manager/RemoteFiles.h"

#include <wx/string.h>

#include <vector>

namespace orv {

struct RemoteTreeChild
{
    wxString name;
    wxString path;
    bool folder = false;

    bool operator==(const RemoteTreeChild& other) const
    {
        return name == other.name && path == other.path && folder == other.folder;
    }
};

// The path of the placeholder item below an account's own item: its root folder.
extern const char* const kRemoteTreeRootPlaceholder;

// The folder an item's path stands for: "/" for an empty path and for the placeholder;
// a path on the server ("/...") as the server names it, since a child's path holds the
// entry's name unescaped; any other text as an address, its path percent-decoded.
// Without a trailing "/" (but "/" itself).
wxString RemoteTreeItemFolder(const wxString& itemPath);

// Lists the item's folder one level deep; false, with the reason in error and no
// children, when it could not be listed.
bool ListRemoteTreeChildren(RemoteFiles& files, const wxString& accountId, const wxString& itemPath,
                            std::vector<RemoteTreeChild>& children, wxString& error,
                            const RemoteStop& stop);

} // namespace orv
