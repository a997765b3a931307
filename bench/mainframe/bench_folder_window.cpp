// `zandolin A B` on two trees of 100,000 files in 5,000 folders (1 % of B's files
// changed), started as a child process: the time from its start to the rows shown and
// the window idle, and its peak memory; beside it, in the same run, the folder engine
// alone on the same trees (a child of its own, no window). Reported: the window's time
// over the engine's, and the window's memory beyond the engine's and beyond the idle
// program's, per result row. The page cache is warm. Needs a display: run under
// xvfb-run -a. ZD_BENCH_FILES lowers the file count for a quick look.
#include "../diff/ChildRun.h"
#include "Config/NativePath.h"
#include "Config/SettingsSandbox.h"
#include "ProgramRuns.h"
#include "folders/CDirResultNew.h"
#include "folders/FileKindDetector.h"
#include "folders/FolderCompareHostFake.h"
#include "folders/FolderControllerFake.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <fstream>
#include <sys/stat.h>
#include <thread>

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
        }
    }
};

struct EngineAnswer
{
    uint64_t rows = 0;
    long addedKb = 0;
};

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
    for (auto _ : state) {
        const ChildRun alone = RunEngine(pair, engine);
        const ComparedRun window = RunProgramToFirstDifference(pair.a, pair.b);
        if (!window.shown || !alone.ran) {
            state.SkipWithError("the rows were not shown");
            break;
        }
        state.SetIterationTime(window.seconds);
        const double rows = double(engine.rows ? engine.rows : 1);
        state.counters["rows"] = double(engine.rows);
        state.counters["engine_s"] = alone.seconds;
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
