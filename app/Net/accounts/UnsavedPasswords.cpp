#include "Net/accounts/UnsavedPasswords.h"

#include "Net/accounts/AccountKeys.h"
#include "Net/accounts/FTPCachedSecrets.h"

namespace orv {

AccountList KeepUnsavedPasswordsForRun(const AccountList& accounts)
{
    AccountList kept = accounts;
    for (auto account = accounts.Begin(); account != accounts.End(); ++account) {
        const AccountSettings& settings = account->second;
        const auto save = settings.find(keySavePassword);
        const auto password = settings.find(keyPassword);
        if (save == settings.end() || save->second != "false" || password == settings.end())
            continue;
        if (!password->second.empty())
            SetFTPCachedPassword(account->first, password->second);
        AccountSettings without = settings;
        without.erase(keyPassword);
        kept.Update(without);
    }
    return kept;
}

} // namespace orv
