// The manager's life with its account store: the accounts are loaded at start-up
// once, saved at shutdown once and only when changed, and a second manager saving
// the same store keeps the first one's new accounts.
#include "Net/NetManager.h"
#include "Net/accounts/AccountKeys.h"
#include "Net/accounts/AccountSecrets.h"
#include "Net/accounts/AccountStoreConfig.h"
#include "platform/FakeCredentialStore.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace orv;

// Gives each test a store file that already holds account A, and a fake keyring installed as the
// default credential store.
class NetManagerLifecycle : public ::testing::Test
{
protected:
    // keyring is declared before previous and so is built before its address is installed here.
    // The destructor puts the previous store back while keyring still exists.
    NetManagerLifecycle() : previous(AccountSecrets::InstallDefaultStore(&keyring))
    {
        AccountList seed;
        seed.Insert(AccountSettings{{keyAccountId, "A"}, {keyPassword, "secret A"}});
        EXPECT_TRUE(AccountStoreConfig(path.c_str(), false, &keyring).Save(seed));
    }
    ~NetManagerLifecycle() override { AccountSecrets::InstallDefaultStore(previous); }

    std::unique_ptr<NetManager> Manager(const wxString& descriptor) const
    {
        NET_MANAGER_PARAMS params;
        params.accountStoreDescriptor = descriptor;
        // The factory returns null for any account, so these managers get no connection from it.
        return std::make_unique<NetManager>(
            params, [](const AccountSettings&, std::shared_ptr<wxEvtHandler>) { return nullptr; });
    }

    // Changes the manager's list by replacing it with an extended copy. Nothing is saved here;
    // that takes SaveAccounts or ShutDown.
    static void Add(NetManager& manager, const char* id)
    {
        AccountList list = manager.GetAccountList();
        list.Insert(AccountSettings{{keyAccountId, id}});
        manager.SetAccountList(list);
    }

    TempDir dir;
    // Members are built in the order they are declared: path needs dir, and descriptor needs path.
    std::string path = dir.File("netaccounts");
    wxString descriptor = "file://" + wxString::FromUTF8(path);
    FakeCredentialStore keyring;
    zdPlatform::SecureCredentialStore* previous;
    ScriptedPrompts prompts;
};

TEST_F(NetManagerLifecycle, StartUpLoadsOnceAndShutDownSavesOnlyChangesOnce)
{
    auto manager = Manager(descriptor);
    ASSERT_TRUE(manager->StartUp());
    EXPECT_EQ(manager->GetAccountList().GetAccountData("A")[keyPassword], "secret A");

    // Edited behind its back: a second start-up does not read the store again.
    AccountList other;
    other.Insert(AccountSettings{{keyAccountId, "B"}});
    ASSERT_TRUE(AccountStoreConfig(path.c_str(), false, &keyring).Save(other));
    ASSERT_TRUE(manager->StartUp());
    EXPECT_FALSE(manager->GetAccountList().Find("B"));

    const std::string before = TempDir::ReadFile(path);
    // Nothing was changed through this manager, so the save reports false and the file keeps its
    // bytes, including the other run's edit.
    EXPECT_FALSE(manager->SaveAccounts());
    EXPECT_EQ(TempDir::ReadFile(path), before);

    // This change is what makes the shutdown save. The file holds B and the manager's list holds A
    // and C, so finding all three shows that the save merges the two.
    Add(*manager, "C");
    ASSERT_TRUE(manager->ShutDown());
    AccountList saved;
    ASSERT_TRUE(AccountStoreConfig(path.c_str(), false, &keyring).Load(saved));
    EXPECT_TRUE(saved.Find("A"));
    EXPECT_TRUE(saved.Find("B")); // the other run's account stays
    EXPECT_TRUE(saved.Find("C"));

    // A change made after the shutdown is not written: the second ShutDown reports success and
    // leaves the file as it was.
    Add(*manager, "D");
    const std::string afterShutdown = TempDir::ReadFile(path);
    ASSERT_TRUE(manager->ShutDown());
    EXPECT_EQ(TempDir::ReadFile(path), afterShutdown);
}

TEST_F(NetManagerLifecycle, TwoManagersOnOneStoreKeepEachOthersNewAccounts)
{
    auto first = Manager(descriptor);
    auto second = Manager(descriptor);
    ASSERT_TRUE(first->StartUp());
    // Both load before either saves, so the second manager does not know the account "from first"
    // when it writes. The account survives only if the save takes in what the file holds by then.
    ASSERT_TRUE(second->StartUp());
    Add(*first, "from first");
    Add(*second, "from second");
    ASSERT_TRUE(first->SaveAccounts());
    ASSERT_TRUE(second->SaveAccounts());

    auto next = Manager(descriptor);
    ASSERT_TRUE(next->StartUp());
    const AccountList loaded = next->GetAccountList();
    EXPECT_TRUE(loaded.Find("A"));
    EXPECT_TRUE(loaded.Find("from first"));
    EXPECT_TRUE(loaded.Find("from second"));
}

TEST_F(NetManagerLifecycle, WithoutAStoreThereIsNoAccountListAndStartUpTriesAgain)
{
    // The descriptor names no store, so there is no list to save, yet the shutdown still succeeds.
    auto manager = Manager("no store here");
    EXPECT_FALSE(manager->StartUp());
    EXPECT_FALSE(manager->HasAccountList());
    EXPECT_FALSE(manager->SaveAccounts());
    EXPECT_TRUE(manager->ShutDown());

    // A damaged file: the user is told, the list starts empty, a later start-up retries.
    TempDir::WriteFile(path, "[A\nbroken");
    auto damaged = Manager(descriptor);
    EXPECT_FALSE(damaged->StartUp());
    // Unlike the case without a store, a damaged one leaves a list in place, only an empty one.
    EXPECT_TRUE(damaged->HasAccountList());
    EXPECT_TRUE(damaged->GetAccountList().Empty());
    // The answer is queued before RunPosted runs the posted message box.
    prompts.AnswerBox(zdxANSWER_OK);
    EXPECT_TRUE(prompts.RunPosted());
    EXPECT_TRUE(damaged->StartUp()); // the damaged file was moved aside
}

} // namespace
