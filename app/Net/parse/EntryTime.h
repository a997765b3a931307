// The moment a listing entry names. Machine listings (MLSD) give UTC; the other
// families the server's local time, read as local here. wxDateTime keeps the moment,
// so either shows in the user's local time.
#pragma once

#include "Net/parse/FTPDirEntry.h"

#include <wx/datetime.h>

namespace orv {

// Invalid when the entry has no date (day 0), no time (second -1), or parts out of
// range.
wxDateTime EntryDateTime(const FTPDirEntry& entry);

} // namespace orv
