// The person answers the workers' questions: a password or key passphrase in the
// program's password box, and a host key seen for the first time in a question whose
// default answer is No, so that Enter never trusts an unknown server.
#pragma once

#include "Net/manager/NetPromptAnswerer.h"

class wxWindow;

namespace orv {

class NetWindowPrompts : public NetPromptAnswerer
{
public:
    // parent: of the boxes; it must outlive this object or be null.
    explicit NetWindowPrompts(wxWindow* parent) : m_parent(parent) {}

    wxString AskSecret(const NetPromptRequest& request) override;
    bool ConfirmNewHostKey(const NetPromptRequest& request) override;

private:
    wxWindow* m_parent;
};

} // namespace orv
