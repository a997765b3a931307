// The windows' answers to a worker's questions: the box in which the person types a
// password or passphrase, and whether to trust a server's host key seen for the first
// time (No, the safe answer, is the default). Prompts sit on the given parent.
#pragma once

#include "Net/NetPromptAnswerer.h"

#include <functional>

class wxWindow;

namespace orv {

class NetWindowPrompts : public NetPromptAnswerer
{
public:
    // The parent of each prompt, asked at the time of the prompt (may give null).
    explicit NetWindowPrompts(std::function<wxWindow*()> parent) : m_parent(std::move(parent)) {}

    wxString AskSecret(const NetPromptRequest& request) override;
    bool ConfirmNewHostKey(const NetPromptRequest& request) override;

private:
    std::function<wxWindow*()> m_parent;
};

} // namespace orv
