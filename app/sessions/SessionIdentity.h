// The identity fields of a session string (the UUID, the name and the compare mode),
// read and replaced through the string's own field reader and writer, so a name or a
// path holding ";" never shifts them.
#pragma once

#include <wx/string.h>

// Field 1; the whole text when it has one field.
wxString SessionUuid(const wxString& text);
// Field 2; empty when missing.
wxString SessionName(const wxString& text);
// Field 3 as a number, -1 for 8 and more; 3 for an empty text. name, when not null,
// receives field 2 (left alone for an empty text).
int GetSessionType(const wxString& text, wxString* name);
// The string with field 2 replaced and every other field as it was.
wxString WithSessionName(const wxString& text, const wxString& name);
// The string with a new UUID: every occurrence of the old one replaced, or field 1
// set when it had none.
wxString WithSessionUuid(const wxString& text, const wxString& uuid);
