// The box in which the user types a password or a key passphrase that a remote
// connection needs; the characters typed are hidden.
#pragma once

#include <wx/string.h>

class wxWindow;

namespace orv {

// Modal, centred on parent; whose names the login the secret is for ("user on host"),
// when known, and note, when given, is a line before the question. What was typed;
// empty when the user cancels.
wxString PasswordOrPassphrasePrompt(wxWindow* parent, bool passphrase,
                                    const wxString& whose = wxString(),
                                    const wxString& note = wxString());

} // namespace orv
