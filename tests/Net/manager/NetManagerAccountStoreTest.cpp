// The manager's move to another account store at the user's request: asked only when
// the accounts in use would be left behind, copied or merged on Yes, nothing changed on
// Cancel, and no change of the manager's ever lost on the way.
#include "Net/NetEventRecorder.h"

#include "Net/accounts/AccountKeys.h"
#include "Net/accounts/AccountSecrets.h"
#include "Net/accounts/AccountStoreConfig.h"
#include "Net/events/NetEventIds.h"
#include "Net/manager/NetManager.h"
#include "platform/FakeCredentialStore.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <sys/stat.h>

namespace {

using namespace orv;

class NetManagerAccountStore : public ::testing::Test
{
protected:
    NetManagerAccountStore() : previous(AccountSecrets::InstallDefaultStore(&keyring)) {}
    ~NetManagerAccountStore() override { AccountSecrets::InstallDefaultStore(previous); }

    wxString Descriptor(const char* name) const { return "file://" + dir.File(name); }

    void Fill(const char* name, const std::vector<AccountSettings>& accounts)
    {
        AccountList list;
        for (const AccountSettings& account : accounts)
            list.Insert(account);
        ASSERT_TRUE(AccountStoreConfig(dir.File(name).c_str(), false, &keyring).Save(list));
    }
    AccountList Read(const char* name)
    {
        AccountList list;
        EXPECT_TRUE(AccountStoreConfig(dir.File(name).c_str(), false, &keyring).Load(list));
        return list;
    }

    // The manager on the store "old", its host and a window listening for accounts.
    std::unique_ptr<NetManager> Manager()
    {
        NET_MANAGER_PARAMS params;
        params.accountStoreDescriptor = Descriptor("old");
        params.eventHandler = &host;
        params.eventIds = {orvID_NET_ACCOUNTS_ALL};
        auto manager = std::make_unique<NetManager>(
            params, [](const AccountSettings&, std::shared_ptr<wxEvtHandler>) { return nullptr; });
        manager->RegisterForEvents("TREE", &tree, {orvID_NET_ACCOUNTS_ALL});
        EXPECT_TRUE(manager->StartUp());
        return manager;
    }

    static AccountSettings Account(const char* id, const char* port)
    {
        return {{keyAccountId, id}, {keyAccountName, id}, {keyPort, port}};
    }

    TempDir dir;
    FakeCredentialStore keyring;
    zdPlatform::SecureCredentialStore* previous;
    ScriptedPrompts prompts;
    NetEventRecorder host, tree;
};

TEST_F(NetManagerAccountStore, TheSameStoreAsksNothingAndWritesNothing)
{
    Fill("old", {Account("A", "1")});
    auto manager = Manager();
    const std::string before = TempDir::ReadFile(dir.File("old"));
    EXPECT_FALSE(manager->ChangeAccountStore(Descriptor("old")));
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(TempDir::ReadFile(dir.File("old")), before);
    EXPECT_EQ(manager->GetAccountStoreDescriptor(), Descriptor("old"));
}

TEST_F(NetManagerAccountStore, FromAnEmptyStoreTheMoveAsksNothing)
{
    Fill("new", {Account("N", "2")});
    auto manager = Manager();
    EXPECT_TRUE(manager->ChangeAccountStore(Descriptor("new")));
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(manager->GetAccountStoreDescriptor(), Descriptor("new"));
    EXPECT_TRUE(manager->GetAccountList().Find("N"));
    // The host's windows and the library's show the new list.
    EXPECT_TRUE(ProcessEventsUntil([&] { return !tree.events.empty() && !host.events.empty(); }));
}

TEST_F(NetManagerAccountStore, EachAnswerMovesCopiesOrStays)
{
    const struct
    {
        int answer;
        bool newStoreFull;
        bool moves;
        std::vector<const char*> shown; // the manager's accounts afterwards
        std::vector<const char*> inNew; // what the new file holds; empty: no file
    } cases[] = {
        {zdxANSWER_NO, false, true, {}, {}},
        {zdxANSWER_YES, false, true, {"A", "B"}, {"A", "B"}},
        {zdxANSWER_YES, true, true, {"A", "B", "N"}, {"A", "B", "N"}},
        {zdxANSWER_NO, true, true, {"B", "N"}, {"B", "N"}},
        {zdxANSWER_CANCEL, true, false, {"A", "B"}, {"B", "N"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.answer << (c.newStoreFull ? " full" : " empty"));
        std::filesystem::remove(dir.File("new"));
        Fill("old", {Account("A", "1")});
        if (c.newStoreFull)
            Fill("new", {Account("B", "20"), Account("N", "3")});
        auto manager = Manager();
        // Made in this run and not saved yet: it goes to the old store before the move.
        AccountList edited = manager->GetAccountList();
        edited.Insert(Account("B", "2"));
        manager->SetAccountList(edited);

        prompts.AnswerBox(c.answer);
        EXPECT_EQ(manager->ChangeAccountStore(Descriptor("new")), c.moves);
        EXPECT_EQ(manager->GetAccountStoreDescriptor(), Descriptor(c.moves ? "new" : "old"));
        const AccountList shown = manager->GetAccountList();
        std::vector<wxString> ids;
        for (auto account = shown.Begin(); account != shown.End(); ++account)
            ids.push_back(account->first);
        EXPECT_EQ(ids, std::vector<wxString>(c.shown.begin(), c.shown.end()));
        EXPECT_TRUE(Read("old").Find("A"));
        EXPECT_TRUE(Read("old").Find("B"));
        EXPECT_EQ(TempDir::Exists(dir.File("new")), !c.inNew.empty());
        const AccountList inNew = Read("new");
        for (const char* id : c.inNew)
            EXPECT_TRUE(inNew.Find(id)) << id;
        // An id in both keeps the new store's settings.
        if (c.newStoreFull)
            EXPECT_EQ(inNew.GetAccountData("B")[keyPort], "20");
        prompts.boxes.clear();
    }
}

TEST_F(NetManagerAccountStore, AStoreThatCannotBeReadOrChangesThatCannotBeSavedKeepTheManager)
{
    Fill("old", {Account("A", "1")});
    auto manager = Manager();
    ASSERT_EQ(::mkdir(dir.File("unreadable").c_str(), 0700), 0);
    prompts.AnswerBox(zdxANSWER_NO);
    prompts.AnswerBox(zdxANSWER_OK);
    EXPECT_FALSE(manager->ChangeAccountStore(Descriptor("unreadable")));
    EXPECT_NE(prompts.boxes.back().text.find("cannot be read"), wxString::npos);
    EXPECT_EQ(manager->GetAccountStoreDescriptor(), Descriptor("old"));
    EXPECT_TRUE(manager->GetAccountList().Find("A"));

    // The old file cannot take the new account: it is kept in memory, and the manager
    // stays with it.
    std::filesystem::remove(dir.File("old"));
    ASSERT_EQ(::mkdir(dir.File("old").c_str(), 0700), 0);
    AccountList edited = manager->GetAccountList();
    edited.Insert(Account("B", "2"));
    manager->SetAccountList(edited);
    prompts.AnswerBox(zdxANSWER_OK);
    EXPECT_FALSE(manager->ChangeAccountStore(Descriptor("new")));
    EXPECT_EQ(manager->GetAccountStoreDescriptor(), Descriptor("old"));
    EXPECT_TRUE(manager->GetAccountList().Find("B"));
    EXPECT_TRUE(manager->HasUnsavedAccounts());
    EXPECT_FALSE(TempDir::Exists(dir.File("new")));
}

} // namespace
