// Reading one shortcut out of a command's key list (application-wide helper).
#pragma once

#include <wx/string.h>

// The key list holds the shortcut texts of one command for the five key maps, joined by
// ":" (any may be empty). For index 0..4 the text at that position of the last group of
// five is returned (a position the group lacks is empty); any other index, the key-map
// setting's default -1 included, gives the empty text.
wxString GetAssosiatedShortcutKey(int index, const wxString& keyList);
