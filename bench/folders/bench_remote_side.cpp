// A local tree against its copy on the loopback SFTP server, by size and time: the
// engine's whole run (one recursive listing through the program's remote files, its
// conversion to entries, the matching) beside rsync -rn --delete over ssh to the same
// server, in the same run, with their ratio. The listing's own share is timed too:
// the request (round trips and the library's parsing) and the conversion to entries.
//
// ZD_BENCH_REMOTE_FILES sets the tree's size (3,000 files in 150 folders by default).
// Needs root (the server's throw-away account).
#include "Config/NativePath.h"
#include "Net/FTPCachedSecrets.h"
#include "Net/NetManager.h"
#include "Net/NetPromptAnswerer.h"
#include "Net/NetPromptRequest.h"
#include "Net/NetRemoteFiles.h"
#include "Net/ThreadFactory.h"
#include "Net/accounts/AccountKeys.h"
#include "Net/protocols/NetConnectionSettings.h"
#include "folders/CDirResultNew.h"
#include "folders/FolderCompareHostFake.h"
#include "folders/FolderControllerFake.h"
#include "folders/FolderListingLinks.h"
#include "folders/RemoteListingEntries.h"
#include "platform/Process.h"
#include "support/LoopbackSshServer.h"
#include "support/TempDir.h"
#include "support/TestAccount.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/init.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

const int kRemoteFiles =
    std::getenv("ZD_BENCH_REMOTE_FILES") ? std::atoi(std::getenv("ZD_BENCH_REMOTE_FILES")) : 3000;

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

class BenchAnswerer : public orv::NetPromptAnswerer
{
public:
    wxString AskSecret(const orv::NetPromptRequest&) override { return TestAccount::kPassword; }
    bool ConfirmNewHostKey(const orv::NetPromptRequest&) override { return true; }
};

// The server, its account, the two trees and the program's remote files over a manager.
struct RemoteSideBench
{
    RemoteSideBench()
        : account(dir.File("home")),
          server(dir.File("ssh"), account, LoopbackSshServer::Commands::Allowed)
    {
        local = dir.File("local");
        ::mkdir(local.c_str(), 0755);
        for (int i = 0; i < kRemoteFiles; ++i) {
            const std::string folder = local + "/d" + std::to_string(i % 150);
            ::mkdir(folder.c_str(), 0755);
            TempDir::WriteFile(folder + "/file" + std::to_string(i) + ".txt",
                               std::string(100 + (i * 37) % 4000, 'a' + i % 26));
        }
        served = account.Home() + "/tree";
        zdPlatform::RunProcess({"/bin/cp", "-a", local, served});
        zdPlatform::RunProcess({"/bin/chmod", "-R", "a+rwX", account.Home()});
        // The ssh client trusts the server's keys and logs in with the account's key.
        knownHosts = dir.File("known_hosts");
        TempDir::WriteFile(knownHosts, server.KnownHostsLine(server.Shown().ed25519) + "\n");
        ::chmod(server.ClientKey().privateKey.c_str(), 0600);

        connection.connectTimeoutSeconds = 10;
        connection.knownHostsFile = dir.File("program_known_hosts");
        manager = std::make_unique<orv::NetManager>(
            [this](const orv::AccountSettings& s, std::shared_ptr<wxEvtHandler> h) {
                return orv::ThreadFactory(s, std::move(h), connection);
            });
        orv::AccountList accounts;
        accounts.Insert({{orv::keyAccountId, "B"},
                         {orv::keyAccountType, "AccountTypeSFTP"},
                         {orv::keyProtocol, "SFTP"},
                         {orv::keySSHAuthenticationType, "AuthenticationTypePassword"},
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
        manager->SetPromptAnswerer(&answerer);
        files = std::make_shared<orv::NetRemoteFiles>(*manager);
    }

    // Runs work on a thread while this one handles the remote answers.
    template <typename Work> void OnWorker(Work work)
    {
        std::atomic<bool> done{false};
        std::thread worker([&]() {
            work();
            done.store(true);
        });
        while (!done.load()) {
            wxTheApp->ProcessPendingEvents();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        worker.join();
    }

    wxInitializer toolkit;
    TempDir dir;
    TestAccount account;
    LoopbackSshServer server;
    std::string local;
    std::string served;
    std::string knownHosts;
    orv::NetConnectionSettings connection;
    BenchAnswerer answerer;
    std::unique_ptr<orv::NetManager> manager;
    std::shared_ptr<orv::NetRemoteFiles> files;
};

RemoteSideBench& Bench()
{
    static RemoteSideBench bench;
    return bench;
}

// One whole run of the engine; the rows it made.
uint64_t EngineRun(RemoteSideBench& b)
{
    FolderCompareHostFake host;
    FolderControllerFake controller(host);
    CDirResultNew engine(host, controller);
    host.engine = &engine;
    host.settings.compareMethod = 0;
    host.settings.remote[1] = true;
    host.settings.remoteAddress[1] = orv::RemoteAddress{"B", wxString::FromUTF8(b.served)};
    host.settings.remoteFiles = b.files;
    std::atomic<bool> done{false};
    std::thread start([&]() {
        bool started = false;
        engine.GetDirResult(wxString::FromUTF8(b.local), "sftp://bench/tree/", wxString(), 0,
                            started, 0, nullptr, 0, 0, 0, false);
        done.store(true);
    });
    host.PumpUntil(
        [&]() {
            wxTheApp->ProcessPendingEvents();
            return done.load() && !engine.IsRunning();
        },
        std::chrono::seconds(600));
    start.join();
    return engine.RowCount();
}

Clock::duration RsyncRun(RemoteSideBench& b)
{
    const std::string ssh =
        "ssh -p " + std::to_string(b.server.Port()) + " -i " + b.server.ClientKey().privateKey +
        " -o UserKnownHostsFile=" + b.knownHosts + " -o StrictHostKeyChecking=yes -o BatchMode=yes";
    const Clock::time_point from = Clock::now();
    const zdPlatform::ProcessOutput run =
        zdPlatform::RunProcess({"/usr/bin/rsync", "-rn", "--delete", "-e", ssh, b.local + "/",
                                b.account.Name() + "@127.0.0.1:" + b.served + "/"});
    const Clock::duration took = Clock::now() - from;
    if (run.exitStatus != 0)
        std::fprintf(stderr, "rsync failed (%d)\n", run.exitStatus);
    return took;
}

void BM_RemoteSideSftpBySizeAndTime(benchmark::State& state)
{
    RemoteSideBench& b = Bench();
    double engine = 0;
    double rsync = 0;
    uint64_t rows = 0;
    EngineRun(b); // connected and warm, as rsync's page cache is
    for (auto _ : state) {
        const Clock::time_point from = Clock::now();
        rows = EngineRun(b);
        const double took = Seconds(Clock::now() - from);
        state.SetIterationTime(took);
        engine += took;
        rsync += Seconds(RsyncRun(b));
    }
    // The listing's share: the request alone, then its conversion to entries.
    orv::FileItemList items;
    Clock::duration listing{};
    b.OnWorker([&]() {
        wxString error;
        orv::RemoteListingRequest request;
        const Clock::time_point from = Clock::now();
        b.files->List({"B", wxString::FromUTF8(b.served)}, request, items, error, nullptr);
        listing = Clock::now() - from;
    });
    directory_file_data* root = NewListingEntry(L"/", nullptr);
    const Clock::time_point from = Clock::now();
    RemoteListingEntries(wxString::FromUTF8(b.served), false, nullptr).Add(root, items);
    const Clock::duration conversion = Clock::now() - from;
    const double n = static_cast<double>(state.iterations());
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["engine_s"] = engine / n;
    state.counters["rsync_s"] = rsync / n;
    state.counters["ratio"] = engine / rsync;
    state.counters["list_request_s"] = Seconds(listing);
    state.counters["list_entries_s"] = Seconds(conversion);
    std::printf("remote side by size and time: %.3f s, rsync -rn --delete: %.3f s, ratio %.2f; "
                "listing request %.3f s, conversion %.4f s, %zu entries\n",
                engine / n, rsync / n, engine / rsync, Seconds(listing), Seconds(conversion),
                items.size());
}

BENCHMARK(BM_RemoteSideSftpBySizeAndTime)
    ->Name("RemoteSide/SftpBySizeAndTimeVsRsync")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
