// The names of the locales installed on this machine, as "locale -a" lists them.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

namespace orv {

// Replaces locales with the lines of "locale -a", the utility taken from its usual
// folders or else from "which"; the single name "C" when that gives nothing.
void GetInstalledLocales(wxArrayString& locales);

// The same with a given locale program; an empty program means none was found.
void GetInstalledLocales(wxArrayString& locales, const wxString& localeProgram);

} // namespace orv
