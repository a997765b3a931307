// The session string a new saved session starts from, by the translated label of its
// mode ("Text Mode | Text Mode" ...): a fresh UUID, ";" and the mode's defaults.
#pragma once

#include <wx/string.h>

// mode: the new session's mode, -1 for a label without defaults (the string is then
// the UUID and ";").
wxString NewSessionString(const wxString& label, int& mode);
