// Whether a server's entry is still what the comparison saw of it. Servers give times
// at their listing's grain: seconds, minutes, or for older files only the day (read as
// its noon).
// Both times are compared at the coarser grain of the two, so a change that keeps the
// size and falls within that grain is not seen.
#pragma once

#include "platform/ConfinedItems.h"

#include <cstdint>
#include <map>
#include <wx/string.h>

// The times, milliseconds since 1970, are the same at the coarser of their grains
// (whole seconds, minutes or days of local time). A time on the hour at noon or midnight
// counts as a day's, so such a time is compared by its day alone.
bool SameAtListedGrain(int64_t aMs, int64_t bMs);

// replaces: the comparison saw seen at name; otherwise nothing was there. now is the
// folder's listing just taken.
bool ListedAsCompared(bool replaces, const zdPlatform::ItemFacts& seen,
                      const std::map<wxString, zdPlatform::ItemFacts>& now, const wxString& name);
