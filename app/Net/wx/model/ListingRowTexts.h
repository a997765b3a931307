// The Size and Date texts of a listing entry's row.
#pragma once

#include "Net/forms/TimeGrain.h"

#include <wx/datetime.h>
#include <wx/string.h>

namespace orv {

// Up to 1023 the byte count ("12 bytes"), above it the size in units of 1024 with one
// decimal ("1.5 KB").
wxString RowSizeText(wxLongLong_t size);

// The locale's date text, a blank and the locale's time text, as far as the listing gave
// the time (none for a day, no seconds for a minute); empty for a date it did not give.
wxString RowDateTimeText(const wxDateTime& date, TimeGrain grain);

} // namespace orv
