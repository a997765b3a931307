// Finding system utility programs in fixed folders and asking "which" for others.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

namespace orv {

// The first entry that names an existing file; empty when none does.
wxString FindFileInArray(const wxArrayString& paths);

// The "which" utility from its usual folders; empty when it is in none of them.
wxString GetWhich();

// The first line "which" prints for name, passed to it as one argument; empty when
// there is no "which" or it prints nothing. Blocks until "which" ends.
wxString Which(const wxString& name);

// Runs program with the given arguments (no shell) and returns its output lines.
wxArrayString RunForOutputLines(const wxString& program, const wxArrayString& args);

} // namespace orv
