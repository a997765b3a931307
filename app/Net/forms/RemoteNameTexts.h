// Remote names and account ids made fit for where they go.
#pragma once

#include <wx/string.h>

namespace orv {

// The name with each of ? | < > : \ / " * replaced by "_", so a remote name can be
// a local file name.
wxString SanitizePathComponent(wxString text);

// Account ids are written inside braces: with a "{" anywhere the first character
// goes, with a "}" anywhere the last ({ABC} gives ABC).
wxString TrimCurlyBraces(const wxString& text);

} // namespace orv
