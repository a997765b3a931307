/*
 * Checks where the account list is kept and what happens to the accounts when that place changes:
 * the descriptor is built, two stores are merged, and the user is asked about a move. The tests
 * work on real files in a temporary folder, written by Fill and read by Read through the store
 * factory. A fake credential store is the process-wide default during each test, so the desktop's
 * own keyring stays out of it. Questions to the user are answered and recorded by the scripted
 * prompts.
 */
#include "Net/accounts/AccountStoreLocation.h"
#include "Net/accounts/AccountKeys.h"
#include "Net/accounts/AccountSecrets.h"
#include "Net/accounts/AccountStoreFactory.h"
#include "platform/FakeCredentialStore.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using namespace orv;

class AccountStoreLocation : public ::testing::Test
{
protected:
    // The default is a bare pointer to a member, so TearDown must put the previous one back. It
    // runs before the members are destroyed, and the default never points to a dead store.
    void SetUp() override { m_previous = AccountSecrets::InstallDefaultStore(&keyring); }
    void TearDown() override { AccountSecrets::InstallDefaultStore(m_previous); }

    wxString Descriptor(const char* name) const { return "file://" + dir.File(name); }

    void Fill(const char* name, const std::vector<AccountSettings>& accounts)
    {
        AccountList list;
        for (const AccountSettings& account : accounts)
            list.Insert(account);
        ASSERT_TRUE(AccountStoreFactory(Descriptor(name))->Save(list));
    }

    AccountList Read(const char* name)
    {
        AccountList list;
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(AccountStoreFactory(Descriptor(name))->Load(list));
        return list;
    }

    TempDir dir;
    FakeCredentialStore keyring;
    ScriptedPrompts prompts;

private:
    zdPlatform::SecureCredentialStore* m_previous = nullptr;
};

TEST_F(AccountStoreLocation, ADescriptorNamesTheSharedOrTheUsersFile)
{
    // For the shared file the user's own path is ignored, and the folder and file name are
    // appended. The space stays as it is, not escaped.
    EXPECT_EQ(AccountStoreDescriptor(true, "/srv/common", "/ignored", "/home/u/.config"),
              "shared+file:///srv/common/FTP Accounts/netaccounts");
    // The user's path names the file itself, so nothing is appended. When it is empty, as below,
    // the file goes into the configuration folder, whose trailing slash is not doubled.
    EXPECT_EQ(AccountStoreDescriptor(false, "/srv/common", "/home/u/mine", "/home/u/.config"),
              "file:///home/u/mine");
    EXPECT_EQ(AccountStoreDescriptor(false, "/srv/common", "", "/home/u/.config/"),
              "file:///home/u/.config/netaccounts");
}

// On a clash the target wins. B is 2 in the old store and 20 in the new one and stays 20, while A
// is added and C is left alone.
TEST_F(AccountStoreLocation, MergingAddsOnlyTheIdsTheTargetLacks)
{
    Fill("old", {{{keyAccountId, "A"}, {keyPort, "1"}}, {{keyAccountId, "B"}, {keyPort, "2"}}});
    Fill("new", {{{keyAccountId, "B"}, {keyPort, "20"}}, {{keyAccountId, "C"}, {keyPort, "3"}}});
    MergeAccountStores(Descriptor("old"), Descriptor("new"));
    const AccountList merged = Read("new");
    EXPECT_EQ(merged.GetAccountData("A")[keyPort], "1");
    EXPECT_EQ(merged.GetAccountData("B")[keyPort], "20");
    EXPECT_EQ(merged.GetAccountData("C")[keyPort], "3");
}

TEST_F(AccountStoreLocation, AnEmptySourceOrAnUnreadableTargetWritesNothing)
{
    Fill("empty", {});
    MergeAccountStores(Descriptor("empty"), Descriptor("absent"));
    EXPECT_FALSE(TempDir::Exists(dir.File("absent")));

    Fill("old", {{{keyAccountId, "A"}}});
    ::mkdir(dir.File("folder").c_str(), 0755);
    // A folder cannot be loaded as an account file, so the merge must stop before it writes.
    MergeAccountStores(Descriptor("old"), Descriptor("folder"));
    EXPECT_TRUE(TempDir::Names(dir.File("folder")).empty());
    EXPECT_FALSE(CheckAccountStoreForAccounts(Descriptor("folder")));
    EXPECT_FALSE(CheckAccountStoreForAccounts("/no/scheme"));
    EXPECT_TRUE(CheckAccountStoreForAccounts(Descriptor("old")));
}

TEST_F(AccountStoreLocation, TheMoveAsksOnlyWhenTheCurrentStoreHoldsAccounts)
{
    Fill("full", {{{keyAccountId, "A"}}});
    EXPECT_TRUE(ConfirmAccountStoreMove(Descriptor("absent"), Descriptor("full")));
    EXPECT_TRUE(prompts.boxes.empty());

    // No moves without copying, Cancel does not move, and Yes copies and moves. Yes has to come
    // last, as it creates the file that the other two expect to be absent.
    const struct
    {
        int answer;
        bool moves;
        bool copied;
    } answers[] = {
        {zdxANSWER_NO, true, false}, {zdxANSWER_CANCEL, false, false}, {zdxANSWER_YES, true, true}};
    for (const auto& a : answers) {
        prompts.AnswerBox(a.answer);
        EXPECT_EQ(ConfirmAccountStoreMove(Descriptor("full"), Descriptor("next")), a.moves);
        EXPECT_EQ(TempDir::Exists(dir.File("next")), a.copied);
    }
    ASSERT_EQ(prompts.boxes.size(), 3u);
    EXPECT_NE(prompts.boxes[0].text.find("to an empty file"), wxString::npos);
    EXPECT_EQ(prompts.boxes[0].title, "Changing accounts location");
    EXPECT_EQ(prompts.boxes[0].style, wxYES_NO | wxCANCEL | wxICON_QUESTION);

    // The Yes above has created the target, so the fourth box must speak of an existing file.
    prompts.AnswerBox(zdxANSWER_NO);
    ConfirmAccountStoreMove(Descriptor("full"), Descriptor("next"));
    EXPECT_NE(prompts.boxes[3].text.find("to an existing file"), wxString::npos);
}

} // namespace
