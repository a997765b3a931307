// Two files of a million lines, one in a hundred changed, opened from the command
// line: the time from starting the program to the comparison's first difference
// shown, and the program's peak memory against the two files' size; beside it, in
// the same run, the line engine's command-line tool on the same files. Needs a
// display: run under xvfb-run -a.
#include "../diff/ChildRun.h"
#include "../diff/EditedPair.h"
#include "Config/SettingsSandbox.h"
#include "ProgramRuns.h"
#include "support/ChildPeak.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <csignal>
#include <fstream>
#include <poll.h>
#include <spawn.h>

namespace {

constexpr long kLines = 1000000;
constexpr double kChangedRate = 0.01;

struct Pair
{
    // Must stay declared before a and b: members are initialised in declaration order, and both
    // paths are made by calling dir.File().
    TempDir dir;
    std::string a = dir.File("first.txt");
    std::string b = dir.File("second.txt");
    double bytes = 0;

    Pair()
    {
        std::ofstream first(a), second(b);
        // A fixed seed starts the generator in the same state on every run, so times from
        // different runs can be compared.
        std::mt19937_64 rng(20261217);
        WriteEditedPair(first, second, kLines, kChangedRate, rng,
                        [](std::mt19937_64& r, long id, const char* tag) {
                            return std::string(tag) + "    value_" + std::to_string(id) +
                                   " = compute(" + std::to_string(r() % 100000) + ");\n";
                        });
        // Both streams are closed before the sizes are read; otherwise text still in their buffers
        // would be missing from bytes.
        first.close();
        second.close();
        bytes = double(TempDir::ReadFile(a).size() + TempDir::ReadFile(b).size());
    }
};

Pair& Files()
{
    // Built on the first call and then shared, so both benchmarks and their repetitions work on
    // the same files and write them once.
    static Pair pair;
    return pair;
}

void BM_ProgramOpenToFirstDifference(benchmark::State& state)
{
    // Tested before Files() is called, so a run without a display does not write the files here
    // only to skip.
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run under xvfb-run -a");
        return;
    }
    const Pair& files = Files();
    SettingsSandbox sandbox;
    if (!StartOnceForUserFiles()) {
        state.SkipWithError("the program did not start");
        return;
    }
    double peak = 0;
    for (auto _ : state) {
        const ComparedRun run = RunProgramToFirstDifference(files.a, files.b);
        if (!run.shown) {
            state.SkipWithError("no difference was shown");
            break;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakMiB);
    }
    state.counters["peak_MiB"] = peak;
    // Bytes of peak memory for each byte of input: a peak of 300 MiB (314,572,800 bytes) with
    // files of 100,000,000 bytes together gives about 3.15.
    state.counters["peak_per_input"] = peak * 1024 * 1024 / files.bytes;
}

void BM_DiffStatsTool(benchmark::State& state)
{
    const Pair& files = Files();
    long peakKb = 0;
    for (auto _ : state) {
        // posix_spawn takes an array of non-const char pointers, so argv points into these copies,
        // which must live until the call returns.
        std::string program = ZD_DIFF_STATS_PATH, a = files.a, b = files.b;
        char* argv[] = {program.data(), a.data(), b.data(), nullptr};
        const int out = ::open("/dev/null", O_WRONLY);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
        pid_t pid = 0;
        // Called before the clock is read, so its own cost stays out of the measured time.
        LowerOwnPeakBeforeChild();
        const auto start = std::chrono::steady_clock::now();
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out);
        // When the spawn failed, pid holds no usable child, so -1 is passed in its place.
        const ChildRun run = FinishChild(spawned == 0 ? pid : -1, start);
        if (!run.ran) {
            state.SkipWithError("zd_diff_stats did not run");
            break;
        }
        state.SetIterationTime(run.seconds);
        peakKb = std::max(peakKb, run.maxRssKb);
    }
    state.counters["peak_MiB"] = double(peakKb) / 1024.0;
    state.counters["peak_per_input"] = double(peakKb) * 1024.0 / files.bytes;
}

// Each repetition calls the function anew for one timed run, and the time reported is the one
// given to SetIterationTime, not the loop's own.
BENCHMARK(BM_DiffStatsTool)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramOpenToFirstDifference)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
