// Names typed in the remote file dialog may be relative to the folder shown.
#pragma once

#include <wx/string.h>

namespace orv {

// base joined with relative, "/" between: each ".." takes the base one folder up
// (never above its root, nor away a base without "/"), "." stays where it is; a base
// ending in "/" names the same folder as without it. So ../../c from /x/y/z gives /x/c,
// ./a from /x gives /x/a, a/../b from /x/y gives /x/y/b, ../c from /x/y/ gives /x/c.
wxString ParseRelativePath(const wxString& base, const wxString& relative);

} // namespace orv
