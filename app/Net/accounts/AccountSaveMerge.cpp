/*
 * Starts from what the store holds, takes out the ids removed here, then lays over it the list's
 * edited accounts and those new to the store, so that another run's changes to other accounts
 * survive.
 */
#include "Net/accounts/AccountSaveMerge.h"

#include <algorithm>

namespace orv {

AccountSaveMerge MergeForSave(const AccountList& list, const AccountList::Accounts& stored)
{
    AccountSaveMerge merge{stored, {}};
    // An id removed and then inserted again is back in the list, so it is kept.
    for (const wxString& id : list.RemovedIds())
        if (!list.Find(id))
            merge.accounts.erase(id);
    const std::vector<wxString>& changed = list.ChangedIds();
    for (auto account = list.Begin(); account != list.End(); ++account) {
        const bool edited =
            std::find(changed.begin(), changed.end(), account->first) != changed.end();
        if (!edited && stored.count(account->first))
            continue;
        // Unchanged here and gone from the file since it was read: removed by another run.
        if (!edited && list.StoredIds().count(account->first))
            continue;
        merge.accounts[account->first] = account->second;
        merge.fromList.insert(account->first);
    }
    return merge;
}

} // namespace orv
