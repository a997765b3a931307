// The synchronisation's plan over a large result, and its copies and deletions on
// real folders beside rsync doing the same work in the same run: a whole comparison
// by the folder engine, the mirror set's plan of every level, and the job on the
// synchronisation worker, timed from its start to its end. Each result is checked
// with diff -rq --no-dereference against the source before its time counts;
// reported are the medians of three runs each and their ratio. The page cache is
// flushed (sync) before every timed run; rsync's writes are left to the cache, the
// job's are on the disk when it ends.
#include "Config/NativePath.h"
#include "FolderSynchronization/CZD_RulesList.h"
#include "FolderSynchronization/SyncJobRun.h"
#include "FolderSynchronization/SyncPlan.h"
#include "FolderSynchronization/zdxSyncFoldersThread.h"
#include "folders/CDirResultNew.h"
#include "folders/FolderCompareHostFake.h"
#include "folders/FolderControllerFake.h"
#include "folders/directory_file_data.h"
#include "folders/directory_result_file_data.h"
#include "platform/TreeRemoval.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// ZD_BENCH_FILES lowers the count of files copied for a quick look.
const int kCopied =
    std::getenv("ZD_BENCH_FILES") ? std::atoi(std::getenv("ZD_BENCH_FILES")) : 100000;

class NullHost : public SyncRunHost
{
public:
    bool StopRequested() override { return false; }
    void ReportProgress(uint64_t, uint64_t) override {}
    FolderRowUpdates* Rows() override { return nullptr; }
    int AskToDelete(const wxString*, const int*, int&, bool) override { return 2; }
};

std::string Scratch()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base ? base : "/tmp") + "/zd-sync-bench-XXXXXX";
    return ::mkdtemp(&pattern[0]) ? pattern : std::string();
}

void WriteFile(const std::string& path, size_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string block(1 << 20, 'x');
    for (size_t done = 0; done < size;) {
        const size_t part = std::min(block.size(), size - done);
        if (::write(fd, block.data(), part) != static_cast<ssize_t>(part))
            break;
        done += part;
    }
    ::close(fd);
}

// count files of size bytes spread over folders folders (none: all in root).
void MakeTree(const std::string& root, int count, int folders, size_t size)
{
    ::mkdir(root.c_str(), 0755);
    for (int i = 0; i < folders; ++i)
        ::mkdir((root + "/d" + std::to_string(i)).c_str(), 0755);
    for (int i = 0; i < count; ++i) {
        const std::string folder = folders ? "/d" + std::to_string(i % folders) : std::string();
        WriteFile(root + folder + "/f" + std::to_string(i), size);
    }
}

// Runs args with its output to out; true when it ended with status 0.
bool Run(std::vector<std::string> args, const std::string& out = "/dev/null")
{
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(&arg[0]);
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    int status = -1;
    if (::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        ::waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double Median(std::vector<double> seconds)
{
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2];
}

// Whether diff -rq --no-dereference finds the two trees the same.
bool SameTrees(const std::string& a, const std::string& b, const std::string& scratch)
{
    const std::string out = scratch + "/diff.txt";
    struct stat info;
    return Run({"diff", "-rq", "--no-dereference", a, b}, out) && ::stat(out.c_str(), &info) == 0 &&
           info.st_size == 0;
}

class ThreadBodies : public SyncThreadBodies
{
public:
    void DirMerge(stDirMergeParams&) override {}
    void DeleteFolders(stDirMergeParams&) override {}
    void SyncFolders(stDirMergeParams& params) override
    {
        result = RunSyncJob(*params.job, *params.host);
        errors = params.job->m_strErrors;
    }
    SyncRunResult result;
    wxString errors;
};

class ThreadHost : public NullHost
{
public:
    explicit ThreadHost(const zdxSyncFoldersThread& thread) : m_thread(thread) {}
    bool StopRequested() override { return m_thread.StopRequested(); }

private:
    const zdxSyncFoldersThread& m_thread;
};

// The mirror set (left to right, deleting what the left lacks) of a whole comparison
// of source with target, as the session plans it, run on the synchronisation worker.
// Returns the seconds of the run alone; -1 when the comparison or an entry failed.
double Synchronize(const std::string& source, const std::string& target)
{
    FolderCompareHostFake host;
    FolderControllerFake controller(host);
    CDirResultNew engine(host, controller);
    host.engine = &engine;
    host.settings.compareMethod = 0;
    std::atomic<bool> done{false};
    std::thread start([&]() {
        bool started = false;
        engine.GetDirResult(FromNativeBytes(source), FromNativeBytes(target), "", 0, started, 0,
                            nullptr, 0, 0, 0, false);
        done.store(true);
    });
    host.PumpUntil([&]() { return done.load() && !engine.IsRunning(); }, std::chrono::minutes(10));
    start.join();
    directory_result_file_data* top = engine.GetRootItem();
    while (top && top->row_flags & ZD_ROW_ROOT)
        top = top->folders;
    wxString why;
    RulesList rules;
    CZD_RulesList::ResetRulesToDefault(rules, 0);
    auto params = std::make_unique<stDirMergeParams>();
    params->job = std::make_unique<CDirMergeD3M>(1, 1);
    params->operation = 1;
    CDirMergeD3M& job = *params->job;
    job.m_bPromptReplaceNewer = 0;
    const bool planned = top && CheckListingsComplete(top, why) &&
                         job.SetRoots(FromNativeBytes(source), FromNativeBytes(target), why);
    if (planned) {
        SetActions(top, rules.ElementAt(rules.HeadPosition()));
        BuildSyncJob(top, job);
    }
    CZD_RulesList::ClearRulesList(rules, nullptr, 0, nullptr);
    if (!planned || (job.MergeList().empty() && job.DeleteList().empty()))
        return -1;
    ThreadBodies bodies;
    zdxSyncFoldersThread thread(bodies);
    ThreadHost runHost(thread);
    params->host = &runHost;
    Run({"sync"});
    const auto began = std::chrono::steady_clock::now();
    if (!thread.Run(params))
        return -1;
    thread.Join();
    const double seconds = Seconds(began);
    if (bodies.result.failed || bodies.result.stopped)
        std::fprintf(stderr, "%d failed: %s\n", bodies.result.failed,
                     static_cast<const char*>(bodies.errors.Left(600).utf8_str()));
    return bodies.result.failed || bodies.result.stopped ? -1 : seconds;
}

double Rsync(std::vector<std::string> args)
{
    Run({"sync"});
    const auto began = std::chrono::steady_clock::now();
    return Run(args) ? Seconds(began) : -1;
}

// Medians of three runs each of the synchronisation and of rsync doing the same, each
// result checked against the source with diff before its time counts.
template <typename Prepare, typename Ours, typename Theirs>
void BesideRsync(benchmark::State& state, const std::string& scratch, const std::string& source,
                 const std::string& target, Prepare prepare, Ours ours, Theirs theirs)
{
    for (auto _ : state) {
        std::vector<double> byJob, byRsync;
        for (int round = 0; round < 3; ++round) {
            prepare();
            const double job = ours();
            if (job < 0 || !SameTrees(source, target, scratch)) {
                state.SkipWithError("the synchronisation did not make the trees the same");
                return;
            }
            prepare();
            const double tool = theirs();
            if (tool < 0 || !SameTrees(source, target, scratch)) {
                state.SkipWithError("rsync did not make the trees the same");
                return;
            }
            byJob.push_back(job);
            byRsync.push_back(tool);
        }
        const double job = Median(byJob), tool = Median(byRsync);
        state.SetIterationTime(job);
        state.counters["sync_s"] = job;
        state.counters["rsync_s"] = tool;
        state.counters["sync_over_rsync"] = job / tool;
    }
}

// 100,000 files of 4 KiB in 100 folders copied into an empty folder, beside rsync -a.
void BM_SyncCopy100000FilesBesideRsync(benchmark::State& state)
{
    const std::string scratch = Scratch();
    const std::string source = scratch + "/source";
    const std::string target = scratch + "/target";
    MakeTree(source, kCopied, 100, 4096);
    const auto prepare = [&]() {
        zdPlatform::RemoveTree(target);
        ::mkdir(target.c_str(), 0755);
    };
    BesideRsync(
        state, scratch, source, target, prepare, [&]() { return Synchronize(source, target); },
        [&]() {
            return Rsync({"rsync", "-a", source + "/", target + "/"});
        });
    zdPlatform::RemoveTree(scratch);
}

// 20,000 files in 20 folders deleted from the target of an empty source, beside
// rsync -a --delete.
void BM_SyncDelete20000FilesBesideRsync(benchmark::State& state)
{
    const std::string scratch = Scratch();
    const std::string source = scratch + "/empty";
    const std::string target = scratch + "/target";
    ::mkdir(source.c_str(), 0755);
    const auto prepare = [&]() {
        zdPlatform::RemoveTree(target);
        MakeTree(target, 20000, 20, 16);
    };
    BesideRsync(
        state, scratch, source, target, prepare, [&]() { return Synchronize(source, target); },
        [&]() {
            return Rsync({"rsync", "-a", "--delete", source + "/", target + "/"});
        });
    zdPlatform::RemoveTree(scratch);
}

// A result of 100 folders of 1,000 files each: a third newer on the left, a third
// orphans on the left, a third orphans on the right.
struct LargeResult
{
    std::vector<directory_result_file_data> rows;
    directory_result_file_data top{};
    LargeResult() : rows(100 * 1001)
    {
        static wchar_t name[] = L"n";
        static wchar_t folderPath[] = L"/x/";
        for (int f = 0; f < 100; ++f) {
            directory_result_file_data& folder = rows[f * 1001];
            folder = directory_result_file_data{};
            folder.name = name;
            folder.status = ZdStatusBit(ZD_ST_FOLDER) | 3;
            folder.disp_status[0] = folder.disp_status[1] = 12;
            folder.row_flags = ZD_ROW_DIFFERS;
            folder.view_flags = ZD_VIEW_SHOWN;
            folder.parent = &top;
            folder.next = top.folders;
            top.folders = &folder;
            for (int i = 1; i <= 1000; ++i) {
                directory_result_file_data& file = rows[f * 1001 + i];
                file = directory_result_file_data{};
                file.name = name;
                file.path[0] = file.path[1] = folderPath;
                file.row_flags = ZD_ROW_DIFFERS;
                file.view_flags = ZD_VIEW_SHOWN;
                file.entry_kind[0] = file.entry_kind[1] = ZD_KIND_FILE;
                file.size[0] = file.size[1] = 4096;
                const int kind = i % 3;
                file.status = kind == 0 ? 3 : kind == 1 ? 1 : 2;
                file.disp_status[0] = kind == 0 ? 7 : kind == 1 ? 15 : 3;
                file.disp_status[1] = kind == 0 ? 8 : kind == 1 ? 4 : 16;
                file.parent = &folder;
                file.next = folder.files;
                folder.files = &file;
            }
        }
    }
};

void BM_Plan100000Rows(benchmark::State& state)
{
    LargeResult result;
    RulesList rules;
    CZD_RulesList::ResetRulesToDefault(rules, 0);
    stRules* set = rules.ElementAt(rules.HeadPosition());
    size_t entries = 0;
    wxString why;
    for (auto _ : state) {
        for (auto& row : result.rows)
            row.sync_flags = 0;
        SetActions(&result.top, set);
        CDirMergeD3M job(1, 1);
        job.SetRoots("/usr", "/tmp", why);
        BuildSyncJob(&result.top, job);
        benchmark::DoNotOptimize(CountPlan(job));
        entries = job.MergeList().size() + job.DeleteList().size();
    }
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["bytes_per_copy_entry"] = sizeof(MergeData);
    state.counters["bytes_per_delete_entry"] = sizeof(DeleteData);
    CZD_RulesList::ClearRulesList(rules, nullptr, 0, nullptr);
}

// One file of 1 GiB copied into an empty folder, beside rsync -a.
void BM_SyncCopyOneGiBFileBesideRsync(benchmark::State& state)
{
    const std::string scratch = Scratch();
    const std::string source = scratch + "/source";
    const std::string target = scratch + "/target";
    MakeTree(source, 1, 0, size_t{1} << 30);
    const auto prepare = [&]() {
        zdPlatform::RemoveTree(target);
        ::mkdir(target.c_str(), 0755);
    };
    BesideRsync(
        state, scratch, source, target, prepare, [&]() { return Synchronize(source, target); },
        [&]() {
            return Rsync({"rsync", "-a", source + "/", target + "/"});
        });
    zdPlatform::RemoveTree(scratch);
}

} // namespace

BENCHMARK(BM_Plan100000Rows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SyncCopy100000FilesBesideRsync)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SyncCopyOneGiBFileBesideRsync)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SyncDelete20000FilesBesideRsync)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
