#include "Net/workers/NetWorkerPrompts.h"

#include "Net/accounts/AccountFTP.h"
#include "Net/accounts/AccountSecrets.h"
#include "Net/events/NetEventIds.h"
#include "Net/events/NetEvents.h"
#include "Net/protocols/NetProtocol.h"
#include "Net/workers/NetAccountId.h"
#include "Net/workers/NetPromptExchange.h"
#include "Net/workers/NetPromptRequest.h"

namespace orv {

NetWorkerPrompts::NetWorkerPrompts(wxEvtHandler* handler, NetProtocol& protocol)
    : m_handler(handler), m_protocol(protocol)
{
}

wxString NetWorkerPrompts::AskSecret(bool passphrase)
{
    auto exchange = std::make_shared<NetPromptExchange>();
    auto* request = new NetPromptRequest(exchange);
    request->passphrase = passphrase;
    if (const auto* account = dynamic_cast<const AccountFTP*>(m_protocol.GetAccount())) {
        request->user = account->GetUserName();
        request->host = account->GetHostName();
        request->port = account->GetPort();
        request->keyringSilent =
            !passphrase && account->GetSavePassword() && AccountSecrets::DefaultStore().Silent();
    }
    wxString text;
    bool accepted = false;
    if (!Ask(orvID_NET_PASSWORD_REQUEST, request, exchange, text, accepted))
        return wxString();
    return text;
}

bool NetWorkerPrompts::ConfirmNewHostKey(const HostKeyQuestion& question)
{
    auto exchange = std::make_shared<NetPromptExchange>();
    auto* request = new NetPromptRequest(exchange);
    request->hostKey = question;
    wxString text;
    bool accepted = false;
    return Ask(orvID_NET_HOST_KEY_REQUEST, request, exchange, text, accepted) && accepted;
}

void NetWorkerPrompts::Cancel()
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_current)
        m_current->Abandon();
}

bool NetWorkerPrompts::Ask(int id, NetPromptRequest* request,
                           const std::shared_ptr<NetPromptExchange>& exchange, wxString& text,
                           bool& accepted)
{
    std::unique_ptr<NetPromptRequest> owned(request);
    owned->workerId = m_protocol.GetWorkerId();
    owned->operationId = m_protocol.GetOperationId();
    owned->handlerName = m_protocol.GetHandlerName();
    owned->accountId = NetAccountId(m_protocol);
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_current = exchange;
    }
    // An abort before the exchange was published found nothing to cancel.
    bool answered = false;
    if (!m_protocol.IsAbortRequested() &&
        QueueCommandEvent(m_handler, orvEVT_NET_PASSWORD_EVENT, id, owned.release()))
        answered = exchange->Wait(text, accepted);
    std::lock_guard<std::mutex> lock(m_lock);
    m_current.reset();
    return answered;
}

} // namespace orv
