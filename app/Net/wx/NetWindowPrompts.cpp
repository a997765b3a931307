/*
 * Turns a worker's NetPromptRequest into a modal question over the parent window and returns the
 * user's answer.
 */
#include "Net/wx/NetWindowPrompts.h"

#include "Net/workers/NetPromptRequest.h"
#include "appgui/PasswordOrPassphrasePrompt.h"
#include "services/PromptService.h"

#include <wx/intl.h>

namespace orv {

wxString NetWindowPrompts::AskSecret(const NetPromptRequest& request)
{
    // The note explains why a password that was saved is asked for again.
    const wxString note =
        request.keyringSilent
            ? _("The desktop's keyring did not answer, so the saved password could not be read.")
            : wxString();
    return PasswordOrPassphrasePrompt(m_parent, request.passphrase, SecretOwnerText(request), note);
}

bool NetWindowPrompts::ConfirmNewHostKey(const NetPromptRequest& request)
{
    // The key's type and fingerprint are shown for comparison with the server's. Any answer but
    // Yes, closing the box included, returns false.
    const HostKeyQuestion& key = request.hostKey;
    const wxString text = wxString::Format(
        _("The server %s (port %d) shows a host key this program has not seen before:\n\n"
          "%s %s\n\nTrust this key and connect?"),
        key.host, key.port, key.keyType, key.fingerprint);
    return ZDxMessageBox(text.wc_str(), zdxBoxStyle::kYesNo | zdxBoxStyle::kNoDefault |
                                            zdxBoxStyle::kIconWarning) == zdxANSWER_YES;
}

} // namespace orv
