/*
 * Gives an empty id when the protocol has no account or one that is no Account.
 */
#include "Net/workers/NetAccountId.h"

#include "Net/accounts/Account.h"
#include "Net/protocols/NetProtocol.h"

namespace orv {

wxString NetAccountId(NetProtocol& protocol)
{
    const auto* account = dynamic_cast<const Account*>(protocol.GetAccount());
    return account ? account->GetAccountId() : wxString();
}

} // namespace orv
