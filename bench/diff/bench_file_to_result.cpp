// From files to result, as a comparison of two files does it: reading, encoding
// detection, decoding into line tables, hashing and the line engine, in a child
// process of its own so that its wall time and peak memory are whole-process
// figures like GNU diff's. GNU diff (/usr/bin/diff) compares the same files in
// the same run, in turn with ours; the counters are the medians of three runs of
// each and their ratios (ours over GNU diff's), with the engine's own share and the
// processor time of the whole process (the two files decode side by side).
//
// The pairs: 1,000,000 distinct lines of about 50 bytes with 0.1 %, 1 % and 10 %
// of them replaced, deleted or preceded by a new line; 200,000 source-like lines,
// many of them blank or "}", with 1 % edited; and this program's own sources with
// every 80th or so line edited. The files are written to a fresh folder under the
// temporary folder (TMPDIR) and removed afterwards.
#include "ChildRun.h"
#include "EditedPair.h"
#include "LineDiffHost.h"
#include "SourcePairs.h"
#include "ThreadCpuTime.h"
#include "diff/CDiff.h"
#include "textmodel/LineTableArena.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct PairFolder
{
    std::string path;
    PairFolder()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zd-file-result-XXXXXX";
        path = ::mkdtemp(pattern.data()) ? pattern : "";
    }
    ~PairFolder()
    {
        std::remove(A().c_str());
        std::remove(B().c_str());
        ::rmdir(path.c_str());
    }
    std::string A() const { return path + "/a.txt"; }
    std::string B() const { return path + "/b.txt"; }
};

// A line of a file of distinct lines: its number, then words up to about 50 bytes.
std::string DistinctLine(std::mt19937_64& rng, long id, const char* tag)
{
    std::string line = std::string(tag) + std::to_string(id);
    while (line.size() < 44)
        line += std::string(" ") + kWords[rng() % std::size(kWords)];
    return line + "\n";
}

// The first file and a copy with about rate of its lines edited.
bool WriteGenerated(const PairFolder& folder, long lines, double rate, const LineMaker& make)
{
    std::mt19937_64 rng(20261217);
    std::ofstream a(folder.A(), std::ios::binary);
    std::ofstream b(folder.B(), std::ios::binary);
    WriteEditedPair(a, b, lines, rate, rng, make);
    return bool(a.flush()) && bool(b.flush());
}

bool WriteSources(const PairFolder& folder)
{
    std::ofstream a(folder.A(), std::ios::binary);
    std::ofstream b(folder.B(), std::ios::binary);
    return WriteEditedSources(a, b) && bool(a.flush()) && bool(b.flush());
}

// What the child sends back.
struct FileToResult
{
    int ok = 0;
    double engineSeconds = 0;
    double engineCpuSeconds = 0; // the engine's thread
    long engineFaults = 0;       // page faults while the engine ran
    long long changed = 0;
    unsigned lines[2] = {};
};

long MinorFaults()
{
    struct rusage usage = {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

FileToResult CompareFiles(const PairFolder& folder)
{
    FileToResult result;
    LineDiffHost host;
    CText3ModeResultWrapper store(&host, 0);
    // The program decodes the first file beside the second.
    bool firstLoaded = false;
    std::thread first([&] { firstLoaded = LoadLineTable(host, store, 0, folder.A()); });
    const bool secondLoaded = LoadLineTable(host, store, 1, folder.B());
    first.join();
    if (!firstLoaded || !secondLoaded)
        return result;
    const Clock::time_point start = Clock::now();
    const double startCpu = ThreadCpuSeconds();
    const long startFaults = MinorFaults();
    zdxResult list(&host);
    CDiff diff(&host, CDiffSettings());
    diff.SetResult(&list);
    diff.SetLineTables(store.GetLineTable(0)->next, store.GetLineTable(1)->next);
    diff.SetLineCounts(static_cast<int>(store.GetRealCount(0)),
                       static_cast<int>(store.GetRealCount(1)));
    const int code = diff.TestFiles(0, 1);
    result.engineSeconds = Since(start);
    result.engineCpuSeconds = ThreadCpuSeconds() - startCpu;
    result.engineFaults = MinorFaults() - startFaults;
    result.changed = CountChanges(list).Total();
    result.lines[0] = store.GetRealCount(0);
    result.lines[1] = store.GetRealCount(1);
    result.ok = code == 0 ? 1 : 0;
    return result;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void FileToResultCase(benchmark::State& state, const std::function<bool(const PairFolder&)>& write)
{
    PairFolder folder;
    if (folder.path.empty() || !write(folder)) {
        state.SkipWithError("the files could not be written");
        return;
    }
    // The child starts from the memory a fresh process would have: no blocks kept
    // from an earlier case.
    LineTableArena::ReleaseKeptBlocks();
    std::vector<double> ours, oursCpu, engine, engineCpu, oursPeak, gnu, gnuCpu, gnuPeak;
    FileToResult result;
    long long gnuListed = -1;
    for (auto _ : state) {
        for (int round = 0; round < 3; ++round) {
            const ChildRun run = ForkChild([&folder] { return CompareFiles(folder); }, result);
            const ChildRun other = RunGnuDiff(folder.A(), folder.B(), gnuListed);
            if (!run.ran || !result.ok || !other.ran) {
                state.SkipWithError(!other.ran ? "/usr/bin/diff did not run"
                                               : "the comparison failed");
                return;
            }
            ours.push_back(run.seconds);
            oursCpu.push_back(run.cpuSeconds);
            engine.push_back(result.engineSeconds);
            engineCpu.push_back(result.engineCpuSeconds);
            oursPeak.push_back(double(run.maxRssKb) / 1024.0);
            gnu.push_back(other.seconds);
            gnuCpu.push_back(other.cpuSeconds);
            gnuPeak.push_back(double(other.maxRssKb) / 1024.0);
        }
    }
    state.counters["lines_a"] = result.lines[0];
    state.counters["lines_b"] = result.lines[1];
    state.counters["changed_lines"] = double(result.changed);
    state.counters["gnu_changed_lines"] = double(gnuListed);
    state.counters["file_to_result_ms"] = Median(ours) * 1000;
    state.counters["engine_ms"] = Median(engine) * 1000;
    state.counters["engine_cpu_ms"] = Median(engineCpu) * 1000;
    state.counters["engine_page_faults"] = double(result.engineFaults);
    state.counters["gnu_ms"] = Median(gnu) * 1000;
    state.counters["peak_MB"] = Median(oursPeak);
    state.counters["gnu_peak_MB"] = Median(gnuPeak);
    state.counters["time_ratio"] = Median(ours) / Median(gnu);
    state.counters["cpu_ratio"] = Median(oursCpu) / Median(gnuCpu);
    state.counters["engine_ratio"] = Median(engine) / Median(gnu);
    state.counters["peak_ratio"] = Median(oursPeak) / Median(gnuPeak);
}

void Generated(benchmark::State& state, long lines, double rate, bool sourceLike)
{
    FileToResultCase(state, [&](const PairFolder& folder) {
        return WriteGenerated(folder, lines, rate,
                              sourceLike ? LineMaker(SourceLine) : LineMaker(DistinctLine));
    });
}

void Sources(benchmark::State& state)
{
    FileToResultCase(state, WriteSources);
}

BENCHMARK_CAPTURE(Generated, distinct1M_changed0_1pct, 1000000, 0.001, false)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Generated, distinct1M_changed1pct, 1000000, 0.01, false)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Generated, distinct1M_changed10pct, 1000000, 0.1, false)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Generated, sourceLike200k_changed1pct, 200000, 0.01, true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(Sources)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
