// Opening long lines from the command line, against GNU diff in the same run: two
// files of one 200 MiB line, and two of 1,000 lines of 1 MiB, each pair differing in
// four bytes. Per run GNU diff, then the program until it shows the first difference:
// their wall times and peak memory, the program's time as a multiple of diff's
// ("times_diff", goal at most 5), its peak against the two files ("peak_per_input",
// goal at most 3) and the longest the window's thread ran without rest meanwhile
// ("longest_busy_s", goal at most 0.5). Needs a display: run under xvfb-run -a.
#include "../diff/ChildRun.h"
#include "Config/SettingsSandbox.h"
#include "LongLineFiles.h"
#include "ProgramRuns.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

namespace {

void BM_LongLinesOpenAgainstGnuDiff(benchmark::State& state)
{
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run under xvfb-run -a");
        return;
    }
    const LongLineFiles& files = LongLineFilesOf(static_cast<int>(state.range(0)));
    state.SetLabel(LongLineCase(static_cast<int>(state.range(0))).name);
    SettingsSandbox sandbox;
    if (!StartOnceForUserFiles()) {
        state.SkipWithError("the program did not start");
        return;
    }
    double worstRatio = 0, diffSeconds = 0, peak = 0, diffPeak = 0, busy = 0;
    for (auto _ : state) {
        long long listed = 0;
        const ChildRun diff = RunGnuDiff(files.first, files.second, listed);
        const ComparedRun run = RunProgramToFirstDifference(files.first, files.second);
        if (!diff.ran || listed <= 0 || !run.shown) {
            state.SkipWithError("diff or the program did not show the difference");
            break;
        }
        state.SetIterationTime(run.seconds);
        worstRatio = std::max(worstRatio, run.seconds / diff.seconds);
        diffSeconds = std::max(diffSeconds, diff.seconds);
        peak = std::max(peak, run.peakMiB);
        diffPeak = std::max(diffPeak, double(diff.maxRssKb) / 1024.0);
        busy = std::max(busy, run.longestBusy);
    }
    state.counters["diff_s"] = diffSeconds;
    state.counters["times_diff"] = worstRatio;
    state.counters["peak_MiB"] = peak;
    state.counters["diff_peak_MiB"] = diffPeak;
    state.counters["peak_per_input"] = peak * 1024 * 1024 / files.bytes;
    state.counters["longest_busy_s"] = busy;
}

BENCHMARK(BM_LongLinesOpenAgainstGnuDiff)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(2)
    ->Unit(benchmark::kMillisecond);

} // namespace
