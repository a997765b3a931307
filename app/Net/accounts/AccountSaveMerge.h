// What a save writes when another run may have saved the same file since the list was
// loaded: the list's own changes laid over what the file holds now, so that neither
// run drops the other's new or edited accounts.
#pragma once

#include "Net/accounts/AccountList.h"

#include <set>

namespace orv {

struct AccountSaveMerge
{
    AccountList::Accounts accounts;
    std::set<wxString> fromList; // the ids whose settings (and secrets) the list gives
};

// An account the list changed is the list's; one it removed is gone; one it holds
// unchanged keeps the file's settings; one only the file holds stays. An unchanged
// account the file no longer holds stays gone when the file held it as the list was
// read (another run removed it), and is kept rather than lost otherwise.
AccountSaveMerge MergeForSave(const AccountList& list, const AccountList::Accounts& stored);

} // namespace orv
