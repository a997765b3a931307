// Where the program keeps its accounts: the store the settings in force name, whatever
// the stored text of "Share FTP Accounts" says, and accounts an earlier run left in the
// shared store taken into it once, the shared file left as it was.
#include "Net/manager/ProgramAccountStore.h"

#include "Config/SettingsSandbox.h"
#include "Net/accounts/AccountKeys.h"
#include "Net/accounts/AccountSecrets.h"
#include "Net/accounts/AccountStoreConfig.h"
#include "platform/FakeCredentialStore.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <unistd.h>

namespace {

using namespace orv;

class ProgramAccountStore : public ::testing::Test
{
protected:
    ProgramAccountStore() : previous(AccountSecrets::InstallDefaultStore(&keyring))
    {
        // As start-up leaves it, the stored text saying nothing (true by default).
        sandbox.Settings().m_shareFTPAccounts = false;
    }
    ~ProgramAccountStore() override { AccountSecrets::InstallDefaultStore(previous); }

    std::string OwnFile() const { return sandbox.Root().File("data/zandolin/netaccounts"); }
    std::string SharedFile() const
    {
        return sandbox.Root().File("data/Orvanesoft/Common/FTP Accounts/netaccounts");
    }

    void Fill(const std::string& file, const std::vector<const char*>& ids)
    {
        AccountList list;
        for (const char* id : ids)
            list.Insert(AccountSettings{{keyAccountId, id}, {keyAccountName, id}});
        ASSERT_TRUE(AccountStoreConfig(file.c_str(), false, &keyring).Save(list));
    }
    AccountList Read(const std::string& file)
    {
        AccountList list;
        EXPECT_TRUE(AccountStoreConfig(file.c_str(), false, &keyring).Load(list));
        return list;
    }

    SettingsSandbox sandbox;
    FakeCredentialStore keyring;
    zdPlatform::SecureCredentialStore* previous;
};

TEST_F(ProgramAccountStore, TheSettingsInForceNameTheStore)
{
    EXPECT_EQ(ProgramAccountStoreDescriptor(), "file://" + OwnFile());
    zdConfig& settings = sandbox.Settings();
    settings.m_ftpExternalAccounts = true;
    EXPECT_EQ(ProgramAccountStoreDescriptor(), "file://" + OwnFile());
    settings.m_ftpAccountsFile = "/srv/team/netaccounts";
    EXPECT_EQ(ProgramAccountStoreDescriptor(), "file:///srv/team/netaccounts");
    settings.m_shareFTPAccounts = true;
    EXPECT_EQ(ProgramAccountStoreDescriptor(), "shared+file://" + SharedFile());
}

TEST_F(ProgramAccountStore, AccountsLeftInTheSharedStoreAreTakenOverOnce)
{
    Fill(SharedFile(), {"first run 1", "first run 2", "both"});
    const std::string shared = TempDir::ReadFile(SharedFile());
    Fill(OwnFile(), {"both", "later run"});
    const wxString descriptor = ProgramAccountStoreDescriptor();

    TakeOverAccountsLeftElsewhere(descriptor);
    AccountList own = Read(OwnFile());
    for (const char* id : {"first run 1", "first run 2", "both", "later run"})
        EXPECT_TRUE(own.Find(id)) << id;
    EXPECT_EQ(TempDir::ReadFile(SharedFile()), shared);

    // Removed since: it stays removed.
    own.Remove("first run 1");
    ASSERT_TRUE(AccountStoreConfig(OwnFile().c_str(), false, &keyring).Save(own));
    TakeOverAccountsLeftElsewhere(descriptor);
    EXPECT_FALSE(Read(OwnFile()).Find("first run 1"));
}

TEST_F(ProgramAccountStore, AStoreThatCannotTakeThemTriesAgainNextTime)
{
    Fill(SharedFile(), {"first run"});
    // A folder where the accounts file belongs: nothing can be written there.
    ASSERT_TRUE(wxFileName::Mkdir(OwnFile(), 0700, wxPATH_MKDIR_FULL));
    const wxString descriptor = ProgramAccountStoreDescriptor();
    TakeOverAccountsLeftElsewhere(descriptor);
    ASSERT_EQ(::rmdir(OwnFile().c_str()), 0);

    TakeOverAccountsLeftElsewhere(descriptor);
    EXPECT_TRUE(Read(OwnFile()).Find("first run"));
}

} // namespace
