// The payload of orvEVT_NET_PASSWORD_EVENT: a worker's question, a login password or
// a key passphrase (id orvID_NET_PASSWORD_REQUEST) or a host key seen for the first
// time (id orvID_NET_HOST_KEY_REQUEST), and the way back to the waiting worker. It
// travels as the event's client object, so an event dropped unhandled frees it, and
// freeing an unanswered request ends the worker's wait with no answer.
#pragma once

#include "Net/protocols/ProtocolPrompts.h"

#include <wx/clntdata.h>
#include <wx/string.h>

#include <memory>

namespace orv {

class NetPromptExchange;

enum
{
    orvID_NET_HOST_KEY_REQUEST = 15001
};

class NetPromptRequest : public wxClientData
{
public:
    explicit NetPromptRequest(std::shared_ptr<NetPromptExchange> exchange);
    NetPromptRequest(const NetPromptRequest&) = delete;
    NetPromptRequest& operator=(const NetPromptRequest&) = delete;
    ~NetPromptRequest() override;

    // Writes the answer and wakes the worker: the typed text (empty when the person
    // cancelled) for a secret, accepted for a host key.
    void Signal();

    // The identity of the command that asks.
    wxString workerId;
    wxString operationId;
    wxString accountId;
    wxString handlerName;
    bool passphrase = false;    // a key or certificate passphrase, not the login password
    bool keyringSilent = false; // the keyring did not answer for the saved password
    // The login a secret is for: the account's user, its server and the port it names
    // (0 for the protocol's own).
    wxString user;
    wxString host;
    int port = 0;
    HostKeyQuestion hostKey; // for orvID_NET_HOST_KEY_REQUEST
    wxString answer;
    bool accepted = false;

private:
    std::shared_ptr<NetPromptExchange> m_exchange;
};

// "user on host" or "user on host (port N)", as the secret's question names the login.
wxString SecretOwnerText(const NetPromptRequest& request);

} // namespace orv
