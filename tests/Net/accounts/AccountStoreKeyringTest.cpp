// The account store with the desktop's real secret store: gnome-keyring on a private
// session bus, judged by secret-tool, and the same bus with no secret service on it.
#include "Net/FTPCachedSecrets.h"
#include "Net/accounts/AccountKeys.h"
#include "Net/accounts/AccountStoreFactory.h"
#include "common/HexString.h"
#include "common/UuidText.h"
#include "support/PrivateKeyring.h"
#include "support/ProgramRun.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace orv;

const char kPassword[] = "zd-Account-Pw-$HOME-7731";
const char kProxyPassword[] = "zd-Proxy-Pw-5120";

class AccountStoreKeyring : public ::testing::Test
{
protected:
    void TearDown() override { ClearFTPCachedPassword(); }

    std::unique_ptr<AccountStoreConfig> Store() const
    {
        return AccountStoreFactory("file://" + wxString::FromUTF8(path));
    }

    AccountList OneAccount() const
    {
        AccountList list;
        list.Insert(AccountSettings{{keyAccountId, id},
                                    {keyAccountName, "Build server"},
                                    {keyServerAddress, "127.0.0.1"},
                                    {keyPassword, kPassword},
                                    {keyProxyPassword, kProxyPassword}});
        return list;
    }

    // What secret-tool finds for the account, "<none>" when nothing.
    std::string Lookup(const char* key) const
    {
        const ProgramResult found =
            RunProgram({"secret-tool", "lookup", "owner", id.utf8_string(), "key", key});
        return found.status == 0 ? found.output : "<none>";
    }

    TempDir dir;
    std::string path = dir.File("config/netaccounts");
    const wxString id = GenerateUUID();
    ScriptedPrompts prompts;
};

TEST_F(AccountStoreKeyring, SavedPasswordsAreInTheKeyringAndReadBackButNotInTheFile)
{
    PrivateKeyring keyring(dir.File("keyring"));
    ASSERT_TRUE(Store()->Save(OneAccount()));

    const std::string file = TempDir::ReadFile(path);
    EXPECT_NE(file.find("Build server"), std::string::npos);
    EXPECT_EQ(file.find(kPassword), std::string::npos);
    EXPECT_EQ(file.find(kProxyPassword), std::string::npos);
    EXPECT_EQ(file.find(ToHexString(kPassword).utf8_string()), std::string::npos);
    EXPECT_EQ(Lookup("Password"), kPassword);
    EXPECT_EQ(Lookup("Proxy Password"), kProxyPassword);

    AccountList read;
    ASSERT_TRUE(Store()->Load(read));
    EXPECT_EQ(read.GetAccountData(id)[keyPassword], kPassword);
    EXPECT_EQ(read.GetAccountData(id)[keyProxyPassword], kProxyPassword);
    EXPECT_TRUE(prompts.boxes.empty());

    read.Remove(id);
    ASSERT_TRUE(Store()->Save(read));
    EXPECT_EQ(Lookup("Password"), "<none>");
}

TEST_F(AccountStoreKeyring, WithSavePasswordOffThePasswordIsKeptForTheRunOnly)
{
    PrivateKeyring keyring(dir.File("keyring"));
    ASSERT_TRUE(Store()->Save(OneAccount()));
    ASSERT_EQ(Lookup("Password"), kPassword);

    AccountList unsaved = OneAccount();
    AccountSettings settings = unsaved.GetAccountData(id);
    settings[keySavePassword] = "false";
    unsaved.Update(settings);
    ASSERT_TRUE(Store()->Save(unsaved));

    EXPECT_EQ(Lookup("Password"), "<none>");
    EXPECT_EQ(Lookup("Proxy Password"), kProxyPassword);
    EXPECT_EQ(TempDir::ReadFile(path).find(kPassword), std::string::npos);
    EXPECT_EQ(GetFTPCachedPassword(id), kPassword);
    AccountList nextRun;
    ASSERT_TRUE(Store()->Load(nextRun));
    EXPECT_EQ(nextRun.GetAccountData(id).count(keyPassword), 0u);
    EXPECT_EQ(nextRun.GetAccountData(id)[keySavePassword], "false");
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(AccountStoreKeyring, ALegacyPasswordMovesFromTheFileIntoTheKeyring)
{
    PrivateKeyring keyring(dir.File("keyring"));
    ::mkdir(dir.File("config").c_str(), 0700);
    TempDir::WriteFile(path, "[" + id.utf8_string() + "]\nAccount\\ Id=" + id.utf8_string() +
                                 "\nPassword=" + ToHexString(kPassword).utf8_string() +
                                 "\nProxy\\ Password=" + kProxyPassword + "\n");
    AccountList list;
    ASSERT_TRUE(Store()->Load(list));
    EXPECT_EQ(Lookup("Password"), kPassword);
    EXPECT_EQ(Lookup("Proxy Password"), kProxyPassword);
    ASSERT_FALSE(list.ChangedIds().empty());

    ASSERT_TRUE(Store()->Save(list));
    const std::string file = TempDir::ReadFile(path);
    EXPECT_EQ(file.find("Password"), std::string::npos);
    EXPECT_EQ(file.find(kProxyPassword), std::string::npos);
    AccountList again;
    ASSERT_TRUE(Store()->Load(again));
    EXPECT_EQ(again.GetAccountData(id)[keyPassword], kPassword);
}

TEST_F(AccountStoreKeyring, WithNoSecretServiceThePasswordStaysForTheRunOnly)
{
    PrivateKeyring bus(dir.File("keyring"), PrivateKeyring::Service::None);
    ASSERT_TRUE(Store()->Save(OneAccount()));
    ASSERT_TRUE(Store()->Save(OneAccount()));

    const std::string file = TempDir::ReadFile(path);
    EXPECT_EQ(file.find(kPassword), std::string::npos);
    EXPECT_EQ(file.find(kProxyPassword), std::string::npos);
    AccountList read;
    ASSERT_TRUE(Store()->Load(read));
    EXPECT_EQ(read.GetAccountData(id)[keyPassword], kPassword);

    prompts.AnswerBox(zdxANSWER_OK);
    ASSERT_TRUE(prompts.RunPosted());
    EXPECT_FALSE(prompts.RunPosted(1, std::chrono::milliseconds(50)));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text.find(kPassword), wxString::npos);

    ClearFTPCachedPassword();
    AccountList nextRun;
    ASSERT_TRUE(Store()->Load(nextRun));
    EXPECT_EQ(nextRun.GetAccountData(id).count(keyPassword), 0u);
}

} // namespace
