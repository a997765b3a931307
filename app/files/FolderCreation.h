// Creating the folders of a path (an application-wide helper); any thread.
#pragma once

#include <wx/string.h>

// Creates, from the left, the folder named by every prefix of path that ends in
// "/" and does not exist yet (a file of that name counts as existing); the text
// after the last "/" is not created. The default mode is 0777 before the umask;
// copies of the user's own files (the remote cache) pass 0700. 0 on success; -1
// when a folder could not be made, which *error then names with the reason.
// Folders made before the failure stay. A path of any length is handled.
int make_redir(const wchar_t* path, int mode = 0777, wxString* error = nullptr);
