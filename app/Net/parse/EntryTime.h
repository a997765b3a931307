// The moment a listing entry names. Machine listings (MLSD) and MDTM replies give
// UTC; the other families the server's local time, read as local here. wxDateTime
// keeps the moment, so either shows in the user's local time.
#pragma once

#include "Net/parse/FTPDirEntry.h"

#include <wx/datetime.h>

#include <string_view>

namespace orv {

// Invalid when the entry has no date (day 0), no time (second -1), or parts out of
// range.
wxDateTime EntryDateTime(const FTPDirEntry& entry);

// YYYYMMDDHHMMSS with an optional fraction (.sss), UTC, as MLSD's modify fact and the
// MDTM reply write it; invalid for any other text.
wxDateTime ParseUtcTimestamp(std::string_view text);

} // namespace orv
