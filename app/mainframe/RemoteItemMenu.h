// The main window's entries in the context menu of a remote file or folder in the
// remote tree: load it into a pane of the active comparison or into a new one.
#pragma once

#include "Net/forms/FileItemType.h"

#include <wx/string.h>

#include <vector>

struct RemoteItemMenuEntry
{
    int id = 0; // 0: a separator
    wxString text;
    int image = 0; // the command picture's id
};

// Accounts, ".." and status lines get none. sessionMode is the active comparison's
// compare mode, or -1 without one.
std::vector<RemoteItemMenuEntry> RemoteItemMenuEntries(orv::FileItemType type, int sessionMode);
