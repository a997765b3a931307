#include "Net/accounts/AccountFactory.h"

namespace orv {

std::unique_ptr<AccountFTP> AccountFactory(const AccountSettings& settings)
{
    return std::make_unique<AccountFTP>(settings);
}

} // namespace orv
