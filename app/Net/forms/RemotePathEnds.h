// The separators at the ends of remote paths. Only the separator's first character
// counts; an empty path becomes the separator, or "/" when that is empty too.
#pragma once

#include <wx/string.h>

namespace orv {

// The path with exactly one separator in front: a run of them collapses to one
// (with "/", ///a gives /a). An empty separator leaves the path as it is.
wxString FixLeadingCharacter(const wxString& separator, const wxString& path);

// The path ending with the separator, never with a second one.
wxString FixTrailingCharacter(const wxString& separator, const wxString& path);

// The path without its trailing "/"s; "/" itself stays.
wxString WithoutTrailingSlash(const wxString& path);

// The text without every leading and every trailing ch.
wxString StripBoth(const wxString& text, wxUniChar ch);

} // namespace orv
