// Name filters of a folder comparison: the match filter (only names matching one of
// its patterns are compared), the entry splitter of ignore lists and of the remote
// dialogs' filter texts, the pattern matcher, and the cut of a path before its
// first wildcard. Application-wide helpers that keep no state.
//
// Match filter grammar (patterns compared in lower case): tokens are the pieces
// between blanks, ";" and ","; besides, the piece that follows each "; " up to the
// next blank, ";" or "," is a follower word (the first 30 are used). A name is
// kept when any token or follower word matches it.
//
// Patterns: "*" any run of characters, "?" exactly one character, everything else
// literal and exact. A pattern matches a name that begins with what it describes
// (as if it ended in "*"), except that a last literal segment beginning with "."
// must end the name and may start anywhere after what precedes it: "*.txt" and
// ".txt" match names ending in ".txt", "read" matches "readme". The empty pattern
// matches every non-empty name; an empty name matches nothing.
#pragma once

#include <wx/string.h>

// 1 when name (already lowered) is to be left out: filter is not empty and nothing
// in it matches the name; 0 otherwise.
int IsIgnoreNameOnSetFilterT(const wxString& name, const wxString& filter);

// 1 when the first nameLength characters of name match pattern, else 0.
int TestFilter(const wxString* name, int nameLength, const wxString& pattern);

// Entry number cursor (from 0) of a list whose entries are separated by "," or ";";
// empty entries are skipped and not counted, the entry is trimmed of blanks.
// Afterwards cursor is the next entry's number, or -1 (with an empty result) when
// there is no such entry. listLength: the list's length.
wxString GetValueIgnoreDirM(const wxString& list, int& listLength, int& cursor);

// Cuts path back to just after the last "/" before its first "*" (or, without one,
// its first "?"); a path without a wildcard stays, one without a "/" before it
// becomes empty.
void RemoveAsteriskQuestion(wxString& path);
