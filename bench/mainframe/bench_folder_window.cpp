// `zandolin -r A B` on two trees of 100,000 files in 5,000 folders (1 % of B's files
// changed), started as a child process: the time from its start to the whole tree's
// rows shown and the window idle, and its peak memory; beside it, in the same run,
// rsync -rn --delete A/ B/ (the same question: which files differ by size and time)
// and the folder engine alone on the same trees (a child of its own, no window).
// Before any time counts, rsync's list must be the changed files and the engine must
// find as many. Reported: the window's time over rsync's and over the engine's, and
// the window's memory beyond the engine's and beyond the idle program's, per result
// row. The page cache is warm. Needs a display: run under xvfb-run -a.
// ZD_BENCH_FILES lowers the file count for a quick look.
#include "../diff/ChildRun.h"
#include "Config/NativePath.h"
#include "Config/SettingsSandbox.h"
#include "ProgramRuns.h"
#include "folders/CDirResultNew.h"
#include "folders/FileKindDetector.h"
#include "folders/FolderCompareHostFake.h"
#include "folders/FolderControllerFake.h"
#include "support/ChildPeak.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <fcntl.h>
#include <fstream>
#include <set>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <thread>

extern char** environ;

namespace {

const int kFiles =
    std::getenv("ZD_BENCH_FILES") ? std::atoi(std::getenv("ZD_BENCH_FILES")) : 100000;

class ExtensionKinds : public FileKindDetector
{
public:
    void Detect(const wxString& path, unsigned char& kind, unsigned char) override
    {
        kind = path.EndsWith(".c") ? 1 : 2;
    }
};

// Same sizes and times on both sides; every hundredth file of B one byte longer.
struct FolderPair
{
    TempDir dir;
    std::string a = dir.File("A");
    std::string b = dir.File("B");
    std::set<std::string> changed; // below the roots
    FolderPair()
    {
        const timespec times[2] = {{1600000000, 0}, {1600000000, 0}};
        for (const std::string& side : {a, b})
            ::mkdir(side.c_str(), 0755);
        for (int i = 0; i < kFiles; ++i) {
            const std::string top = "/d" + std::to_string(i % 50);
            const std::string folder = top + "/s" + std::to_string((i / 50) % 100);
            const std::string name = folder + "/f" + std::to_string(i) + ".c";
            for (const std::string& side : {a, b}) {
                ::mkdir((side + top).c_str(), 0755);
                ::mkdir((side + folder).c_str(), 0755);
                std::ofstream(side + name)
                    << std::string(100 + i % 900, 'x') << (side == b && i % 100 == 0 ? "+" : "");
                ::utimensat(AT_FDCWD, (side + name).c_str(), times, 0);
            }
            if (i % 100 == 0)
                changed.insert(name.substr(1));
        }
    }
};

struct EngineAnswer
{
    uint64_t rows = 0;
    long addedKb = 0;
    int32_t differing = 0; // files of the same time and another size
};

// rsync asked which files of a it would copy to b, and what b has that a lacks.
ChildRun RunRsync(const FolderPair& pair, const std::string& out)
{
    std::vector<std::string> words = {"/usr/bin/rsync",  "-rn",        "--delete",
                                      "--out-format=%n", pair.a + "/", pair.b + "/"};
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    LowerOwnPeakBeforeChild();
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return FinishChild(spawned == 0 ? pid : -1, start);
}

// The files of rsync's list (its folders end in "/").
std::set<std::string> RsyncFiles(const std::string& listing)
{
    std::set<std::string> files;
    std::istringstream lines(TempDir::ReadFile(listing));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.back() != '/')
            files.insert(line);
    return files;
}

long ResidentKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0)
            return std::atol(line.c_str() + std::strlen(field));
    return 0;
}

// The engine by size and time, recursing, as the program is set to compare.
ChildRun RunEngine(const FolderPair& pair, EngineAnswer& answer)
{
    return ForkChild(
        [&]() {
            EngineAnswer result;
            const long before = ResidentKb("VmRSS:");
            ExtensionKinds kinds;
            FolderCompareHostFake host;
            FolderControllerFake controller(host);
            CDirResultNew engine(host, controller);
            host.engine = &engine;
            host.kindDetector = &kinds;
            host.settings.compareMethod = 0;
            std::atomic<bool> done{false};
            std::thread start([&]() {
                bool started = false;
                engine.GetDirResult(wxString(FromNativeBytes(pair.a)),
                                    wxString(FromNativeBytes(pair.b)), "", 0, started, 0, nullptr,
                                    0, 0, 0, false);
                done.store(true);
            });
            host.PumpUntil([&]() { return done.load() && !engine.IsRunning(); },
                           std::chrono::minutes(10));
            start.join();
            result.rows = engine.RowCount();
            result.differing = host.summary[27];
            result.addedKb = ResidentKb("VmHWM:") - before;
            return result;
        },
        answer);
}

void BM_FolderWindowToRowsShown(benchmark::State& state)
{
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run under xvfb-run -a");
        return;
    }
    static FolderPair pair;
    SettingsSandbox sandbox;
    double idleMiB = 0;
    {
        ProgramChild idle({});
        if (!idle.WaitReady()) {
            state.SkipWithError("the program did not start");
            return;
        }
        idleMiB = PeakMemoryMiB(idle.Pid());
        idle.Terminate();
        idle.Wait();
    }
    // The program compares folders by size and time, into subfolders.
    sandbox.Settings().m_folderCompareRecursiveMode = true;
    sandbox.Settings().m_folderComparisonMethod = 0;
    sandbox.Settings().SaveToConfig();
    sandbox.Settings().Flush();
    EngineAnswer engine;
    RunEngine(pair, engine); // warms the page cache
    const std::string listing = pair.dir.File("rsync.txt");
    if (!RunRsync(pair, listing).ran || RsyncFiles(listing) != pair.changed ||
        engine.differing != static_cast<int32_t>(pair.changed.size())) {
        state.SkipWithError("rsync or the engine did not find the changed files");
        return;
    }
    for (auto _ : state) {
        const ChildRun alone = RunEngine(pair, engine);
        const ComparedRun window = RunProgramToFirstDifference(pair.a, pair.b, 300000, {"-r"});
        const ChildRun peer = RunRsync(pair, "/dev/null");
        if (!window.shown || !alone.ran || !peer.ran) {
            state.SkipWithError("the rows were not shown");
            break;
        }
        state.SetIterationTime(window.seconds);
        const double rows = double(engine.rows ? engine.rows : 1);
        state.counters["rows"] = double(engine.rows);
        state.counters["engine_s"] = alone.seconds;
        state.counters["rsync_s"] = peer.seconds;
        state.counters["window_over_rsync"] = window.seconds / peer.seconds;
        state.counters["window_over_engine"] = window.seconds / alone.seconds;
        state.counters["window_peak_MiB"] = window.peakMiB;
        state.counters["engine_added_MiB"] = double(engine.addedKb) / 1024.0;
        state.counters["beyond_engine_B_per_row"] =
            (window.peakMiB - idleMiB) * 1024 * 1024 / rows - engine.addedKb * 1024.0 / rows;
        state.counters["longest_busy_s"] = window.longestBusy;
    }
}

BENCHMARK(BM_FolderWindowToRowsShown)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
