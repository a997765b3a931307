// The host's own remote operations through the manager against the real vsftpd and
// sshd: what they do is judged on the server's disk and the local one with cmp, and
// the answers reach the host under the ids it subscribed for at construction. A
// window that is destroyed or unsubscribed gets nothing more, and the manager's
// shutdown waits for its workers.
#include "Net/NetEventRecorder.h"
#include "Net/ServerSites.h"

#include "Net/accounts/AccountSecrets.h"
#include "Net/accounts/FTPCachedSecrets.h"
#include "Net/events/NetEventIds.h"
#include "Net/manager/NetManager.h"
#include "Net/protocols/NetConnectionSettings.h"
#include "Net/workers/NetThreadFileBased.h"
#include "Net/workers/ThreadFactory.h"
#include "common/UuidText.h"
#include "platform/FakeCredentialStore.h"
#include "support/Cmp.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace orv;

// Runs the manager with real workers, each parameterised test once for every site at the end of
// the file and each time with a fresh server, manager and recorder. A request goes in under an
// operation id, a worker from ThreadFactory carries it out on its own thread, and its answer comes
// back as an event. Events are handled only while the test pumps the loop, so waits go through
// ProcessEventsUntil. The two password tests stand outside the fixture: they build their own
// manager, install a fake keyring as the default store first and put the previous one back last.
struct SiteCase
{
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* label;
    // A function, not a finished site, so that no server is made while the suite is registered and
    // each fixture gets one of its own.
    std::function<std::unique_ptr<Site>()> make;
};

class NetManagerServers : public testing::TestWithParam<SiteCase>
{
protected:
    NetManagerServers() : answerer(TestAccount::kPassword)
    {
        connection.connectTimeoutSeconds = 10;
        // Inside the test's own folder: each test starts with no known host keys, and the user's
        // own file is not involved.
        connection.knownHostsFile = own.File("known_hosts");
        NET_MANAGER_PARAMS params;
        params.eventHandler = &host;
        params.eventIds = {orvID_NET_PROTOCOL_FILE_OPEN,      orvID_NET_PROTOCOL_FILE_SAVE,
                           orvID_NET_PROTOCOL_FILE_DELETE,    orvID_NET_PROTOCOL_RENAME,
                           orvID_NET_PROTOCOL_BATCH_DOWNLOAD, orvID_NET_PROTOCOL_LIST};
        // The factory refers to the fixture's connection settings, so they must outlive the
        // manager.
        manager = std::make_unique<NetManager>(
            params, [this](const AccountSettings& s, std::shared_ptr<wxEvtHandler> h) {
                return ThreadFactory(s, std::move(h), connection);
            });
        AccountList accounts;
        accounts.Insert(SiteAccount(*site, "S"));
        manager->SetAccountList(accounts);
        // Handed over as a bare pointer; the answerer is declared before the manager and therefore
        // destroyed after it.
        manager->SetPromptAnswerer(&answerer);
    }

    ~NetManagerServers() override
    {
        // The shutdown only starts the workers' end. It is complete once their events have been
        // handled, so the loop is pumped here while the recorder, the answerer and the server
        // still exist. A test that has shut the manager down already may come through here again.
        manager->ShutDown();
        EXPECT_TRUE(ProcessEventsUntil([&] { return manager->IsShutdownComplete(); },
                                       std::chrono::seconds(30)));
    }

    // The host's answer of the operation, waited for.
    std::shared_ptr<NetEventData> Answer(NetEventRecorder& to, int id, const wxString& operation)
    {
        std::shared_ptr<NetEventData> found;
        // Each pass scans everything recorded so far, so an answer that came before this call is
        // found as well. Should several carry the same id, the latest is returned. After 60
        // seconds without one the result is null, which callers must assert before using it.
        ProcessEventsUntil(
            [&] {
                for (const RecordedEvent& event : to.Protocol(id))
                    if (event.data->operationId == operation)
                        found = event.data;
                return found != nullptr;
            },
            std::chrono::seconds(60));
        return found;
    }

    wxString Remote(const std::string& name) const
    {
        // The site's root is a path on this machine's disk too, so the same file can be named to
        // the server and checked locally. An empty name gives the root with a slash at its end,
        // the form the listings use.
        return wxString::FromUTF8(site->Root() + "/" + name);
    }

    std::unique_ptr<Site> site = GetParam().make();
    TempDir own;
    NetConnectionSettings connection;
    TestAnswerer answerer;
    NetEventRecorder host;
    std::unique_ptr<NetManager> manager;
};

TEST_P(NetManagerServers, TheHostsOwnTransfersRenameAndDeleteActOnTheServersDisk)
{
    const std::string local = own.File("local file.bin");
    // The length must be given, or the string would end at the NUL after "bytes". The literal has
    // 25 characters and the 26th is its closing NUL, so with the 70000 that follow the file holds
    // 70026 bytes. A transfer that changed line ends or stopped at a NUL would show up in the
    // comparison.
    TempDir::WriteFile(local,
                       std::string("bytes\0with\r\nnul and CRLF\n", 26) + std::string(70000, 'x'));
    const wxString localPath = wxString::FromUTF8(local);

    // The call's result is not taken for the outcome: success is read from the answer found by the
    // operation id "save", and then from the disk.
    ASSERT_TRUE(manager->SaveFile(localPath, Remote("up load.bin"), "S", "save", {}));
    auto answer = Answer(host, orvID_NET_PROTOCOL_FILE_SAVE, "save");
    ASSERT_TRUE(answer);
    ASSERT_TRUE(answer->success) << answer->message;
    // The host's own operations run under the manager's handler name, not under that of a window.
    EXPECT_EQ(manager->GetHandlerName(), answer->handlerName);
    EXPECT_EQ(CmpFirstDifference(local, site->Root() + "/up load.bin"), -1);

    const std::string opened = own.File("opened.bin");
    ASSERT_TRUE(
        manager->OpenFile(wxString::FromUTF8(opened), Remote("up load.bin"), "S", "open", {}));
    answer = Answer(host, orvID_NET_PROTOCOL_FILE_OPEN, "open");
    ASSERT_TRUE(answer);
    ASSERT_TRUE(answer->success) << answer->message;
    EXPECT_EQ(CmpFirstDifference(local, opened), -1);

    ASSERT_TRUE(
        manager->RenameFile(Remote("up load.bin"), Remote("renamed.bin"), "S", "rename", {}));
    answer = Answer(host, orvID_NET_PROTOCOL_RENAME, "rename");
    ASSERT_TRUE(answer);
    ASSERT_TRUE(answer->success) << answer->message;
    // Only the old name is checked here; the download that follows fetches the new one and
    // compares its content.
    EXPECT_FALSE(TempDir::Exists(site->Root() + "/up load.bin"));

    const std::string into = own.File("into");
    ASSERT_EQ(::mkdir(into.c_str(), 0755), 0);
    // Takes a local folder and keeps the remote file's name in it, whereas OpenFile is given the
    // full local path. The answer comes under the batch download id.
    ASSERT_TRUE(manager->DownloadFile(wxString::FromUTF8(into), Remote("renamed.bin"), "S",
                                      "download", {}));
    answer = Answer(host, orvID_NET_PROTOCOL_BATCH_DOWNLOAD, "download");
    ASSERT_TRUE(answer);
    ASSERT_TRUE(answer->success) << answer->message;
    EXPECT_EQ(CmpFirstDifference(local, into + "/renamed.bin"), -1);
    EXPECT_FALSE(manager->IsOperationRunning("download"));

    ASSERT_TRUE(manager->DeleteFile(Remote("renamed.bin"), "S", "delete", {}));
    answer = Answer(host, orvID_NET_PROTOCOL_FILE_DELETE, "delete");
    ASSERT_TRUE(answer);
    ASSERT_TRUE(answer->success) << answer->message;
    EXPECT_FALSE(TempDir::Exists(site->Root() + "/renamed.bin"));

    // Each answer released its operation: the worker went with the last one.
    EXPECT_TRUE(ProcessEventsUntil([&] { return manager->IsShutdownComplete(); },
                                   std::chrono::seconds(30)));
}

TEST_P(NetManagerServers, AWindowGoneOrUnsubscribedGetsNothingMore)
{
    for (int n = 0; n < 3; ++n)
        TempDir::WriteFile(site->Root() + "/f" + std::to_string(n), "x");
    // On the heap so that it can be destroyed in the middle of the test.
    auto gone = std::make_unique<NetEventRecorder>();
    NetEventRecorder closed;
    manager->RegisterForEvents("GONE", gone.get(), {orvID_NET_PROTOCOL_ALL});
    manager->RegisterForEvents("CLOSED", &closed, {orvID_NET_PROTOCOL_ALL});
    wxString goneWorker, closedWorker;
    auto* worker = dynamic_cast<NetThreadFileBased*>(
        manager->GetRegisteredThread("S", "GONE", goneWorker, true));
    ASSERT_TRUE(worker);
    // Both listings are sent to this one worker, so the second window has to be registered with it
    // as well.
    ASSERT_EQ(worker, manager->GetRegisteredThread("S", "CLOSED", closedWorker, true));
    // No event is handled between these calls and the departure of both windows, so neither answer
    // can have been delivered before its window is gone.
    worker->ListStart(Remote(""), "", "", "GONE", "list-gone", false, 0, 0, {});
    worker->ListStart(Remote(""), "", "", "CLOSED", "list-closed", false, 0, 0, {});
    // Destroyed without a word, as a window whose owner forgot to unsubscribe it.
    gone.reset();
    manager->UnregisterForEvents("CLOSED");

    // The host hears both listings; neither window does.
    ASSERT_TRUE(Answer(host, orvID_NET_PROTOCOL_LIST, "list-gone"));
    ASSERT_TRUE(Answer(host, orvID_NET_PROTOCOL_LIST, "list-closed"));
    // The condition is never true: the loop just runs for 200 ms, so that a wrongly forwarded
    // answer would have time to arrive.
    ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(200));
    // Only the unsubscribed recorder can still be asked. For the destroyed one the test is that
    // nothing touches it.
    EXPECT_EQ(closed.CountProtocol(), 0u);
    // Leaving the events does not give back the worker; each window's hold on it is ended
    // separately, with the id it was given.
    manager->UnregisterThread("S", "GONE", goneWorker);
    manager->UnregisterThread("S", "CLOSED", closedWorker);
}

TEST_P(NetManagerServers, AShutdownDuringADownloadWaitsForTheWorkerAndDropsItsLaterEvents)
{
    const std::string folder = site->Root() + "/big";
    ASSERT_EQ(::mkdir(folder.c_str(), 0777), 0);
    // Twenty files of 200000 bytes, filled with 'a' to 't', make 4000000 bytes, enough that the
    // shutdown is likely to fall within the download.
    for (int n = 0; n < 20; ++n)
        TempDir::WriteFile(folder + "/part" + std::to_string(n), std::string(200000, 'a' + n));
    const std::string into = own.File("into");
    ASSERT_EQ(::mkdir(into.c_str(), 0755), 0);
    ASSERT_TRUE(
        manager->DownloadDirectory(wxString::FromUTF8(into), Remote("big"), "S", true, "dir", {}));
    // No event has been handled since the start, so the operation still counts as running however
    // far the worker has got.
    EXPECT_TRUE(manager->IsOperationRunning("dir"));
    ASSERT_TRUE(manager->ShutDown());
    ASSERT_TRUE(ProcessEventsUntil([&] { return manager->IsShutdownComplete(); },
                                   std::chrono::seconds(30)));
    manager.reset();
    // Whatever the stopped worker still posted goes nowhere once the manager is gone.
    const size_t heard = host.CountProtocol();
    ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(host.CountProtocol(), heard);
    // The fixture's destructor uses the manager, so there must be one again. This one has no
    // accounts and never calls its factory.
    manager = std::make_unique<NetManager>(
        [](const AccountSettings&, std::shared_ptr<wxEvtHandler>) { return nullptr; });
}

TEST(NetManagerPasswords, APasswordTypedWhenNoKeyringAnswersIsKeptForTheRunAndTheUserToldOnce)
{
    FakeCredentialStore keyring;
    keyring.answering = false;
    // The default store is shared by the whole program, so the earlier one is kept to be put back.
    zdPlatform::SecureCredentialStore* const previous =
        AccountSecrets::InstallDefaultStore(&keyring);
    ScriptedPrompts prompts;
    FtpSite site;
    // A new id for each run: typed passwords are cached by account id outside the manager, and a
    // fixed id could find one left by another test.
    AccountSettings account = SiteAccount(site, GenerateUUID());
    account[keySavePassword] = "true";
    const wxString id = account[keyAccountId];
    AccountList accounts;
    accounts.Insert(account);
    TempDir own;
    NetConnectionSettings connection;
    connection.knownHostsFile = own.File("known_hosts");
    NetEventRecorder host;
    NET_MANAGER_PARAMS params;
    params.eventHandler = &host;
    params.eventIds = {orvID_NET_PROTOCOL_CHECK_FEATURES};
    // The connection settings are captured by reference and declared before the manager, so they
    // outlive it.
    NetManager manager(params, [&](const AccountSettings& s, std::shared_ptr<wxEvtHandler> h) {
        return ThreadFactory(s, std::move(h), connection);
    });
    manager.SetAccountList(accounts);
    TestAnswerer answerer(TestAccount::kPassword);
    manager.SetPromptAnswerer(&answerer);

    // Each operation gets a worker of its own, with a connection of its own.
    for (const char* operation : {"first", "second"}) {
        SCOPED_TRACE(operation);
        ASSERT_TRUE(manager.CheckFeatures(id, operation));
        std::shared_ptr<NetEventData> answer;
        ASSERT_TRUE(ProcessEventsUntil(
            [&] {
                for (const RecordedEvent& event : host.Protocol(orvID_NET_PROTOCOL_CHECK_FEATURES))
                    if (event.data->operationId == operation)
                        answer = event.data;
                return answer != nullptr;
            },
            std::chrono::seconds(60)));
        EXPECT_TRUE(answer->success) << answer->message;
        // True without a shutdown once no worker is left. Waiting for it makes the second
        // operation log in anew, so its password has to come from the cache and not from a
        // connection still open.
        ASSERT_TRUE(ProcessEventsUntil([&] { return manager.IsShutdownComplete(); },
                                       std::chrono::seconds(30)));
    }
    // Two logins, but only the first had to ask.
    EXPECT_EQ(answerer.passwordsAsked, 1);
    EXPECT_EQ(GetFTPCachedPassword(id), TestAccount::kPassword);
    EXPECT_TRUE(keyring.secrets.empty());
    prompts.AnswerBox(zdxANSWER_OK);
    ASSERT_TRUE(prompts.RunPosted());
    // A second box would be waiting by now if the second login had reported the keyring again;
    // this attempt must run out of time.
    EXPECT_FALSE(prompts.RunPosted(1, std::chrono::milliseconds(50)));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_NE(prompts.boxes[0].text.find("cannot be stored"), wxString::npos);
    EXPECT_EQ(prompts.boxes[0].text.find(TestAccount::kPassword), wxString::npos);

    // The cache and the default store outlast this test: the password must not stay for others,
    // and the keyring is a local object that must not be used once it is gone.
    ClearFTPCachedPassword(id);
    AccountSecrets::InstallDefaultStore(previous);
}

// The loaded account holds no password: the connection reads the keyring's, on its
// worker, and asks the person nothing.
TEST(NetManagerPasswords, ASavedPasswordIsReadFromTheKeyringWhenTheConnectionNeedsIt)
{
    FakeCredentialStore keyring;
    zdPlatform::SecureCredentialStore* const previous =
        AccountSecrets::InstallDefaultStore(&keyring);
    FtpSite site;
    AccountSettings account = SiteAccount(site, GenerateUUID());
    account[keySavePassword] = "true";
    // With the password taken out of the settings, the keyring is the only place that has it.
    account.erase(keyPassword);
    const wxString id = account[keyAccountId];
    // Secrets are filed under the account id in UTF-8 together with the setting's name.
    keyring.secrets[{id.utf8_string(), "Password"}] = TestAccount::kPassword;
    AccountList accounts;
    accounts.Insert(account);
    TempDir own;
    NetConnectionSettings connection;
    connection.knownHostsFile = own.File("known_hosts");
    NetEventRecorder host;
    NET_MANAGER_PARAMS params;
    params.eventHandler = &host;
    params.eventIds = {orvID_NET_PROTOCOL_CHECK_FEATURES};
    NetManager manager(params, [&](const AccountSettings& s, std::shared_ptr<wxEvtHandler> h) {
        return ThreadFactory(s, std::move(h), connection);
    });
    manager.SetAccountList(accounts);
    // A wrong password on purpose: if the person were asked after all, the login would fail too.
    TestAnswerer answerer("not asked for");
    manager.SetPromptAnswerer(&answerer);

    ASSERT_TRUE(manager.CheckFeatures(id, "read"));
    std::shared_ptr<NetEventData> answer;
    ASSERT_TRUE(ProcessEventsUntil(
        [&] {
            // Only one operation is started, so any answer is the one waited for.
            for (const RecordedEvent& event : host.Protocol(orvID_NET_PROTOCOL_CHECK_FEATURES))
                answer = event.data;
            return answer != nullptr;
        },
        std::chrono::seconds(60)));
    EXPECT_TRUE(answer->success) << answer->message;
    EXPECT_EQ(answerer.passwordsAsked, 0);
    EXPECT_GT(keyring.calls, 0);
    // A password the keyring can supply is not copied into the run's cache.
    EXPECT_EQ(GetFTPCachedPassword(id), "");
    // The worker reads the keyring, so it has to end before the keyring is taken out and
    // destroyed.
    ASSERT_TRUE(
        ProcessEventsUntil([&] { return manager.IsShutdownComplete(); }, std::chrono::seconds(30)));
    AccountSecrets::InstallDefaultStore(previous);
}

INSTANTIATE_TEST_SUITE_P(
    Servers, NetManagerServers,
    testing::Values(SiteCase{"Ftp", [] { return std::unique_ptr<Site>(new FtpSite); }},
                    SiteCase{"Sftp", [] { return std::unique_ptr<Site>(new SftpSite); }}),
    [](const testing::TestParamInfo<SiteCase>& info) { return info.param.label; });

} // namespace
