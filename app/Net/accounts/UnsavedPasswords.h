// A password the user did not want saved ("Save Password" off) is the run's only: it
// goes into the run's password cache, where a connection of that account finds it,
// and leaves the list before the list reaches anyone who stores it.
#pragma once

#include "Net/accounts/AccountList.h"

namespace orv {

// The list without those passwords, each put into the run's password cache first.
AccountList KeepUnsavedPasswordsForRun(const AccountList& accounts);

} // namespace orv
