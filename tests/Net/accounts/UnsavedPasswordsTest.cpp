// Passwords not to be saved stay in the run's cache and leave the list to be stored.
#include "Net/accounts/UnsavedPasswords.h"
#include "Net/accounts/AccountKeys.h"
#include "Net/accounts/FTPCachedSecrets.h"

#include <gtest/gtest.h>

namespace {

using namespace orv;

TEST(UnsavedPasswords, OnlyThoseNotToBeSavedMoveIntoTheRunCache)
{
    struct Case
    {
        const char* id;
        const char* save; // nullptr: the key is absent, which means saved
        bool kept;        // in the returned list
    };
    const Case cases[] = {
        {"saved", "true", true}, {"default", nullptr, true}, {"unsaved", "false", false}};
    AccountList accounts;
    for (const Case& c : cases) {
        AccountSettings settings{{keyAccountId, c.id}, {keyPassword, wxString("pw-") + c.id}};
        if (c.save)
            settings[keySavePassword] = c.save;
        accounts.Insert(settings);
    }
    accounts.Insert(AccountSettings{{keyAccountId, "no-password"}, {keySavePassword, "false"}});
    ClearFTPCachedPassword();

    const AccountList stored = KeepUnsavedPasswordsForRun(accounts);
    for (const Case& c : cases) {
        EXPECT_EQ(stored.GetAccountData(c.id).count(keyPassword), c.kept ? 1u : 0u) << c.id;
        EXPECT_EQ(GetFTPCachedPassword(c.id), c.kept ? "" : "pw-unsaved") << c.id;
        EXPECT_EQ(accounts.GetAccountData(c.id).at(keyPassword), wxString("pw-") + c.id);
    }
    EXPECT_TRUE(stored.Find("no-password"));
    ClearFTPCachedPassword();
}

} // namespace
