// The line difference engine on generated files: 1,000,000 lines with 0.1 %, 1 %
// and 10 % of the lines changed (1 % also with line ends ignored, as new sessions
// compare), and 100,000 lines that share nothing; 200,000
// source-like lines with 1 % edited, and this program's own sources. The tables
// are decoded once; each iteration runs the engine only. In the same run GNU diff
// (/usr/bin/diff) compares the same files, and the counters give the ratios of
// the times and of the changed-line counts (ours over GNU diff's), and for the
// 1M-line cases the engine's peak memory above what the tables take. Times are
// wall-clock and processor time (the engine's thread; GNU diff's user + system).
#include "EditedPair.h"
#include "GnuDiffSpawn.h"
#include "LineDiffHost.h"
#include "SourcePairs.h"
#include "ThreadCpuTime.h"
#include "diff/CDiff.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Folder
{
    std::string path;
    Folder()
    {
        char pattern[] = "/tmp/zd-line-diff-XXXXXX";
        path = ::mkdtemp(pattern) ? pattern : "";
    }
    ~Folder()
    {
        for (const char* name : {"a.txt", "b.txt"})
            std::remove((path + "/" + name).c_str());
        ::rmdir(path.c_str());
    }
};

Folder& Files()
{
    static Folder folder;
    return folder;
}

const char* const kCommon[] = {"}\n", "\n", "    return 0;\n", "    {\n", "#endif\n"};

std::string RandomLine(std::mt19937_64& rng, long id, const char* tag)
{
    if (rng() % 20 == 0)
        return kCommon[rng() % std::size(kCommon)];
    std::string line = std::string(tag) + std::to_string(id);
    for (int words = 4 + int(rng() % 6); words > 0; --words)
        line += std::string(" ") + kWords[rng() % std::size(kWords)];
    return line + "\n";
}

// Writes the two files through write(a, b).
template <typename Write> void WriteWith(Write&& write)
{
    std::ofstream a(Files().path + "/a.txt", std::ios::binary);
    std::ofstream b(Files().path + "/b.txt", std::ios::binary);
    write(a, b);
}

// The first file and a copy with about `rate` of its lines replaced, deleted or
// preceded by a new line; with rate < 0 the copy shares no line.
void WriteFiles(long lines, double rate, const LineMaker& make)
{
    std::mt19937_64 rng(20261215);
    WriteWith([&](std::ofstream& a, std::ofstream& b) {
        if (rate >= 0) {
            WriteEditedPair(a, b, lines, rate, rng, make);
            return;
        }
        for (long id = 0; id < lines; ++id) {
            a << make(rng, id, "left ");
            b << "right " << id << " " << kWords[rng() % std::size(kWords)] << "\n";
        }
    });
}

struct GnuDiffRun
{
    double seconds = 0;
    double cpuSeconds = 0;  // user and system time of the process
    long long changed = -1; // lines listed with "<" or ">"
};

GnuDiffRun RunGnuDiff()
{
    GnuDiffRun run;
    const std::string a = Files().path + "/a.txt", b = Files().path + "/b.txt";
    const Clock::time_point start = Clock::now();
    pid_t pid = -1;
    long long listed = 0;
    const int spawned = SpawnGnuDiffCounting(a, b, pid, listed);
    int status = 0;
    struct rusage usage = {};
    if (spawned != 0 || ::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) > 1)
        return run;
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.changed = listed;
    return run;
}

// kB of a field of /proc/self/status ("VmHWM", "VmRSS").
long StatusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, std::strlen(field), field) == 0)
            return std::strtol(line.c_str() + std::strlen(field) + 1, nullptr, 10);
    return -1;
}

// Starts a new peak: the high-water mark falls back to the present size.
void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

struct LoadedCase
{
    LineDiffHost host;
    CText3ModeResultWrapper store{&host, 0};
    bool loaded = false;
};

// Runs the engine on the files written last; big: the engine's peak is reported.
// lineEndsIgnored: the options new sessions compare with.
void RunLineDiff(benchmark::State& state, bool big, bool lineEndsIgnored = false)
{
    auto loaded = std::make_unique<LoadedCase>();
    loaded->host.options.m_ignoreLineTerminators = lineEndsIgnored ? 1 : 0;
    loaded->loaded = LoadLineTable(loaded->host, loaded->store, 0, Files().path + "/a.txt") &&
                     LoadLineTable(loaded->host, loaded->store, 1, Files().path + "/b.txt");
    if (!loaded->loaded) {
        state.SkipWithError("the generated files could not be decoded");
        return;
    }
    CText3ModeResultWrapper& store = loaded->store;
    double best = 1e30, bestCpu = 1e30;
    long peakKb = 0;
    LineDiffCounts counts;
    for (auto _ : state) {
        const long before = StatusKb("VmRSS");
        ResetPeak();
        const Clock::time_point start = Clock::now();
        const double startCpu = ThreadCpuSeconds();
        zdxResult list(&loaded->host);
        CDiff diff(&loaded->host, CDiffSettings());
        diff.SetResult(&list);
        diff.SetLineTables(store.GetLineTable(0)->next, store.GetLineTable(1)->next);
        diff.SetLineCounts(int(store.GetRealCount(0)), int(store.GetRealCount(1)));
        if (diff.TestFiles(0, 1) != 0)
            state.SkipWithError("the engine failed");
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
        bestCpu = std::min(bestCpu, ThreadCpuSeconds() - startCpu);
        peakKb = std::max(peakKb, StatusKb("VmHWM") - before);
        counts = CountChanges(list);
    }
    GnuDiffRun gnu = RunGnuDiff();
    for (int again = 0; again < 2 && gnu.changed >= 0; ++again) {
        const GnuDiffRun next = RunGnuDiff();
        if (next.changed >= 0) {
            gnu.seconds = std::min(gnu.seconds, next.seconds);
            gnu.cpuSeconds = std::min(gnu.cpuSeconds, next.cpuSeconds);
        }
    }
    state.counters["lines_a"] = store.GetRealCount(0);
    state.counters["lines_b"] = store.GetRealCount(1);
    state.counters["blocks"] = double(counts.blocks);
    state.counters["changed_lines"] = double(counts.Total());
    state.counters["engine_ms"] = best * 1000;
    state.counters["engine_cpu_ms"] = bestCpu * 1000;
    if (big)
        state.counters["engine_peak_MB"] = double(peakKb) / 1024.0;
    if (gnu.changed < 0) {
        state.SkipWithError("/usr/bin/diff did not run");
        return;
    }
    state.counters["gnu_ms"] = gnu.seconds * 1000;
    state.counters["gnu_cpu_ms"] = gnu.cpuSeconds * 1000;
    state.counters["cpu_ratio"] = bestCpu / gnu.cpuSeconds;
    state.counters["gnu_changed_lines"] = double(gnu.changed);
    state.counters["time_ratio"] = best / gnu.seconds;
    state.counters["changed_ratio"] = gnu.changed ? double(counts.Total()) / gnu.changed : 0;
}

void LineDiff(benchmark::State& state, long lines, double rate)
{
    WriteFiles(lines, rate, RandomLine);
    RunLineDiff(state, lines >= 1000000);
}

void LineEndsIgnored(benchmark::State& state, long lines, double rate)
{
    WriteFiles(lines, rate, RandomLine);
    RunLineDiff(state, lines >= 1000000, true);
}

void SourceLike(benchmark::State& state, long lines, double rate)
{
    WriteFiles(lines, rate, SourceLine);
    RunLineDiff(state, false);
}

void Sources(benchmark::State& state)
{
    WriteWith(WriteEditedSources);
    RunLineDiff(state, false);
}

BENCHMARK_CAPTURE(LineDiff, lines1M_changed0_1pct, 1000000, 0.001)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LineDiff, lines1M_changed1pct, 1000000, 0.01)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LineDiff, lines1M_changed10pct, 1000000, 0.1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LineDiff, lines100k_disjoint, 100000, -1.0)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(LineEndsIgnored, lines1M_changed1pct, 1000000, 0.01)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(SourceLike, lines200k_changed1pct, 200000, 0.01)->Unit(benchmark::kMillisecond);
BENCHMARK(Sources)->Unit(benchmark::kMillisecond);

} // namespace
