// Creating the folders of a path, of a relative path below a base folder, and the folder
// part of a file's path (application-wide helpers with no state); any thread.
#pragma once

#include <wx/string.h>

// Creates, from the left, the folder named by every prefix of path that ends in
// "/" and does not exist yet (a file of that name counts as existing); the text
// after the last "/" is not created. The default mode is 0777 before the umask;
// copies of the user's own files (the remote cache) pass 0700. 0 on success; -1
// when a folder could not be made, which *error then names with the reason.
// Folders made before the failure stay. A path of any length is handled.
int make_redir(const wchar_t* path, int mode = 0777, wxString* error = nullptr);

// Below base (a folder path ending in "/"), creates each missing folder of relative, one
// "/"-separated part after another (mode 0777 before the umask), up to its end or its
// first empty part (a doubled "/"); a leading "/" of relative is passed over. A part
// that exists as a link is never gone through: the walk stops there, as it does at a
// folder it cannot create. Failures are not reported.
void AddIntermediateFolders(wxString base, wxString relative);
// Creates everything before the last "/" of path as a folder, with every missing parent
// (mode 0755); a path ending in "/" is created whole. An empty path does nothing, and
// failures are not reported. Parts that exist are passed as they are: for folders the
// program owns (an archive's unpack folder, a server side's download folder).
void AddIntermediateFoldersNew(const wxString& path);
