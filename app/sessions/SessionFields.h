// Joining and splitting the ";"-separated fields of a session string.
//
// Strings written before carried every field as it stood, so a ";" inside a path or
// a name split it. A string whose fields hold no ";" is still written exactly that
// way. When a field holds one, every field is escaped: a ";" inside a field becomes
// "\;", and a run of backslashes before a ";" or at the end of a field is doubled
// (other backslashes stay as they are). Such a string splits into more plain fields
// than its mode has, which is how the reader tells it from an older string, whose
// fields are taken as they stand.
#pragma once

#include <wx/string.h>

#include <vector>

// The backslash rule for one separator, shared by the session string's ";" and the
// saved-session list's "^": a separator inside a piece becomes "\" and the separator,
// and a run of backslashes before a separator or at the end of a piece is doubled.
constexpr wxChar kEscapeChar = '\\';
void AppendEscaped(wxString& out, const wxString& piece, wxChar separator);
std::vector<wxString> SplitEscaped(const wxString& text, wxChar separator);
// The pieces joined by separator, all of them escaped when any holds it, else as
// they stand.
wxString JoinEscapedWhenNeeded(const std::vector<wxString>& pieces, wxChar separator);
// Every piece as it stands, empty ones included.
std::vector<wxString> SplitPlain(const wxString& text, wxChar separator);

wxString JoinSessionFields(const std::vector<wxString>& fields);

// Every field, empty ones included; the escaped reading only for a string that splits
// into more plain fields than expected for its mode and, read escaped, into just the
// fields of that mode.
std::vector<wxString> SplitSessionFields(const wxString& text);

// The number of fields a session string of mode has; 0 for an unknown mode.
size_t SessionFieldCount(int mode);
