// A name or path as a report line holds it: whatever its characters, it takes one line
// and reads back unambiguously. A backslash reads "\\"; LF, CR and tab "\n", "\r",
// "\t"; any other C0 control character and DEL "\xHH"; a byte of the name that is not
// UTF-8 (kept by the file system texts as a character of the native byte escape range)
// "\xHH" with HH from 80 to FF; the C1 controls and the Unicode line and paragraph
// separators "\uHHHH". Hex digits are upper case.
#pragma once

#include <wx/string.h>

// The name itself, moved through untouched, when nothing in it needs escaping.
wxString ReportNameText(wxString name);
