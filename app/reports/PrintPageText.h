// The texts of a printed page's header and footer: one line per compared side,
// "[ N ] ", its path and the date and time of printing, and "Page: N" under the footer
// rule.
#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

// Month, day and year, none zero-padded: "3/3/2025".
wxString PrintDate(const wxDateTime& when);
// "[ side ] " name " " date " " the localised time of day.
wxString PrintHeaderLine(int side, const wxString& name, const wxDateTime& when);
wxString PrintFooterText(int page);
// Header lines of a compare mode: three for 3-way text and 3-way folders, else two.
int PrintHeaderLineCount(int compareMode);
