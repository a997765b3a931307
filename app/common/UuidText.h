// New identifiers for temporary folders, sessions, rule sets, toolbars, menus,
// remote accounts and registered worker threads.
#pragma once

#include <wx/string.h>

namespace orv {

// A new random UUID: 36 upper-case characters, 8-4-4-4-12 digits joined by "-".
wxString GenerateUUID();

} // namespace orv
