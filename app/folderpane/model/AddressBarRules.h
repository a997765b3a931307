// What the folder address bar works out before it asks the folder session anything:
// the folder above a side's path, and where the folder dialog opens.
#pragma once

#include <wx/string.h>

// The folder above path, ending in "/": "/a/b/c/" and "/a/b/c" give "/a/b/", "/a"
// gives "/". Empty when there is none: the root, a bare name, or a remote path's
// server itself.
wxString ParentFolderOf(const wxString& path);
// "Browse Folder Path to be used" not 0: the box's path; else the side's last used
// path, or the box's path. The home folder when both are empty.
wxString FolderDialogStart(int browseSetting, const wxString& boxPath, const wxString& lastUsed,
                           const wxString& home);
