// Remote names and account ids made fit for where they go.
#pragma once

#include <wx/string.h>

namespace orv {

// The name with each of ? | < > : \ / " * replaced by "_", for the program's own
// temporary files named after a remote name.
wxString SanitizePathComponent(wxString text);

// The name a remote file or folder takes in a person's local folder: its own, since a
// local name holds every character but "/" (which a listed name never holds; one that
// does has it replaced by "_").
wxString LocalNameOf(wxString remoteName);

// Account ids are written inside braces: with a "{" anywhere the first character
// goes, with a "}" anywhere the last ({ABC} gives ABC).
wxString TrimCurlyBraces(const wxString& text);

} // namespace orv
