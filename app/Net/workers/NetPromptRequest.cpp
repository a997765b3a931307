/*
 * Ties the life of a request to its exchange and words the login that a secret belongs to.
 */
#include "Net/workers/NetPromptRequest.h"

#include "Net/workers/NetPromptExchange.h"

#include <wx/intl.h>

#include <utility>

namespace orv {

NetPromptRequest::NetPromptRequest(std::shared_ptr<NetPromptExchange> exchange)
    : m_exchange(std::move(exchange))
{
}

NetPromptRequest::~NetPromptRequest()
{
    // After Signal the exchange is already settled and this changes nothing.
    m_exchange->Abandon();
}

void NetPromptRequest::Signal()
{
    m_exchange->Answer(answer, accepted);
}

wxString SecretOwnerText(const NetPromptRequest& request)
{
    if (request.host.empty())
        return wxString();
    // Untranslated, user admin, host files and port 2222 give "admin on files (port 2222)"; port 0
    // drops the bracket.
    const wxString server = request.port > 0
                                ? wxString::Format(_("%s (port %d)"), request.host, request.port)
                                : request.host;
    return request.user.empty() ? server : wxString::Format(_("%s on %s"), request.user, server);
}

} // namespace orv
