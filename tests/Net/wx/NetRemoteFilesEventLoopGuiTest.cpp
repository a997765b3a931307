// A window's request to the remote files, made inside the running event loop: the
// answer arrives while the request waits, since the wait goes on handling the loop's
// events (a timer keeps ticking), and a stop asked for by what those events did ends it.
#include "Net/accounts/AccountKeys.h"
#include "Net/manager/NetManager.h"
#include "Net/manager/NetRemoteFiles.h"
#include "Net/protocols/NetConnectionSettings.h"
#include "Net/workers/ThreadFactory.h"
#include "support/Cmp.h"
#include "support/ConsoleEventLoop.h"
#include "support/FolderTree.h"
#include "support/LoopbackFtpServer.h"
#include "support/TempDir.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/timer.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <memory>

namespace {

// Holds what a request passes through. Members are built in declaration order and destroyed in
// reverse, so the account and the authority exist before the server that takes them, and
// connection, which the worker factory uses, outlives the manager.
struct LoopSite
{
    LoopSite()
        : account(dir.File("home")), authority(dir.File("ca")),
          server(dir.File("ftp"), account, authority)
    {
        connection.connectTimeoutSeconds = 10;
        // The factory keeps this and not a copy of the settings, so a LoopSite has to stay at one
        // address for as long as its manager lives.
        manager = std::make_unique<orv::NetManager>(
            [this](const orv::AccountSettings& s, std::shared_ptr<wxEvtHandler> h) {
                return orv::ThreadFactory(s, std::move(h), connection);
            });
        orv::AccountList accounts;
        // The account id has to match the one in the test's remote addresses, and the port is read
        // from the server, which is already constructed here.
        accounts.Insert({{orv::keyAccountType, "AccountTypeFTP"},
                         {orv::keyProtocol, "FTP"},
                         {orv::keyAccountId, "LOOP"},
                         {orv::keyServerAddress, "127.0.0.1"},
                         {orv::keyPort, wxString::Format("%d", server.Port())},
                         {orv::keyUserName, account.Name()},
                         {orv::keyPassword, account.Password()},
                         {orv::keyConnectionLimit, "1"},
                         {orv::keyNoPassword, "false"},
                         {orv::keyUseProxy, "false"},
                         {orv::keySSHKeyRequiresPassphrase, "false"},
                         {orv::keySSLCertificateRequiresPassphrase, "false"}});
        manager->SetAccountList(accounts);
        files = std::make_shared<orv::NetRemoteFiles>(*manager);
    }
    ~LoopSite()
    {
        // The files are closed before their manager shuts down. ShutDown does not finish the work
        // by itself: events are handled until the manager reports completion, for at most 30
        // seconds, while all the members are still alive.
        files->Close();
        manager->ShutDown();
        ProcessEventsUntil([&] { return manager->IsShutdownComplete(); }, std::chrono::seconds(30));
    }

    TempDir dir;
    TestAccount account;
    TestCertificateAuthority authority;
    LoopbackFtpServer server;
    orv::NetConnectionSettings connection;
    std::unique_ptr<orv::NetManager> manager;
    std::shared_ptr<orv::NetRemoteFiles> files;
};

// Runs work inside a running event loop whose timer ticks every 10 ms.
void InRunningLoop(const std::function<void(const int& ticks)>& work)
{
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    int ticks = 0;
    wxTimer timer;
    // The count grows only when the loop's timer events are handled, so a count that rises during
    // a request shows that the waiting request lets events through.
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { ++ticks; });
    timer.Start(10);
    wxTimer limit;
    limit.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        ADD_FAILURE() << "the work did not end";
        loop.Exit();
    });
    // After 120000 ms, two minutes, the one-shot timer records a failure and asks the loop to end.
    limit.StartOnce(120000);
    // CallAfter only queues the work, so it starts once Run is handling events and a request in it
    // waits inside a running loop. Exit then lets Run return.
    wxTheApp->CallAfter([&] {
        work(ticks);
        loop.Exit();
    });
    loop.Run();
}

TEST(NetRemoteFilesEventLoop, ARequestOfTheInterfaceThreadIsAnsweredInsideTheRunningLoop)
{
    LoopSite site;
    BuildTree(site.server.Root(), {TreeFile("small.txt", "small\n")});
    const std::string big = site.server.Root() + "/big.bin";
    TempDir::WriteFile(big, "");
    // 8LL << 30 is 8 times 1073741824, or 8589934592 bytes; the LL keeps the shift out of int,
    // which it would overflow. The file grows without its content being written, and is large
    // enough for the stop to come before the end of the download.
    ASSERT_EQ(::truncate(big.c_str(), 8LL << 30), 0);
    site.account.HandOver(site.server.Root());
    const std::string local = site.dir.File("small copy.txt");
    const orv::RemoteAddress small{"LOOP", wxString::FromUTF8(site.server.Root() + "/small.txt")};
    const orv::RemoteAddress large{"LOOP", wxString::FromUTF8(big)};

    // Both flags start with the value the checks at the end refuse, so work that never ran cannot
    // pass.
    bool fetched = false;
    bool stopped = true;
    wxString stopError;
    int ticksWhileStopping = 0;
    InRunningLoop([&](const int& ticks) {
        wxString error;
        fetched = site.files->Download(small, wxString::FromUTF8(local), error, {});
        EXPECT_TRUE(fetched) << error;
        // ticks refers to the live counter, so the start is copied: from a start of 7, the stop
        // condition turns true at 27, about 200 ms later.
        const int before = ticks;
        // Only the timer's events, handled during the wait, can end this one.
        stopped = site.files->Download(large, wxString::FromUTF8(site.dir.File("big copy")),
                                       stopError, [&] { return ticks - before >= 20; });
        ticksWhileStopping = ticks - before;
    });
    EXPECT_TRUE(fetched);
    EXPECT_EQ(CmpFirstDifference(site.server.Root() + "/small.txt", local), -1);
    EXPECT_FALSE(stopped);
    EXPECT_EQ(stopError, "Stopped");
    EXPECT_GE(ticksWhileStopping, 20);
    // A stopped download must leave no partial file under the local name.
    EXPECT_FALSE(TempDir::Exists(site.dir.File("big copy")));
}

} // namespace
