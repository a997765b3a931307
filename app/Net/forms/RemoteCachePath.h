// Maps a remote path onto its copy below a local cache folder (application-wide
// helper). The folder and file names come from a server or a URL, so the local
// path is checked before anything is made of it.
#pragma once

#include <wx/string.h>

// Returns the remote path normalised (scheme, "//", host, folders, name, with
// every "\" turned into "/"; a trailing "/" is dropped); a text without host
// folder, or that is no address (no "://", no "//" at its start), comes back as it
// is and leaves *localRoot alone.
// With localRoot given, *localRoot becomes the local copy's path: the root, "/",
// then relative (without its leading "/") when that is not empty, else the host
// and folders (everything after the scheme's "//", empty folder names dropped), a
// "/" and, unless folderOnly, the name. Unless noCreate or relative is given, the
// missing folders of that path are made private (0700); with noCreate every "\"
// of it becomes "/".
// The local path never holds a user name or password, and it must stay inside the
// root: a "." or ".." component, an absolute part, a zero character or an empty
// root leaves *localRoot empty and creates nothing. An address whose user
// information cannot be told apart from its host (StripUrlUserInfo) is refused:
// the result and *localRoot are empty, nothing is created and the user is told.
wxString UpdateFTPPath(const wchar_t* path, wxString* localRoot, const wxString& relative,
                       bool noCreate, bool folderOnly);
