// Whether a server's entry is still what the comparison saw of it. Both are listings
// of the server, compared at the coarser grain of their times (seconds, minutes, or
// for older files only the day), so a change that keeps the size and falls within that
// grain is not seen.
#pragma once

#include "platform/ConfinedItems.h"

#include <map>
#include <wx/string.h>

// Why a copy was not sent over a target changed since the comparison.
extern const char* const kTargetChanged;

// replaces: the comparison saw seen at name; otherwise nothing was there. now is the
// folder's listing just taken.
bool ListedAsCompared(bool replaces, const zdPlatform::ItemFacts& seen,
                      const std::map<wxString, zdPlatform::ItemFacts>& now, const wxString& name);
