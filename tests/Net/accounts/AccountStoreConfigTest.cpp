// The account store over a real file, with an in-memory secret store standing in for
// the keyring, so that a keyring that does not answer can be played.
#include "Net/accounts/AccountStoreConfig.h"
#include "Net/accounts/AccountKeys.h"
#include "Net/accounts/AccountSecrets.h"
#include "Net/accounts/AccountStoreFactory.h"
#include "Net/accounts/FTPCachedSecrets.h"
#include "common/HexString.h"
#include "common/UuidText.h"
#include "platform/FakeCredentialStore.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace orv;

// Gives each test a folder, an in-memory keyring and scripted answers to message boxes. Every call
// of Store makes a new store object over the same path and keyring, so a save followed by a load
// really passes through the file, as it would between two runs of the program.
class AccountStoreConfigTest : public ::testing::Test
{
protected:
    // The cached passwords belong to the process and not to the fixture, so they would otherwise
    // be left over for the next test.
    void TearDown() override { ClearFTPCachedPassword(); }

    AccountStoreConfig Store() { return AccountStoreConfig(path.c_str(), false, &keyring); }

    AccountSettings ServerAccount() const
    {
        return AccountSettings{{keyAccountId, id},
                               {keyAccountName, "Build server"},
                               {keyPassword, "pa$$|word"},
                               {keyProxyPassword, "proxy secret"},
                               {keyInitialDirectory, "$HOME/docs"}};
    }

    // What a load is expected to give for an account whose secrets are not in the file: the keys
    // are absent, not empty.
    static AccountSettings WithoutSecrets(AccountSettings settings)
    {
        settings.erase(keyPassword);
        settings.erase(keyProxyPassword);
        return settings;
    }

    // Indexing also leaves an empty entry for a secret that is not there, so a test that expects
    // no secrets at all must not call this first.
    std::string Kept(const char* key) { return keyring.secrets[{id.utf8_string(), key}]; }

    // Each test its own account: what the run remembers of one is kept by id.
    const wxString id = GenerateUUID();

    TempDir dir;
    // The member dir has to be declared before this one, since members are initialised in that
    // order. The subfolder does not exist at first; a test that writes the file by hand must
    // create it, while a save does so itself.
    std::string path = dir.File("FTP Accounts/netaccounts");
    FakeCredentialStore keyring;
    ScriptedPrompts prompts;
};

TEST_F(AccountStoreConfigTest, PasswordsGoToTheKeyringAndNeverIntoTheFile)
{
    AccountList list;
    list.Insert(ServerAccount());
    ASSERT_TRUE(Store().Save(list));

    const std::string file = TempDir::ReadFile(path);
    EXPECT_EQ(file.find("pa$$"), std::string::npos);
    EXPECT_EQ(file.find("proxy secret"), std::string::npos);
    // The escaped form of "Proxy Password" contains this word too, so one search covers both keys.
    EXPECT_EQ(file.find("Password"), std::string::npos);
    EXPECT_NE(file.find("Initial\\ Directory=$HOME/docs"), std::string::npos);
    EXPECT_EQ(Kept("Password"), "pa$$|word");
    EXPECT_EQ(Kept("Proxy Password"), "proxy secret");

    // Loading asks the keyring nothing; a connection reads the secrets.
    const int calls = keyring.calls;
    AccountList read;
    ASSERT_TRUE(Store().Load(read));
    EXPECT_EQ(keyring.calls, calls);
    EXPECT_EQ(read.GetAccountData(id), WithoutSecrets(ServerAccount()));
    // Loading is not a change; otherwise every start of the program would cause the file to be
    // written again.
    EXPECT_TRUE(read.ChangedIds().empty());
    EXPECT_EQ(AccountSecrets(keyring).Get(id, keyPassword), "pa$$|word");
    EXPECT_EQ(AccountSecrets(keyring).Get(id, keyProxyPassword), "proxy secret");
}

TEST_F(AccountStoreConfigTest, ClearedPasswordsAndRemovedAccountsLeaveTheKeyring)
{
    AccountList list;
    list.Insert(ServerAccount());
    ASSERT_TRUE(Store().Save(list));
    AccountSettings cleared = ServerAccount();
    // An empty password is an order to delete the keyring's entry. A missing key is not, as a list
    // that was merely loaded has no passwords.
    cleared[keyPassword] = "";
    cleared[keyProxyPassword] = "";
    list.Insert(cleared);
    ASSERT_TRUE(Store().Save(list));
    EXPECT_TRUE(keyring.secrets.empty());

    // The secrets are put back first so that removing the account has something to delete.
    list.Insert(ServerAccount());
    ASSERT_TRUE(Store().Save(list));
    list.Remove(id);
    ASSERT_TRUE(Store().Save(list));
    EXPECT_TRUE(keyring.secrets.empty());
}

TEST_F(AccountStoreConfigTest, LegacyPasswordEntriesMoveIntoTheKeyringAndLeaveTheFile)
{
    ::mkdir(dir.File("FTP Accounts").c_str(), 0755);
    // The two entries are stored differently, the password as hex and the proxy password as plain
    // text, and the load must understand both.
    const std::string hex = ToHexString(wxString::FromUTF8("p\xc3\xa4ss")).utf8_string();
    TempDir::WriteFile(path, "[" + id.utf8_string() + "]\nAccount\\ Id=" + id.utf8_string() +
                                 "\nPassword=" + hex + "\nProxy\\ Password=plain\n");
    AccountList list;
    ASSERT_TRUE(Store().Load(list));
    EXPECT_EQ(list.GetAccountData(id)[keyPassword], wxString::FromUTF8("p\xc3\xa4ss"));
    EXPECT_EQ(list.GetAccountData(id)[keyProxyPassword], "plain");
    // The secrets came from the file, so there was no need to ask the keyring.
    EXPECT_EQ(keyring.calls, 0);
    // Marked changed, so that the manager's next save moves them and rewrites the file.
    EXPECT_EQ(list.ChangedIds(), std::vector<wxString>{id});

    ASSERT_TRUE(Store().Save(list));
    EXPECT_EQ(Kept("Password"), "p\xc3\xa4ss");
    EXPECT_EQ(Kept("Proxy Password"), "plain");
    const std::string file = TempDir::ReadFile(path);
    EXPECT_EQ(file.find("Password"), std::string::npos);
    EXPECT_EQ(file.find(hex), std::string::npos);
}

// With no keyring answering, an older file's secrets stay in it as they were, through
// every save of the run, until a run whose keyring takes them; a secret changed in the
// run is not written, and only then is the user told it will be asked for again.
TEST_F(AccountStoreConfigTest, LegacyPasswordEntriesStayInTheFileUntilAKeyringTakesThem)
{
    ::mkdir(dir.File("FTP Accounts").c_str(), 0755);
    const std::string hex = ToHexString("old pass").utf8_string();
    const std::string legacy = "[" + id.utf8_string() + "]\nAccount\\ Id=" + id.utf8_string() +
                               "\nPassword=" + hex + "\nProxy\\ Password=plain\n";
    TempDir::WriteFile(path, legacy);
    // The keyring is silent before the first load, so at no point in this run can the secrets move
    // into it.
    keyring.answering = false;
    AccountList list;
    ASSERT_TRUE(Store().Load(list));
    ASSERT_TRUE(Store().Save(list));
    // The load marked the account as changed, so this save had a reason to write. Without a
    // keyring the secrets must still stay, and the file comes out byte for byte the same.
    EXPECT_EQ(TempDir::ReadFile(path), legacy);
    list.MarkSaved();
    // This save has a cause that has nothing to do with the secrets. Writing the file anew for
    // another account must still carry the old entries along.
    list.Insert(AccountSettings{{keyAccountId, "other"}});
    ASSERT_TRUE(Store().Save(list));
    EXPECT_NE(TempDir::ReadFile(path).find("Password=" + hex), std::string::npos);
    EXPECT_NE(TempDir::ReadFile(path).find("Proxy\\ Password=plain"), std::string::npos);
    // The short wait gives a wrongly posted message time to arrive.
    EXPECT_FALSE(prompts.RunPosted(1, std::chrono::milliseconds(50)))
        << "told that secrets the file keeps are lost";

    // The proxy password changed in the run: the old one goes, the password stays.
    AccountSettings edited = list.GetAccountData(id);
    edited[keyProxyPassword] = "new proxy";
    list.Update(edited);
    ASSERT_TRUE(Store().Save(list));
    std::string file = TempDir::ReadFile(path);
    EXPECT_NE(file.find("Password=" + hex), std::string::npos);
    // The old proxy password is no longer valid, so it goes from the file, and the new one must
    // not take its place there. It lives only as long as the run, which is why the user is told
    // now.
    EXPECT_EQ(file.find("Proxy\\ Password"), std::string::npos);
    EXPECT_EQ(file.find("new proxy"), std::string::npos);
    // The answer has to be ready beforehand, because the box is shown and answered while RunPosted
    // runs.
    prompts.AnswerBox(zdxANSWER_OK);
    ASSERT_TRUE(prompts.RunPosted());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_NE(prompts.boxes[0].text.find("cannot be stored"), wxString::npos);

    // From here on a later run with a working keyring is played: the load still finds the old
    // password in the file, and the save moves it.
    keyring.answering = true;
    AccountList nextRun;
    ASSERT_TRUE(Store().Load(nextRun));
    EXPECT_EQ(nextRun.GetAccountData(id)[keyPassword], "old pass");
    ASSERT_TRUE(Store().Save(nextRun));
    EXPECT_EQ(Kept("Password"), "old pass");
    EXPECT_EQ(TempDir::ReadFile(path).find("Password"), std::string::npos);
}

TEST_F(AccountStoreConfigTest, ADamagedFileIsKeptUnderItsOwnNameAndNamedToTheUser)
{
    ::mkdir(dir.File("FTP Accounts").c_str(), 0755);
    // The second group header lacks its closing bracket. The first group could be read, but the
    // file is refused as a whole.
    const std::string damaged = "[A]\nAccount\\ Id=A\n[B\nPort=22\n";
    TempDir::WriteFile(path, damaged);
    // The usual name for a damaged file is already taken, so the new one must get a number instead
    // of replacing the older copy.
    TempDir::WriteFile(path + ".damaged", "an older one");
    AccountList list;
    list.Insert(AccountSettings{{keyAccountId, "live"}});
    EXPECT_FALSE(Store().Load(list));
    EXPECT_TRUE(list.Find("live"));
    // The damaged file is moved and not copied, so the next save starts with a free path.
    EXPECT_FALSE(TempDir::Exists(path));
    EXPECT_EQ(TempDir::ReadFile(path + ".damaged-2"), damaged);
    EXPECT_EQ(TempDir::ReadFile(path + ".damaged"), "an older one");
    prompts.AnswerBox(zdxANSWER_OK);
    ASSERT_TRUE(prompts.RunPosted());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_NE(prompts.boxes[0].text.find(wxString::FromUTF8(path + ".damaged-2")), wxString::npos);

    ASSERT_TRUE(Store().Save(list));
    // The save created a new account file and left the damaged one alone, so its content can still
    // be rescued.
    EXPECT_EQ(TempDir::ReadFile(path + ".damaged-2"), damaged);
}

TEST_F(AccountStoreConfigTest, AMissingFileLeavesTheListAndAFolderInItsPlaceFails)
{
    AccountList list;
    list.Insert(AccountSettings{{keyAccountId, "live"}});
    // A missing file is the normal state before the first save. It counts as success, and the
    // accounts already in the list stay.
    EXPECT_TRUE(Store().Load(list));
    EXPECT_TRUE(list.Find("live"));
    EXPECT_EQ(keyring.calls, 0);

    ::mkdir(dir.File("FTP Accounts").c_str(), 0755);
    ::mkdir(path.c_str(), 0755);
    // Something that exists but cannot be read as a file is an error, unlike a missing file, and
    // again the list keeps its accounts.
    EXPECT_FALSE(Store().Load(list));
    EXPECT_TRUE(list.Find("live"));
}

TEST_F(AccountStoreConfigTest, AFileThatCannotBeWrittenKeepsTheOldOne)
{
    AccountList list;
    list.Insert(AccountSettings{{keyAccountId, "A"}});
    ASSERT_TRUE(Store().Save(list));
    const std::string before = TempDir::ReadFile(path);
    ::chmod(dir.File("FTP Accounts").c_str(), 0555);
    list.Insert(AccountSettings{{keyAccountId, "B"}});
    // Permission bits do not stop root, so the save runs without privileges; otherwise it would
    // succeed wherever the tests run as root. The folder's mode is then set back so that it can be
    // cleaned up.
    EXPECT_TRUE(RunUnprivileged([&] { return !Store().Save(list); }, dir.Path()));
    ::chmod(dir.File("FTP Accounts").c_str(), 0755);
    EXPECT_EQ(TempDir::ReadFile(path), before);
}

TEST_F(AccountStoreConfigTest, WithoutAKeyringPasswordsAreKeptForTheRunAndTheUserToldOnce)
{
    keyring.answering = false;
    AccountList list;
    list.Insert(ServerAccount());
    ASSERT_TRUE(Store().Save(list));
    // The second save fails to reach the keyring in the same way; the checks below expect one
    // message for both.
    ASSERT_TRUE(Store().Save(list));
    const std::string file = TempDir::ReadFile(path);
    EXPECT_EQ(file.find("pa$$"), std::string::npos);
    EXPECT_EQ(file.find("proxy secret"), std::string::npos);

    AccountList read;
    ASSERT_TRUE(Store().Load(read));
    // The loaded settings look the same as with a working keyring. That a password was not stored
    // shows only in the cache and in the message.
    EXPECT_EQ(read.GetAccountData(id), WithoutSecrets(ServerAccount()));
    EXPECT_EQ(GetFTPCachedPassword(id), "pa$$|word");
    // With the keyring silent, the answer comes from what the run remembers, so connections go on
    // working until the program ends.
    EXPECT_EQ(AccountSecrets(keyring).Get(id, keyPassword), "pa$$|word");

    prompts.AnswerBox(zdxANSWER_OK);
    ASSERT_TRUE(prompts.RunPosted());
    EXPECT_FALSE(prompts.RunPosted(1, std::chrono::milliseconds(50)));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_NE(prompts.boxes[0].text.find("cannot be stored"), wxString::npos);
    // The message may name the account, but it must not show the secret.
    EXPECT_EQ(prompts.boxes[0].text.find("pa$$"), wxString::npos);

    // The next run starts without it, so the connection asks for it again.
    ClearFTPCachedPassword();
    AccountList nextRun;
    ASSERT_TRUE(Store().Load(nextRun));
    EXPECT_EQ(nextRun.GetAccountData(id).count(keyPassword), 0u);
}

TEST_F(AccountStoreConfigTest, ASecretNotReadForWantOfAKeyringIsNotRemovedLater)
{
    AccountList list;
    list.Insert(ServerAccount());
    ASSERT_TRUE(Store().Save(list));
    // The keyring is silent just for the load and answers again for the save, so the loaded list
    // has no password although the keyring holds one.
    keyring.answering = false;
    AccountList read;
    ASSERT_TRUE(Store().Load(read));
    keyring.answering = true;
    ASSERT_TRUE(Store().Save(read));
    // The save must take the missing key as "not known" and not as "cleared", or one start without
    // a keyring would delete the password for good.
    EXPECT_EQ(Kept("Password"), "pa$$|word");
}

TEST_F(AccountStoreConfigTest, TwoRunsSavingOneFileKeepEachOthersAccountsAndEdits)
{
    AccountList seed;
    seed.Insert(AccountSettings{{keyAccountId, "old"}, {keyAccountName, "Old"}});
    ASSERT_TRUE(Store().Save(seed));

    AccountList first, second;
    // Both lists are read before either is saved, so each is out of date once the other has
    // written.
    ASSERT_TRUE(Store().Load(first));
    ASSERT_TRUE(Store().Load(second));
    first.Insert(AccountSettings{{keyAccountId, "new-1"}, {keyPassword, "one"}});
    first.Insert(AccountSettings{{keyAccountId, "old"}, {keyAccountName, "Renamed"}});
    ASSERT_TRUE(Store().Save(first));
    // The second list still calls the old account "Old". Its save may only bring in its own
    // change, the new account, on top of what the file holds by then.
    second.Insert(AccountSettings{{keyAccountId, "new-2"}, {keyPassword, "two"}});
    ASSERT_TRUE(Store().Save(second));

    AccountList read;
    ASSERT_TRUE(Store().Load(read));
    EXPECT_TRUE(read.Find("new-1"));
    EXPECT_TRUE(read.Find("new-2"));
    // "Old" here would mean that the second save wrote its whole outdated list over the rename.
    EXPECT_EQ(read.GetAccountData("old")[keyAccountName], "Renamed");
    EXPECT_EQ((keyring.secrets[{"new-1", "Password"}]), "one");

    // A removal by one run is not undone by the other's later save, also when that
    // run read the file before the removal.
    AccountList readBefore;
    ASSERT_TRUE(Store().Load(readBefore));
    read.Remove("new-1");
    ASSERT_TRUE(Store().Save(read));
    // This list still contains "new-1" but did not change it. Saving it must add "new-4" and leave
    // the removed account out.
    readBefore.Insert(AccountSettings{{keyAccountId, "new-4"}});
    ASSERT_TRUE(Store().Save(readBefore));
    AccountList third;
    ASSERT_TRUE(Store().Load(third));
    // The third list was loaded after the removal, which covers the plainer case of a save by a
    // run that never saw the account.
    third.Insert(AccountSettings{{keyAccountId, "new-3"}});
    ASSERT_TRUE(Store().Save(third));
    AccountList last;
    ASSERT_TRUE(Store().Load(last));
    EXPECT_FALSE(last.Find("new-1"));
    EXPECT_TRUE(last.Find("new-2"));
    EXPECT_TRUE(last.Find("new-3"));
    EXPECT_TRUE(last.Find("new-4"));
}

TEST_F(AccountStoreConfigTest, ProcessesSavingAtOnceLoseNoAccount)
{
    ASSERT_TRUE(Store().Save(AccountList()));
    // Together the processes add 4 times 25 accounts, so 100 must be there at the end.
    constexpr int kProcesses = 4, kSaves = 25;
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves through _exit on every path. Returning from the test body would remove
        // the folder the others still work in and carry on with the remaining tests in a second
        // process.
        if (child == 0) {
            for (int n = 0; n < kSaves; ++n) {
                // List and store are made anew in each round. Other processes may save between
                // this load and this save, and their accounts have to survive it.
                AccountList list;
                AccountStoreConfig store(path.c_str(), false, &keyring);
                if (!store.Load(list))
                    ::_exit(1);
                // The id is made of process and round, such as "p2-7", so no two saves touch the
                // same account and a missing one tells whose save was lost.
                list.Insert(AccountSettings{{keyAccountId, wxString::Format("p%d-%d", p, n)}});
                if (!store.Save(list))
                    ::_exit(1);
            }
            ::_exit(0);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        // All children must have ended before the file is read, or accounts still on their way
        // would look lost. An exit code other than 0 means that a load or a save failed.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    AccountList read;
    ASSERT_TRUE(Store().Load(read));
    for (int p = 0; p < kProcesses; ++p)
        for (int n = 0; n < kSaves; ++n)
            EXPECT_TRUE(read.Find(wxString::Format("p%d-%d", p, n))) << p << "-" << n;
}

// A keyring that several threads may ask at once.
class SharedKeyring : public zdPlatform::SecureCredentialStore
{
public:
    Outcome Store(const std::string& owner, const std::string& key,
                  const std::string& secret) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_store.Store(owner, key, secret);
    }
    Outcome Lookup(const std::string& owner, const std::string& key, std::string& secret) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_store.Lookup(owner, key, secret);
    }
    Outcome Remove(const std::string& owner, const std::string& key) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_store.Remove(owner, key);
    }

private:
    // Guards m_store. A forked process has its own copy of both, so the lock orders threads and
    // not processes.
    std::mutex m_mutex;
    FakeCredentialStore m_store;
};

// Every load of a store of many accounts gives all of them: also while other processes
// save it over and over, and while threads of this one load it at the same time.
TEST_F(AccountStoreConfigTest, EveryLoadOfManyAccountsGivesThemAll)
{
    // Each of the 4 threads loads 150 times, so 600 loads run against 2 processes that keep
    // saving.
    constexpr int kAccounts = 60, kLoads = 150, kSavers = 2, kThreads = 4;
    SharedKeyring shared;
    AccountList seed;
    // Every account has a password, so the first save also fills the keyring that the savers
    // inherit through fork.
    for (int n = 0; n < kAccounts; ++n)
        seed.Insert(AccountSettings{{keyAccountId, GenerateUUID()},
                                    {keyAccountName, wxString::Format("Server %d", n)},
                                    {keyPassword, wxString::Format("secret %d", n)},
                                    {keyPort, "21"}});
    ASSERT_TRUE(AccountStoreConfig(path.c_str(), false, &shared).Save(seed));

    std::vector<pid_t> savers;
    for (int p = 0; p < kSavers; ++p) {
        // The savers are forked before any thread is started. A fork copies only the calling
        // thread, so a lock held by another one at that moment would stay locked in the child
        // forever.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no end of its own; the parent kills the process once its threads are
            // done.
            for (int n = 0;; ++n) {
                AccountList list;
                AccountStoreConfig store(path.c_str(), false, &shared);
                if (!store.Load(list))
                    ::_exit(1);
                auto account = list.Begin();
                // The rounds go through the accounts in turn: round 59 edits the last one and
                // round 60 the first again. The round number becomes the port, so the edited value
                // keeps changing.
                std::advance(account, n % kAccounts);
                AccountSettings edited = account->second;
                edited[keyPort] = wxString::Format("%d", n);
                list.Update(edited);
                if (!store.Save(list))
                    ::_exit(1);
            }
        }
        savers.push_back(child);
    }
    // A load can fail openly or succeed with accounts missing, and the two are counted apart. The
    // counters are atomic because all the loader threads add to them.
    std::atomic<int> short_loads{0}, failed_loads{0};
    std::vector<std::thread> loaders;
    for (int t = 0; t < kThreads; ++t)
        loaders.emplace_back([&] {
            for (int n = 0; n < kLoads; ++n) {
                AccountList list;
                if (!AccountStoreConfig(path.c_str(), false, &shared).Load(list))
                    ++failed_loads;
                int count = 0;
                // Only ids from the seed are counted, so a foreign entry could not make up for a
                // missing account.
                for (auto account = list.Begin(); account != list.End(); ++account)
                    count += seed.Find(account->first) ? 1 : 0;
                if (count != kAccounts)
                    ++short_loads;
            }
        });
    for (std::thread& loader : loaders)
        loader.join();
    // The kill may hit a saver in the middle of a save. That does no harm here, as all loads are
    // finished and the file is not read again. Waiting for each process makes sure that none still
    // writes when the folder is removed.
    for (const pid_t child : savers) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    // The checks are made here, after the join, so the threads themselves only count.
    EXPECT_EQ(failed_loads.load(), 0);
    EXPECT_EQ(short_loads.load(), 0);
}

TEST(AccountStoreFactory, TheDescriptorNamesTheFileAndTheSharedMark)
{
    const struct
    {
        const char* descriptor;
        bool made;
        const char* path;
        bool shared;
    } cases[] = {{"shared+file:///tmp/x", true, "/tmp/x", true},
                 {"file:///home/u/.config/netaccounts", true, "/home/u/.config/netaccounts", false},
                 {"/tmp/x", false, "", false},
                 {"xfile:///a/file:///b", true, "/a/file:///b", false}};
    for (const auto& c : cases) {
        const auto store = AccountStoreFactory(c.descriptor);
        // This has to stop the test on a mismatch, since the lines after it rely on the pointer
        // being set exactly when the case says so.
        ASSERT_EQ(store != nullptr, c.made) << c.descriptor;
        if (!store)
            continue;
        EXPECT_EQ(store->Path(), c.path);
        EXPECT_EQ(store->IsShared(), c.shared);
    }
}

} // namespace
