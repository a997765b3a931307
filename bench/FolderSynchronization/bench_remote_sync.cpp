// 10,000 new files of 4 KiB in 100 folders synchronised to an empty folder on the
// loopback SFTP server, beside rsync -r over ssh to the same server in the same run:
// the whole comparison of the local tree with the server folder through the
// program's remote files, the mirror set's plan, and the job with its server side,
// timed from the comparison's start to the job's end. The server's tree is checked
// with diff -rq --no-dereference against the local one before either time counts.
//
// Run with the account allowing one connection and four.
//
// ZD_BENCH_FILES lowers the count of files for a quick look. Needs root (the
// server's throw-away account).
#include "Config/NativePath.h"
#include "FolderSynchronization/CZD_RulesList.h"
#include "FolderSynchronization/RemoteFilesSyncSide.h"
#include "FolderSynchronization/SyncJobRun.h"
#include "FolderSynchronization/SyncPlan.h"
#include "folders/CDirResultNew.h"
#include "folders/directory_result_file_data.h"
#include "support/RemoteComparisonRun.h"
#include "support/SftpProgramSite.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

const int kSyncedFiles =
    std::getenv("ZD_BENCH_FILES") ? std::atoi(std::getenv("ZD_BENCH_FILES")) : 10000;

class QuietRunHost : public SyncRunHost
{
public:
    bool StopRequested() override { return false; }
    void ReportProgress(uint64_t, uint64_t) override {}
    FolderRowUpdates* Rows() override { return nullptr; }
    int AskToDelete(const wxString*, const int*, int&, bool) override { return 2; }
};

struct RemoteSyncBench : SftpProgramSite
{
    explicit RemoteSyncBench(int connections) : SftpProgramSite(connections)
    {
        local = dir.File("local");
        ::mkdir(local.c_str(), 0755);
        const std::string block(4096, 's');
        for (int i = 0; i < kSyncedFiles; ++i) {
            const std::string folder = local + "/d" + std::to_string(i % 100);
            ::mkdir(folder.c_str(), 0755);
            TempDir::WriteFile(folder + "/f" + std::to_string(i), block);
        }
        served = account.Home() + "/tree";
        zdPlatform::RunProcess({"/bin/chmod", "-R", "a+rwX", account.Home()});
    }

    // An empty server folder the account may write into.
    void EmptyServed() const
    {
        zdPlatform::RunProcess({"/bin/rm", "-rf", served});
        ::mkdir(served.c_str(), 0777);
        ::chmod(served.c_str(), 0777);
    }

    bool Same() const
    {
        return zdPlatform::RunProcess({"/usr/bin/diff", "-rq", "--no-dereference", local, served})
                   .exitStatus == 0;
    }

    std::string local;
    std::string served;
};

// The comparison, the plan and the job; its seconds, or -1 with the reason printed.
double Synchronize(RemoteSyncBench& b)
{
    const Clock::time_point from = Clock::now();
    RemoteComparisonRun comparison(b.files, b.served);
    comparison.Compare(b.local);
    CDirResultNew& engine = comparison.engine;

    wxString why;
    auto side = RemoteFilesSyncSide::Make(
        b.files, orv::RemoteAddress{"B", wxString::FromUTF8(b.served)}, "sftp://bench/tree/", why);
    directory_result_file_data* top = engine.GetRootItem();
    while (top && top->row_flags & ZD_ROW_ROOT)
        top = top->folders;
    RulesList rules;
    CZD_RulesList::ResetRulesToDefault(rules, 0);
    CDirMergeD3M job(1, 1);
    job.m_bPromptReplaceNewer = 0;
    job.m_nRightRemoteSide = 2;
    bool planned = side && top && CheckListingsComplete(top, why) &&
                   job.SetRoots(FromNativeBytes(b.local), side->DownloadFolder(), why);
    if (planned) {
        job.SetRemoteSide(1, side);
        planned = job.CheckRunnable(why);
        SetActions(top, rules.ElementAt(rules.HeadPosition()));
        BuildSyncJob(top, job);
    }
    CZD_RulesList::ClearRulesList(rules, nullptr, 0, nullptr);
    if (!planned || job.MergeList().empty()) {
        std::fprintf(stderr, "not planned: %s\n", static_cast<const char*>(why.utf8_str()));
        return -1;
    }
    QuietRunHost runHost;
    SyncRunResult result;
    b.OnWorker([&]() { result = RunSyncJob(job, runHost); });
    const double took = std::chrono::duration<double>(Clock::now() - from).count();
    if (result.failed || result.stopped) {
        std::fprintf(stderr, "%d failed: %s\n", result.failed,
                     static_cast<const char*>(job.m_strErrors.Left(600).utf8_str()));
        return -1;
    }
    return took;
}

void BM_RemoteSyncNewFilesSftpVsRsync(benchmark::State& state)
{
    // Made and gone within the benchmark: kept for the program's end, its workers
    // would close their sessions after the crypto library's clean-up at exit.
    RemoteSyncBench b(static_cast<int>(state.range(0)));
    double ours = 0;
    double rsync = 0;
    for (auto _ : state) {
        b.EmptyServed();
        const double job = Synchronize(b);
        if (job < 0 || !b.Same()) {
            state.SkipWithError("the synchronisation did not make the server's tree the local one");
            return;
        }
        b.EmptyServed();
        const double tool = b.Rsync({"-r"}, b.local, b.served);
        if (tool < 0 || !b.Same()) {
            state.SkipWithError("rsync did not make the server's tree the local one");
            return;
        }
        state.SetIterationTime(job);
        ours += job;
        rsync += tool;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["sync_s"] = ours / n;
    state.counters["rsync_s"] = rsync / n;
    // Above 1 the job is faster than rsync.
    state.counters["speed_vs_rsync"] = rsync / ours;
    std::printf("synchronising %d new files of 4 KiB to SFTP over %d connection(s): %.3f s, rsync "
                "-r over ssh: %.3f s, "
                "speed %.2fx rsync's\n",
                kSyncedFiles, static_cast<int>(state.range(0)), ours / n, rsync / n, rsync / ours);
}

BENCHMARK(BM_RemoteSyncNewFilesSftpVsRsync)
    ->Name("RemoteSync/SftpNewFilesVsRsync")
    ->ArgName("connections")
    ->Arg(1)
    ->Arg(4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
