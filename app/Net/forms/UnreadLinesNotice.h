// What the program says of a server's listing that held lines no grammar could read:
// how many, where they are named, and that the account's server type decides how
// lines are read. A folder with such lines may hold more than its listing shows.
#pragma once

#include "Net/forms/AccountValueTypes.h"

#include <wx/string.h>

#include <cstddef>

namespace orv {

// "3 lines of this listing could not be read", where to see them, and that the
// server type of the account decides how lines are read.
wxString UnreadLinesNotice(std::size_t count);
// The same, and the account's server type to choose another of.
wxString UnreadLinesNotice(std::size_t count, ServerType serverType);

} // namespace orv
