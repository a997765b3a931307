/*
 * Builds the wording of a hidden-text entry box from the kind of secret and the login it is for,
 * runs the box modally and hands back what was typed.
 */
#include "appgui/PasswordOrPassphrasePrompt.h"

#include <wx/intl.h>
#include <wx/textdlg.h>

namespace orv {

namespace {

wxString Question(bool passphrase, const wxString& whose)
{
    if (whose.empty())
        return passphrase ? _("Passphrase:") : _("Password:");
    return wxString::Format(
        passphrase ? _("The passphrase of the key of %s:") : _("The password of %s:"), whose);
}

} // namespace

wxString PasswordOrPassphrasePrompt(wxWindow* parent, bool passphrase, const wxString& whose,
                                    const wxString& note)
{
    const wxString question = Question(passphrase, whose);
    wxPasswordEntryDialog box(parent, note.empty() ? question : note + "\n" + question,
                              passphrase ? _("Passphrase") : _("Password"), wxString(),
                              wxOK | wxCANCEL | wxCENTRE);
    // Confirming an empty field returns the same empty string as cancelling, so a caller cannot
    // tell the two apart.
    return box.ShowModal() == wxID_OK ? box.GetValue() : wxString();
}

} // namespace orv
