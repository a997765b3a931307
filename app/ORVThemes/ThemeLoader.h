// Reads the user's theme files into the theme library at start-up: the override
// files that replace the saved state of built-in themes ("DefaultThemeFiles") and
// the custom themes ("CustomThemeFiles").
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

namespace orvThemes {

class ThemeLoader
{
public:
    // For each built-in entry with a file "<name>.xe-theme" in folder, the theme the
    // file holds replaces the entry's saved theme; the shipped copy stays, so revert
    // still gives the built-in values. Missing files are silent (logging is off
    // meanwhile). Returns the files that exist but do not hold a theme.
    static wxArrayString LoadDefaultThemeOverrides(const wxString& folder);

    // Appends an entry per theme file of the folder itself, sorted by file name,
    // named after the file without its extension, not current. Files that do not
    // hold a theme, and files whose name is not a usable theme name, are skipped and
    // returned.
    static wxArrayString LoadCustomThemes(const wxString& folder);
};

} // namespace orvThemes
