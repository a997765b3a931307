// Account records from settings maps.
#pragma once

#include "Net/accounts/AccountFTP.h"

#include <memory>

namespace orv {

// Every account type is served by AccountFTP.
std::unique_ptr<AccountFTP> AccountFactory(const AccountSettings& settings);

} // namespace orv
