// The Size and Date texts of a listing entry's row.
#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

namespace orv {

// Up to 1023 the byte count ("12 bytes"), above it the size in units of 1024 with one
// decimal ("1.5 KB").
wxString RowSizeText(wxLongLong_t size);

// The date in the locale's form followed by the time; empty for a date the listing
// did not give.
wxString RowDateTimeText(const wxDateTime& date);

} // namespace orv
