// What the manager asks of the windows when a worker needs the person: a password or
// passphrase, or whether to trust a host key seen for the first time. The windows
// implement it (choosing the parent of the prompt by the request's handler name);
// tests answer directly. Called on the user-interface thread.
#pragma once

#include <wx/string.h>

namespace orv {

class NetPromptRequest;

class NetPromptAnswerer
{
public:
    virtual ~NetPromptAnswerer() = default;
    // Empty when the person cancelled.
    virtual wxString AskSecret(const NetPromptRequest& request) = 0;
    virtual bool ConfirmNewHostKey(const NetPromptRequest& request) = 0;
};

} // namespace orv
