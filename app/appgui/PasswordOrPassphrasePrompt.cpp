#include "appgui/PasswordOrPassphrasePrompt.h"

#include <wx/textdlg.h>

namespace orv {

wxString PasswordOrPassphrasePrompt(wxWindow* parent, bool passphrase)
{
    wxPasswordEntryDialog box(parent, passphrase ? _("Passphrase:") : _("Password:"),
                              passphrase ? _("Passphrase") : _("Password"), wxString(),
                              wxOK | wxCANCEL | wxCENTRE);
    return box.ShowModal() == wxID_OK ? box.GetValue() : wxString();
}

} // namespace orv
