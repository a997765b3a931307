// Dates in the locale's medium style, the way the desktop's file browser shows them
// (for example "Oct 1, 2024" in American English).
#pragma once

#include <string>
#include <wx/string.h>

namespace zdPlatform {

// The calendar date (month 1 to 12) in the medium date style of localeName (an ICU
// locale name such as "de_DE"; empty for the user's locale), without a time part.
// Empty when the date cannot be formatted.
wxString FormatMediumDate(int year, int month, int day, const std::string& localeName = "");

} // namespace zdPlatform
