// The manager's life with its account store: the accounts are loaded at start-up
// once, saved at shutdown once and only when changed, and a second manager saving
// the same store keeps the first one's new accounts. A list a window applies, or one
// setting it changes, is what the store gets at shutdown.
#include "Net/NetEventRecorder.h"

#include "Net/accounts/AccountKeys.h"
#include "Net/accounts/AccountSecrets.h"
#include "Net/accounts/AccountStoreConfig.h"
#include "Net/events/AccountEventData.h"
#include "Net/events/NetEventIds.h"
#include "Net/manager/NetManager.h"
#include "common/CommonEvents.h"
#include "platform/FakeCredentialStore.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace orv;

class NetManagerLifecycle : public ::testing::Test
{
protected:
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
        return std::make_unique<NetManager>(
            params, [](const AccountSettings&, std::shared_ptr<wxEvtHandler>) { return nullptr; });
    }

    static void Add(NetManager& manager, const char* id)
    {
        AccountList list = manager.GetAccountList();
        list.Insert(AccountSettings{{keyAccountId, id}});
        manager.SetAccountList(list);
    }

    TempDir dir;
    std::string path = dir.File("netaccounts");
    wxString descriptor = "file://" + wxString::FromUTF8(path);
    FakeCredentialStore keyring;
    zdPlatform::SecureCredentialStore* previous;
    ScriptedPrompts prompts;
};

TEST_F(NetManagerLifecycle, StartUpLoadsOnceAndShutDownSavesOnlyChangesOnce)
{
    auto manager = Manager(descriptor);
    // The start asks the keyring nothing; the password stays there for a connection.
    const int calls = keyring.calls;
    ASSERT_TRUE(manager->StartUp());
    EXPECT_TRUE(manager->GetAccountList().Find("A"));
    EXPECT_EQ(manager->GetAccountList().GetAccountData("A").count(keyPassword), 0u);
    EXPECT_EQ(keyring.calls, calls);
    EXPECT_EQ((keyring.secrets[{"A", "Password"}]), "secret A");

    // Edited behind its back: a second start-up does not read the store again.
    AccountList other;
    other.Insert(AccountSettings{{keyAccountId, "B"}});
    ASSERT_TRUE(AccountStoreConfig(path.c_str(), false, &keyring).Save(other));
    ASSERT_TRUE(manager->StartUp());
    EXPECT_FALSE(manager->GetAccountList().Find("B"));

    const std::string before = TempDir::ReadFile(path);
    EXPECT_FALSE(manager->SaveAccounts());
    EXPECT_EQ(TempDir::ReadFile(path), before);

    Add(*manager, "C");
    ASSERT_TRUE(manager->ShutDown());
    AccountList saved;
    ASSERT_TRUE(AccountStoreConfig(path.c_str(), false, &keyring).Load(saved));
    EXPECT_TRUE(saved.Find("A"));
    EXPECT_TRUE(saved.Find("B")); // the other run's account stays
    EXPECT_TRUE(saved.Find("C"));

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
    auto manager = Manager("no store here");
    EXPECT_FALSE(manager->StartUp());
    EXPECT_FALSE(manager->HasAccountList());
    EXPECT_FALSE(manager->SaveAccounts());
    EXPECT_TRUE(manager->ShutDown());

    // A damaged file: the user is told, the list starts empty, a later start-up retries.
    TempDir::WriteFile(path, "[A\nbroken");
    auto damaged = Manager(descriptor);
    EXPECT_FALSE(damaged->StartUp());
    EXPECT_TRUE(damaged->HasAccountList());
    EXPECT_TRUE(damaged->GetAccountList().Empty());
    prompts.AnswerBox(zdxANSWER_OK);
    EXPECT_TRUE(prompts.RunPosted());
    EXPECT_TRUE(damaged->StartUp()); // the damaged file was moved aside
}

TEST_F(NetManagerLifecycle, AListAWindowAppliesReachesTheWindowsAndTheStoreAtShutdown)
{
    NetEventRecorder host, tree;
    NET_MANAGER_PARAMS params;
    params.accountStoreDescriptor = descriptor;
    params.eventHandler = &host;
    params.eventIds = {orvID_NET_ACCOUNTS_ALL};
    NetManager manager(
        params, [](const AccountSettings&, std::shared_ptr<wxEvtHandler>) { return nullptr; });
    manager.RegisterForEvents("TREE", &tree, {orvID_NET_ACCOUNTS_ALL});
    ASSERT_TRUE(manager.StartUp());

    // As the account manager applies: a whole edited list, from a window of its own.
    AccountList edited = manager.GetAccountList();
    edited.Insert(AccountSettings{{keyAccountId, "E"}, {keyAccountName, "Edited"}});
    edited.Remove("A");
    auto* applied = new AccountEventData;
    applied->eventId = orvID_NET_ACCOUNTS_CHANGED;
    applied->SetAccountList(edited);
    QueueCommandEvent(&manager, orvEVT_NET_ACCOUNT_EVENT, orvID_NET_ACCOUNTS_CHANGED, applied);
    // As the tree renames: one setting of one account.
    auto* renamed = new AccountEventData;
    renamed->eventId = orvID_NET_ACCOUNT_SETTING;
    renamed->accountId = "E";
    renamed->key = keyAccountName;
    renamed->value = "Renamed";
    QueueCommandEvent(&manager, orvEVT_NET_ACCOUNT_EVENT, orvID_NET_ACCOUNT_SETTING, renamed);
    ASSERT_TRUE(ProcessEventsUntil([&] { return tree.events.size() >= 2; }));
    ASSERT_TRUE(ProcessEventsUntil([&] { return host.events.size() >= 2; }));
    EXPECT_EQ(manager.GetAccountList().GetAccountData("E")[keyAccountName], "Renamed");

    // A list the host sets itself reaches the windows only.
    manager.SetAccountList(manager.GetAccountList());
    ASSERT_TRUE(ProcessEventsUntil([&] { return tree.events.size() >= 3; }));
    ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(host.events.size(), 2u);

    ASSERT_TRUE(manager.ShutDown());
    AccountList saved;
    ASSERT_TRUE(AccountStoreConfig(path.c_str(), false, &keyring).Load(saved));
    EXPECT_FALSE(saved.Find("A"));
    EXPECT_EQ(saved.GetAccountData("E")[keyAccountName], "Renamed");
    EXPECT_TRUE(keyring.secrets.empty()); // A's password left with it
}

} // namespace
