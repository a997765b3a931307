// How many label lines the extended message box reserves for its message. Pure logic:
// the caller measures text in the label's font.
#pragma once

#include <functional>
#include <wx/string.h>

// measure gives a text's width in pixels; a text with line feeds measures as its
// widest line. A message without a line feed, or starting with one, is measured
// whole; otherwise each line adds the lines it wraps into (an empty line adds
// none). At least two lines are always reserved. usableWidth must be positive.
int CountMessageLines(const wxString& message, double usableWidth,
                      const std::function<int(const wxString&)>& measure);
