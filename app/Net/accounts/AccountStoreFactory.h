// The account store a descriptor names: "file://" and the file's path, optionally
// after "shared+" (the accounts common to every user; stored the same way).
#pragma once

#include "Net/accounts/AccountStoreConfig.h"

#include <memory>

namespace orv {

// Null when the descriptor holds no "file://"; the path is everything after its
// first occurrence.
std::unique_ptr<AccountStoreConfig> AccountStoreFactory(const wxString& descriptor);

} // namespace orv
