// The values of the SIZE and MDTM replies.
#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

#include <cstdint>

namespace orv {

// A decimal byte count; false for a value that is none.
bool ParseSizeValue(const wxString& value, std::int64_t& size);

// YYYYMMDDhhmmss with any fraction after it. The server's time is UTC (the
// command's definition says so); date becomes that point in time and keeps its
// milliseconds. False, date untouched, for a value that is no valid time.
bool ParseMdtmValue(const wxString& value, wxDateTime& date);

} // namespace orv
