// The folder of the running executable.
#pragma once

#include <wx/string.h>

namespace orv {

// The folder holding the executable, links resolved, with one trailing separator
// when withSeparator is true; empty when the executable's path cannot be found.
wxString GetAppPath(bool withSeparator);

} // namespace orv
