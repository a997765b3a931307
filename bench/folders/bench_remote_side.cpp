// A local tree against its copy on the loopback SFTP server, by size and time: the
// engine's whole run (one recursive listing through the program's remote files, its
// conversion to entries, the matching) beside rsync -rn --delete over ssh to the same
// server, in the same run, with their ratio. The listing's own share is timed too:
// the request (round trips and the library's parsing) and the conversion to entries.
//
// Run with the account allowing one connection and four.
//
// ZD_BENCH_REMOTE_FILES sets the tree's size (3,000 files in 150 folders by default).
// Needs root (the server's throw-away account).
#include "Config/NativePath.h"
#include "folders/FolderListingLinks.h"
#include "folders/RemoteBenchFiles.h"
#include "folders/RemoteListingEntries.h"
#include "platform/Process.h"
#include "support/RemoteComparisonRun.h"
#include "support/SftpProgramSite.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/init.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

const int kRemoteFiles = RemoteBenchFiles();

// The processor time of every thread of the process but the interface thread, whose
// event polling while it waits is no part of the listing.
double WorkerCpuSeconds()
{
    double seconds = 0;
    const std::string self = std::to_string(::getpid());
    for (const std::string& task : TempDir::Names("/proc/self/task")) {
        if (task == self)
            continue;
        std::ifstream schedstat("/proc/self/task/" + task + "/schedstat");
        unsigned long long onCpu = 0;
        if (schedstat >> onCpu)
            seconds += static_cast<double>(onCpu) / 1e9;
    }
    return seconds;
}

// The two trees: the local one and its copy on the server.
struct RemoteSideBench : SftpProgramSite
{
    explicit RemoteSideBench(int connections) : SftpProgramSite(connections)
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
    }

    std::string local;
    std::string served;
};

// One whole run of the engine; the rows it made.
uint64_t EngineRun(RemoteSideBench& b)
{
    RemoteComparisonRun comparison(b.files, b.served);
    comparison.Compare(b.local);
    return comparison.engine.RowCount();
}

double RsyncRun(RemoteSideBench& b)
{
    const double took = b.Rsync({"-rn", "--delete"}, b.local, b.served);
    if (took < 0)
        std::fprintf(stderr, "rsync failed\n");
    return took;
}

void BM_RemoteSideSftpBySizeAndTime(benchmark::State& state)
{
    // Made and gone within the benchmark: kept for the program's end, its workers
    // closed their sessions after the crypto library's clean-up at exit and crashed.
    RemoteSideBench b(static_cast<int>(state.range(0)));
    double engine = 0;
    double rsync = 0;
    uint64_t rows = 0;
    EngineRun(b); // connected and warm, as rsync's page cache is
    for (auto _ : state) {
        const Clock::time_point from = Clock::now();
        rows = EngineRun(b);
        const double took = RemoteBenchSeconds(Clock::now() - from);
        state.SetIterationTime(took);
        engine += took;
        rsync += RsyncRun(b);
    }
    // The listing's share: the request alone, then its conversion to entries. The
    // workers' processor time in the request is the library's parsing (and the
    // encryption); the rest of its time is spent waiting for the server's answers.
    orv::FileItemList items;
    Clock::duration listing{};
    const double cpuBefore = WorkerCpuSeconds();
    b.OnWorker([&]() {
        wxString error;
        orv::RemoteListingRequest request;
        const Clock::time_point from = Clock::now();
        b.files->List({"B", wxString::FromUTF8(b.served)}, request, items, error, nullptr);
        listing = Clock::now() - from;
    });
    const double listingCpu = WorkerCpuSeconds() - cpuBefore;
    directory_file_data* root = NewListingEntry(L"/", nullptr);
    const Clock::time_point from = Clock::now();
    RemoteListingEntries(wxString::FromUTF8(b.served), false, nullptr).Add(root, items);
    const Clock::duration conversion = Clock::now() - from;
    const double n = static_cast<double>(state.iterations());
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["engine_s"] = engine / n;
    state.counters["rsync_s"] = rsync / n;
    state.counters["ratio"] = engine / rsync;
    state.counters["list_request_s"] = RemoteBenchSeconds(listing);
    state.counters["list_entries_s"] = RemoteBenchSeconds(conversion);
    state.counters["list_request_cpu_s"] = listingCpu;
    std::printf("remote side by size and time over %d connection(s): %.3f s, rsync -rn --delete: "
                "%.3f s, ratio %.2f; "
                "listing request %.3f s (processor %.3f s, the rest waiting for answers)"
                ", conversion %.4f s, %zu entries\n",
                static_cast<int>(state.range(0)), engine / n, rsync / n, engine / rsync,
                RemoteBenchSeconds(listing), listingCpu, RemoteBenchSeconds(conversion),
                items.size());
}

BENCHMARK(BM_RemoteSideSftpBySizeAndTime)
    ->Name("RemoteSide/SftpBySizeAndTimeVsRsync")
    ->ArgName("connections")
    ->Arg(1)
    ->Arg(4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
