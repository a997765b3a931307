// One element of the stored saved-session list (Settings/"Session Property"): a
// top-level session string, or a group: its label, then "^" and each member's session
// string.
//
// Elements written before held every piece as it stood, so a "^" inside a label or a
// session string split it. An element whose pieces hold no "^" is still written that
// way; when one does, every piece is escaped with the session string's backslash rule
// (SessionFields.h) for "^". The reader takes an element as it stands unless that
// reading is not a well-formed element and the escaped reading is.
#pragma once

#include <wx/string.h>

#include <vector>

struct zdSessionListElement
{
    bool group = false;
    wxString label;                // a group's label
    wxString session;              // a top-level session's string
    std::vector<wxString> members; // a group's session strings, in order
};

zdSessionListElement ReadSessionListElement(const wxString& element);
// Empty for a group without members: such a group is not kept.
wxString WriteGroupElement(const wxString& label, const std::vector<wxString>& members);
wxString WriteSessionElement(const wxString& session);
