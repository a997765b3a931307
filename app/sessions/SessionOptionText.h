// The text options of a session as the compact fields of its session string: three
// decimal numbers of option bits and the two column-range texts, and their readers.
#pragma once

#include "sessions/stSessionSettings.h"

#include <wx/string.h>

// 1 relational lines, 2 word wrap, 4 line-mode merge, 8 character-to-character lines.
wxString GetTextCompareOptionValue(const stSessionSettings& session);
// 1 blank lines, 2 white space, 4 case, 8 line terminators.
wxString GetIgnoreOptionValue(const stSessionSettings& session);
// 1 mark empty lines, 2 scaled map, 4 tabs and spaces, 8 no character highlights,
// 16 line terminators.
wxString GetMiscellaneousValue(const stSessionSettings& session);
// Four entries "from-to:", "#-#:" for an unset one: the compare ranges when which is
// not 0, the ignore ranges when it is.
wxString GetCompareIgnoreString(const stSessionSettings& session, int which);

void SetTextCompareOptionValue(stSessionSettings& session, long bits);
// The white-space bit sets both white-space flags.
void SetIgnoreOptionValue(stSessionSettings& session, long bits);
void SetMiscellaneousValue(stSessionSettings& session, long bits);
// Parses a column-range text into ranges: up to four pieces between ":", each one or
// two numbers (a missing or 0 second is the first), kept smaller first; other
// characters only separate. 1 on success; 0, with ranges empty, after the message
// for a range with one end 0 or a number too large. With apply 0 nothing is parsed:
// 1 for an empty text, else 0.
int SetStructurDataFromTextCompIgnor(const wxString& text, stColumnRange (&ranges)[kColumnRanges],
                                     int apply);

// A decimal number at the start of text (after blanks, with a sign); 0 when there is
// none.
long ReadDecimal(const wxString& text);
