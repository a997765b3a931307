// The account store with the desktop's real secret store: gnome-keyring on a private
// session bus, judged by secret-tool, and the same bus with no secret service on it.
#include "Net/accounts/AccountKeys.h"
#include "Net/accounts/AccountSecrets.h"
#include "Net/accounts/AccountStoreFactory.h"
#include "Net/accounts/FTPCachedSecrets.h"
#include "common/HexString.h"
#include "common/UuidText.h"
#include "support/PrivateKeyring.h"
#include "support/ProgramRun.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace orv;

// The $HOME inside is plain text. The tests compare whole strings, so a password whose $HOME was
// expanded on the way through the file or the keyring would fail them.
const char kPassword[] = "zd-Account-Pw-$HOME-7731";
const char kProxyPassword[] = "zd-Proxy-Pw-5120";

// Each test gets its own folder and account id, and starts its own PrivateKeyring before the first
// use of a store. That keyring is local to the test body, so it ends before TearDown and before
// the folder that holds its files.
class AccountStoreKeyring : public ::testing::Test
{
protected:
    // The cached passwords belong to the process and not to the fixture, so without this they
    // would outlive the test.
    void TearDown() override { ClearFTPCachedPassword(); }

    // Each call makes a new store, so a Load after a Save gets nothing from the object that saved.
    // What passes between them is in the file, the keyring or the process-wide cache.
    std::unique_ptr<AccountStoreConfig> Store() const
    {
        return AccountStoreFactory("file://" + wxString::FromUTF8(path));
    }

    // Carries both passwords and leaves keySavePassword unset. The id is the same at each call, so
    // saving this list again writes to the same account.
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

    // What a connection reads for the account: nothing of it is in the loaded list.
    wxString ConnectionReads(const char* key) const
    {
        // The answer can come from the keyring or from the passwords cached for the run. With no
        // secret service it is the cached one, and it turns empty after ClearFTPCachedPassword.
        return AccountSecrets(AccountSecrets::DefaultStore()).Get(id, key);
    }

    // What secret-tool finds for the account, "<none>" when nothing.
    std::string Lookup(const char* key) const
    {
        // secret-tool is a separate process, so it cannot see the passwords cached in this one: a
        // hit proves that the entry reached the keyring. The account id is the owner attribute.
        const ProgramResult found =
            RunProgram({"secret-tool", "lookup", "owner", id.utf8_string(), "key", key});
        return found.status == 0 ? found.output : "<none>";
    }

    // The run's list as the store gives it, one account edited and saved.
    void SaveEdited(const std::function<void(AccountSettings&)>& edit) const
    {
        // The ASSERT macros need a function returning void, and a failure leaves this helper only,
        // not the calling test.
        AccountList list;
        ASSERT_TRUE(Store()->Load(list));
        // This is a copy. The edit reaches the list through Update below, and the store through
        // Save.
        AccountSettings settings = list.GetAccountData(id);
        edit(settings);
        list.Update(settings);
        ASSERT_TRUE(Store()->Save(list));
    }

    // An older program's file: the password in hexadecimal, the proxy password in clear.
    std::string WriteLegacyFile() const
    {
        ::mkdir(dir.File("config").c_str(), 0700);
        const std::string text = "[" + id.utf8_string() + "]\nAccount\\ Id=" + id.utf8_string() +
                                 "\nPassword=" + ToHexString(kPassword).utf8_string() +
                                 "\nProxy\\ Password=" + kProxyPassword + "\n";
        TempDir::WriteFile(path, text);
        return text;
    }

    // Must stay above path, whose initialiser uses it: members are initialised in the order of
    // their declaration.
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
    // The legacy file holds the password in this form, and the search for the clear text above
    // would miss it.
    EXPECT_EQ(file.find(ToHexString(kPassword).utf8_string()), std::string::npos);
    EXPECT_EQ(Lookup("Password"), kPassword);
    EXPECT_EQ(Lookup("Proxy Password"), kProxyPassword);

    AccountList read;
    ASSERT_TRUE(Store()->Load(read));
    // The key must be absent, not empty: an empty password in a saved list removes the keyring
    // entry, while an absent one leaves it alone.
    EXPECT_EQ(read.GetAccountData(id).count(keyPassword), 0u);
    EXPECT_EQ(read.GetAccountData(id).count(keyProxyPassword), 0u);
    EXPECT_EQ(ConnectionReads(keyPassword), kPassword);
    EXPECT_EQ(ConnectionReads(keyProxyPassword), kProxyPassword);
    EXPECT_TRUE(prompts.boxes.empty());

    read.Remove(id);
    ASSERT_TRUE(Store()->Save(read));
    EXPECT_EQ(Lookup("Password"), "<none>");
}

// Turning the setting off moves the password from the keyring to the run's cache. The proxy
// password does not follow this setting and stays stored.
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
    // A new list from a new store, but still the same process: the cache is full here, and the
    // loaded list must not pick the password up from it.
    AccountList nextRun;
    ASSERT_TRUE(Store()->Load(nextRun));
    EXPECT_EQ(nextRun.GetAccountData(id).count(keyPassword), 0u);
    EXPECT_EQ(nextRun.GetAccountData(id)[keySavePassword], "false");
    EXPECT_TRUE(prompts.boxes.empty());
}

// A legacy load differs from a normal one: the passwords do come back in the list, since the file
// is the one place that has them. The next save carries them over to the keyring.
TEST_F(AccountStoreKeyring, ALegacyPasswordMovesFromTheFileIntoTheKeyring)
{
    PrivateKeyring keyring(dir.File("keyring"));
    WriteLegacyFile();
    AccountList list;
    ASSERT_TRUE(Store()->Load(list));
    EXPECT_EQ(list.GetAccountData(id)[keyPassword], kPassword);
    EXPECT_EQ(list.GetAccountData(id)[keyProxyPassword], kProxyPassword);
    // The load itself marks the account as changed, though nobody edited it.
    ASSERT_FALSE(list.ChangedIds().empty());

    ASSERT_TRUE(Store()->Save(list));
    EXPECT_EQ(Lookup("Password"), kPassword);
    EXPECT_EQ(Lookup("Proxy Password"), kProxyPassword);
    const std::string file = TempDir::ReadFile(path);
    EXPECT_EQ(file.find("Password"), std::string::npos);
    EXPECT_EQ(file.find(kProxyPassword), std::string::npos);
    AccountList again;
    ASSERT_TRUE(Store()->Load(again));
    EXPECT_EQ(again.GetAccountData(id).count(keyPassword), 0u);
    EXPECT_EQ(ConnectionReads(keyPassword), kPassword);
}

TEST_F(AccountStoreKeyring, WithNoSecretServiceThePasswordStaysForTheRunOnly)
{
    PrivateKeyring bus(dir.File("keyring"), PrivateKeyring::Service::None);
    ASSERT_TRUE(Store()->Save(OneAccount()));
    // The second save fails to reach a keyring just as the first did, yet the user must be told
    // once only: see the single box below.
    ASSERT_TRUE(Store()->Save(OneAccount()));

    const std::string file = TempDir::ReadFile(path);
    EXPECT_EQ(file.find(kPassword), std::string::npos);
    EXPECT_EQ(file.find(kProxyPassword), std::string::npos);
    AccountList read;
    ASSERT_TRUE(Store()->Load(read));
    EXPECT_EQ(ConnectionReads(keyPassword), kPassword);

    // The answer is queued before the posted prompt runs. The second RunPosted then waits 50 ms
    // for another prompt and must find none.
    prompts.AnswerBox(zdxANSWER_OK);
    ASSERT_TRUE(prompts.RunPosted());
    EXPECT_FALSE(prompts.RunPosted(1, std::chrono::milliseconds(50)));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text.find(kPassword), wxString::npos);

    // With the cache emptied nothing can supply the password, which shows that it was kept nowhere
    // else.
    ClearFTPCachedPassword();
    EXPECT_EQ(ConnectionReads(keyPassword), "");
}

// With no keyring to take it, a password removed from the file would be lost at the end of the
// run. So the save must leave the file exactly as it was.
TEST_F(AccountStoreKeyring, WithNoSecretServiceALegacyPasswordStaysInTheFile)
{
    PrivateKeyring bus(dir.File("keyring"), PrivateKeyring::Service::None);
    const std::string legacy = WriteLegacyFile();
    AccountList list;
    ASSERT_TRUE(Store()->Load(list));
    ASSERT_TRUE(Store()->Save(list));
    EXPECT_EQ(TempDir::ReadFile(path), legacy);

    // Stands for the end of the run, so the password read below can come from the file only.
    ClearFTPCachedPassword();
    AccountList nextRun;
    ASSERT_TRUE(Store()->Load(nextRun));
    EXPECT_EQ(nextRun.GetAccountData(id)[keyPassword], kPassword);
}

// A connection keeps the password it asked for in the keyring, not in the list; a later
// save of an edit that does not carry the password must leave it there.
TEST_F(AccountStoreKeyring, ASavedEditThatCarriesNoPasswordLeavesTheStoredOneInTheKeyring)
{
    PrivateKeyring keyring(dir.File("keyring"));
    AccountList noSecrets;
    noSecrets.Insert(AccountSettings{{keyAccountId, id}, {keyAccountName, "Build server"}});
    ASSERT_TRUE(Store()->Save(noSecrets));

    // The order matters: the list is loaded before the connection stores its passwords, so it
    // knows nothing of them when it is saved later.
    AccountList list;
    ASSERT_TRUE(Store()->Load(list));
    AccountSecrets connection(AccountSecrets::DefaultStore());
    ASSERT_TRUE(connection.Put(id, keyPassword, kPassword));
    ASSERT_TRUE(connection.Put(id, keyProxyPassword, kProxyPassword));

    AccountSettings edited = list.GetAccountData(id);
    // Without this the test would prove nothing, as a password carried by the edit would be stored
    // again by the save.
    ASSERT_EQ(edited.count(keyPassword), 0u);
    edited[keyAccountName] = "Renamed server";
    edited[keyPort] = "2121";
    list.Update(edited);
    ASSERT_TRUE(Store()->Save(list));

    EXPECT_EQ(Lookup("Password"), kPassword);
    EXPECT_EQ(Lookup("Proxy Password"), kProxyPassword);
    AccountList nextRun;
    ASSERT_TRUE(Store()->Load(nextRun));
    EXPECT_EQ(nextRun.GetAccountData(id)[keyAccountName], "Renamed server");
    EXPECT_EQ(ConnectionReads(keyPassword), kPassword);
}

// What counts is the state of the password key at the save. Absent keeps the entry, a new value
// replaces it, and an empty value or keySavePassword "false" removes it. None of the edits may
// touch the proxy password.
TEST_F(AccountStoreKeyring, OnlyAnExplicitChangeOrTheAccountsRemovalChangesItsKeyringEntries)
{
    const std::string none = "<none>";
    const struct
    {
        const char* name;
        std::function<void(AccountSettings&)> edit;
        std::string password;
        std::string proxyPassword;
    } cases[] = {
        {"renamed, id kept", [](AccountSettings& s) { s[keyAccountName] = "Other name"; },
         kPassword, kProxyPassword},
        {"secrets left out",
         [](AccountSettings& s) { s.erase(keyPassword), s.erase(keyProxyPassword); }, kPassword,
         kProxyPassword},
        {"new password", [](AccountSettings& s) { s[keyPassword] = "zd-New-Pw-88"; },
         "zd-New-Pw-88", kProxyPassword},
        {"password field emptied", [](AccountSettings& s) { s[keyPassword] = ""; }, none,
         kProxyPassword},
        {"Save Password off", [](AccountSettings& s) { s[keySavePassword] = "false"; }, none,
         kProxyPassword},
        {"Save Password off, password not loaded",
         [](AccountSettings& s) { s[keySavePassword] = "false", s.erase(keyPassword); }, none,
         kProxyPassword},
    };
    PrivateKeyring keyring(dir.File("keyring"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts both passwords back before each case. After "new password", for example, the
        // keyring holds zd-New-Pw-88, and the next case has to start from kPassword again.
        ASSERT_TRUE(Store()->Save(OneAccount()));
        SaveEdited(c.edit);
        EXPECT_EQ(Lookup("Password"), c.password);
        EXPECT_EQ(Lookup("Proxy Password"), c.proxyPassword);
    }

    ASSERT_TRUE(Store()->Save(OneAccount()));
    AccountList list;
    ASSERT_TRUE(Store()->Load(list));
    ASSERT_TRUE(list.Remove(id));
    ASSERT_TRUE(Store()->Save(list));
    EXPECT_EQ(Lookup("Password"), none);
    EXPECT_EQ(Lookup("Proxy Password"), none);
}

// The keyring entries may go only once the file is written without the account. If they went
// first, a failed write would leave an account in the file with its passwords lost.
TEST_F(AccountStoreKeyring, ARemovalWhoseSaveFailsLeavesTheAccountsKeyringEntries)
{
    PrivateKeyring keyring(dir.File("keyring"));
    ASSERT_TRUE(Store()->Save(OneAccount()));
    AccountList list;
    ASSERT_TRUE(Store()->Load(list));
    ASSERT_TRUE(list.Remove(id));

    // A folder in the file's place: the file cannot be replaced.
    ASSERT_EQ(::rename(path.c_str(), (path + ".kept").c_str()), 0);
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
    EXPECT_FALSE(Store()->Save(list));
    // rmdir removes only an empty folder, so this also shows that the failed save left nothing in
    // it.
    ASSERT_EQ(::rmdir(path.c_str()), 0);
    ASSERT_EQ(::rename((path + ".kept").c_str(), path.c_str()), 0);

    EXPECT_EQ(Lookup("Password"), kPassword);
    EXPECT_EQ(Lookup("Proxy Password"), kProxyPassword);
    AccountList nextRun;
    ASSERT_TRUE(Store()->Load(nextRun));
    EXPECT_TRUE(nextRun.Find(id));
    EXPECT_EQ(ConnectionReads(keyPassword), kPassword);
}

// A keyring that takes requests and answers none holds a call up for its limit only,
// and after that none at all; a call that waits can be ended at once.
TEST_F(AccountStoreKeyring, AKeyringThatDoesNotAnswerHoldsACallUpForItsLimitOnly)
{
    using Outcome = zdPlatform::SecureCredentialStore::Outcome;
    using Clock = std::chrono::steady_clock;
    PrivateKeyring keyring(dir.File("keyring"));
    keyring.StopAnswering();
    const auto store = zdPlatform::NewDesktopCredentialStore(std::chrono::milliseconds(300));
    EXPECT_FALSE(store->Silent());
    Clock::time_point started = Clock::now();
    // The limit is 300 ms. The bound of 10 seconds is wide so that a slow machine does not fail
    // the test.
    EXPECT_EQ(store->Store("owner", "Password", "secret"), Outcome::Unavailable);
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(10));
    EXPECT_TRUE(store->Silent());
    started = Clock::now();
    std::string secret = "untouched";
    EXPECT_EQ(store->Lookup("owner", "Password", secret), Outcome::Unavailable);
    // 200 ms is less than the store's limit of 300 ms, so a call that waited again would fail
    // here.
    EXPECT_LT(Clock::now() - started, std::chrono::milliseconds(200));
    EXPECT_EQ(secret, "untouched");

    // The limit of five minutes lies far beyond the 10 seconds allowed below, so only StopWaiting
    // can end this call in time.
    const auto waiting = zdPlatform::NewDesktopCredentialStore(std::chrono::minutes(5));
    std::atomic<bool> ended{false};
    std::thread caller([&] {
        EXPECT_EQ(waiting->Remove("owner", "Password"), Outcome::Unavailable);
        ended = true;
    });
    started = Clock::now();
    // StopWaiting is repeated because the first calls may come before the thread has begun to wait
    // in Remove.
    while (!ended && Clock::now() - started < std::chrono::seconds(10)) {
        waiting->StopWaiting();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The thread uses locals of this test by reference, so it must be joined before they go out of
    // scope.
    caller.join();
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(10));
}

} // namespace
