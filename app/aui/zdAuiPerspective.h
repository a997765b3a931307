// The text of a docking perspective: one entry per pane and per dock, "|" after
// each, after the header "layout2". Names and captions escape "\", ";" and "|"
// with a backslash, so every text comes back as it was written.
#pragma once

#include <wx/aui/framemanager.h>
#include <wx/string.h>

namespace zdAui {

constexpr const char* perspectiveHeader = "layout2";

wxString EscapeDelimiters(const wxString& text);
// Undoes EscapeDelimiters; a backslash before any other character stays, as older
// perspectives wrote backslashes unescaped.
wxString UnescapeDelimiters(const wxString& text);

// Takes the text before the first unescaped separator off rest and returns it, escapes
// kept; rest keeps what follows the separator (nothing when there is none).
wxString TakeEscapedToken(wxString& rest, wxUniChar separator);

// A decimal number: leading blanks, a sign, digits read at 64-bit width of which
// the low 32 bits are kept, so a state word with bit 31 comes back whole; 0 without digits.
int ReadPerspectiveNumber(const wxString& text);

// One pane's entry, its auto-hide panel size written as "autow" and "autoh".
wxString SavePaneEntry(const wxAuiPaneInfo& pane, const wxSize& autoHideSize);
// Applies the entry's items to pane and autoHideSize; keys the entry lacks leave
// their field, unknown keys are passed over, an empty item ends the entry.
void LoadPaneEntry(const wxString& entry, wxAuiPaneInfo& pane, wxSize& autoHideSize);

wxString SaveDockEntry(const wxAuiDockInfo& dock);
bool IsDockEntry(const wxString& entry);
wxAuiDockInfo LoadDockEntry(const wxString& entry);

} // namespace zdAui
