// An unattended run asks nobody which account to use: a server side whose address two
// accounts still serve (its scheme's protocol, server, port and user alike) is refused
// before anything is compared, with the names of the accounts.
#pragma once

#include "Net/accounts/AccountList.h"

#include <wx/string.h>

class zdxCmdLineProcessor;

// The refusal of the first such side of the command line; empty when each address is
// served by one account at most (the sides say later which one none serves).
wxString UnattendedAccountRefusal(const zdxCmdLineProcessor& processor,
                                  const orv::AccountList& accounts);
