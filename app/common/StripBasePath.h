// The relative form of a path under a base folder.
#pragma once

#include <wx/string.h>

namespace orv {

// The part of path below base, compared without case and returned in the path's
// own case, without trailing separators; "." for the base itself (or the base and
// a backslash); empty when path does not start with base. The character right after
// the base is dropped whatever it is, so the base need not end on a folder boundary,
// and the base followed by "/" alone gives the empty string.
wxString StripBasePath(const wxString& base, const wxString& path);

} // namespace orv
