// The check a session window gives a path before it becomes a pane's path: the text
// (empty for an entry that stands for no path) without surrounding white space; a remote
// path passes when its account is found, a local one when it names what the window
// compares. accept lets any non-empty path pass. The record's checksum confirmation is
// cleared first and set again for a remote path when the record uses checksums.
#pragma once

#include "newsessions/model/PathObject.h"

#include <wx/string.h>

#include <functional>
#include <optional>

class CSessionSettings;

enum class SessionPathKinds
{
    FilesOrFolders,   // text sessions compare files, archives and folders of files
    FilesOnly,        // binary sessions compare two files
    FoldersOrArchives // folder sessions compare folders, also inside archives
};

// The account of a remote path into account; false when the user cancelled the choice.
using RemoteAccountLookup = std::function<bool(const wxString& path, wxString& account)>;

// The entry to store, valid and with the checked (trimmed) text as its path; nothing
// when the path is refused.
std::optional<PathObject> CheckSessionPath(const PathObject& entry, bool accept,
                                           SessionPathKinds kinds, CSessionSettings& settings,
                                           const RemoteAccountLookup& findAccount);
