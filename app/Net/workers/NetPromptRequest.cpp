#include "Net/workers/NetPromptRequest.h"

#include "Net/workers/NetPromptExchange.h"

#include <utility>

namespace orv {

NetPromptRequest::NetPromptRequest(std::shared_ptr<NetPromptExchange> exchange)
    : m_exchange(std::move(exchange))
{
}

NetPromptRequest::~NetPromptRequest()
{
    m_exchange->Abandon();
}

void NetPromptRequest::Signal()
{
    m_exchange->Answer(answer, accepted);
}

} // namespace orv
