// How a worker's protocol object asks the person while it connects: the question goes
// to the worker's event handler as a password event and the worker waits for its own
// answer. The wait ends when the request is answered, when it is dropped unanswered,
// or when the running command is aborted (Cancel, from any thread), so a stopped
// worker never stays waiting.
//
// Lock: m_lock guards m_current, the exchange of the question being asked.
#pragma once

#include "Net/protocols/ProtocolPrompts.h"

#include <memory>
#include <mutex>

class wxEvtHandler;

namespace orv {

class NetPromptExchange;
class NetPromptRequest;
class NetProtocol;

class NetWorkerPrompts : public ProtocolPrompts
{
public:
    // Neither is owned; the protocol gives the identity of the asking command.
    NetWorkerPrompts(wxEvtHandler* handler, NetProtocol& protocol);

    wxString AskSecret(bool passphrase) override;
    bool ConfirmNewHostKey(const HostKeyQuestion& question) override;

    void Cancel();

private:
    // False when no answer came.
    bool Ask(int id, NetPromptRequest* request, const std::shared_ptr<NetPromptExchange>& exchange,
             wxString& text, bool& accepted);

    wxEvtHandler* const m_handler;
    NetProtocol& m_protocol;
    std::mutex m_lock;
    std::shared_ptr<NetPromptExchange> m_current;
};

} // namespace orv
