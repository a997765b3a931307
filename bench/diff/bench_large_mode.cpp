// The whole large-mode path on two generated text files with 1 % of the lines
// changed: the large-mode decision with the memory budget forced low, decoding
// both files into the large-mode store, the huge-file line engine (per-line
// arrays on disk) and the row layout. It runs once, in a child process, so that
// its peak resident memory (the child's maximum RSS) is its own; a thread of the
// child samples the disk taken by the work files. In the same run GNU diff
// (/usr/bin/diff) compares the same files, also as a child process.
//
// Both engines of the large mode run: the huge-file one and the one with its
// per-line arrays in memory. The size of each file in MiB comes from
// ZD_LARGE_MODE_MB (default 64):
//     ZD_LARGE_MODE_MB=2048 zd_bench_diff --benchmark_filter=LargeMode
// The files are written to a fresh folder under the temporary folder (TMPDIR) and
// removed afterwards.
#include "ChildRun.h"
#include "EditedPair.h"
#include "LineDiffHost.h"
#include "diff/CDiffNewLarge.h"
#include "platform/MemoryInfo.h"
#include "textmodel/CTextFile.h"
#include "textmodel/CTextResultWrapperNew.h"
#include "textmodel/LargeMode.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include <dirent.h>

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A fresh folder with the two files and the work folder; everything goes with it.
struct BenchFolder
{
    std::string path;
    BenchFolder()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zd-large-mode-XXXXXX";
        path = ::mkdtemp(pattern.data()) ? pattern : "";
        if (!path.empty())
            ::mkdir(Work().c_str(), 0700);
    }
    ~BenchFolder()
    {
        if (path.empty())
            return;
        RemoveFiles(Work());
        ::rmdir(Work().c_str());
        for (const char* name : {"/a.txt", "/b.txt"})
            std::remove((path + name).c_str());
        ::rmdir(path.c_str());
    }
    std::string A() const { return path + "/a.txt"; }
    std::string B() const { return path + "/b.txt"; }
    std::string Work() const { return path + "/work"; }

    static void RemoveFiles(const std::string& folder)
    {
        DIR* dir = ::opendir(folder.c_str());
        while (const dirent* entry = dir ? ::readdir(dir) : nullptr) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                std::remove((folder + "/" + entry->d_name).c_str());
        }
        if (dir)
            ::closedir(dir);
    }
};

// Bytes the files of a folder take on disk.
std::uint64_t DiskUsed(const std::string& folder)
{
    std::uint64_t used = 0;
    DIR* dir = ::opendir(folder.c_str());
    while (const dirent* entry = dir ? ::readdir(dir) : nullptr) {
        struct stat status;
        if (::stat((folder + "/" + entry->d_name).c_str(), &status) == 0 && S_ISREG(status.st_mode))
            used += static_cast<std::uint64_t>(status.st_blocks) * 512;
    }
    if (dir)
        ::closedir(dir);
    return used;
}

void AppendLine(std::string& out, std::mt19937_64& rng, std::uint64_t id, const char* tag)
{
    if (rng() % 20 == 0) {
        out += rng() % 2 ? "}\n" : "\n";
        return;
    }
    out += tag;
    out += std::to_string(id);
    for (int words = 4 + int(rng() % 6); words > 0; --words) {
        out += ' ';
        out += kWords[rng() % std::size(kWords)];
    }
    out += '\n';
}

// The first file of about bytes bytes, and a copy with 1 % of its lines replaced,
// deleted or preceded by a new line.
bool WriteFiles(const BenchFolder& folder, std::uint64_t bytes)
{
    std::FILE* a = std::fopen(folder.A().c_str(), "wb");
    std::FILE* b = std::fopen(folder.B().c_str(), "wb");
    bool ok = a && b;
    std::mt19937_64 rng(20261216);
    std::string line, other;
    std::uint64_t written = 0;
    for (std::uint64_t id = 0; ok && written < bytes; ++id) {
        line.clear();
        AppendLine(line, rng, id, "");
        written += line.size();
        ok = std::fwrite(line.data(), 1, line.size(), a) == line.size();
        if (rng() % 100 != 0) {
            ok = ok && std::fwrite(line.data(), 1, line.size(), b) == line.size();
            continue;
        }
        other.clear();
        switch (rng() % 3) {
        case 0:
            AppendLine(other, rng, id, "changed ");
            break;
        case 1:
            break;
        default:
            AppendLine(other, rng, id, "new ");
            other += line;
        }
        ok = ok && std::fwrite(other.data(), 1, other.size(), b) == other.size();
    }
    if (a)
        ok = std::fclose(a) == 0 && ok;
    if (b)
        ok = std::fclose(b) == 0 && ok;
    return ok;
}

// The session as the large-mode path sees it: UTF-8 panes, default ignore options,
// no progress display, no stops, all rows shown.
class LargeModeHost : public LineDiffHost, public zdxRowHost
{
public:
    zdxRowHost* GetRowHost() override { return this; }
    bool PaneHasFile(int pane) const override { return pane == 1 || pane == 2; }
    bool IsRelationLinesMode() const override { return false; }
    int GetManualAlignment(int) const override { return 0; }
    bool IgnoresBlankLines() const override { return false; }
    int GetTabWidth() const override { return 4; }
    bool HasTextController() const override { return true; }
    zdxResult* GetPairResult(int) const override { return nullptr; }
    void SetCurrentRow(int) override {}
};

class LineCount : public zdxLineCountSource
{
public:
    explicit LineCount(CTextFile& file) : m_file(file) {}
    std::uint32_t GetReadLinesCount(zdxProgressReporter* progress, int* abort) override
    {
        return m_file.GetReadLinesCount(progress, abort);
    }
    std::uint64_t GetFileSize() override { return m_file.GetFileSize(); }

private:
    CTextFile& m_file;
};

// What the child reports back through its pipe.
struct PathResult
{
    int ok = 0;
    int large = 0;
    int diskStore = 0;
    int code = -1;
    double seconds = 0;
    double countSeconds = 0;
    double decodeSeconds = 0;
    double compareSeconds = 0;
    double rowsSeconds = 0;
    std::uint64_t diskPeak = 0;
    std::uint64_t lines[2] = {};
    std::uint64_t rows = 0;
    long long blocks = 0;
    long long changed = 0;
    char error[200] = {};
};

// diskArrays: the huge-file engine (per-line arrays on disk), else the large-mode
// engine with its arrays in memory (the choice with more memory at hand).
PathResult RunLargeModePath(const BenchFolder& folder, bool diskArrays)
{
    PathResult result;
    // A machine with little memory: the decision must pick large mode with the
    // per-line arrays on disk.
    zdPlatform::SetMemoryInfoProvider([] {
        return zdPlatform::MemoryInfo{64ULL << 20, 64ULL << 20};
    });
    std::atomic<bool> done{false};
    std::atomic<std::uint64_t> diskPeak{0};
    std::thread sampler([&] {
        while (!done) {
            diskPeak = std::max<std::uint64_t>(diskPeak, DiskUsed(folder.Work()));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    const Clock::time_point start = Clock::now();
    {
        LargeModeHost host;
        const wxString work = wxString::FromUTF8(folder.Work());
        CTextFile a(&host, 0, wxString::FromUTF8(folder.A()).wc_str(), 0);
        CTextFile b(&host, 1, wxString::FromUTF8(folder.B()).wc_str(), 0);
        a.m_nEncoding = b.m_nEncoding = 2;
        LineCount countA(a), countB(b);
        int aborted = 0;
        result.large = UseLargeMode(0, 1, 1, 0, 0, &countA, &countB, nullptr, result.diskStore,
                                    aborted, &host, 0);
        result.countSeconds = Since(start);

        Clock::time_point step = Clock::now();
        CTextResultWrapperNew store(&host, 0, work);
        store.CreateWrapper(0, 0);
        const bool decoded =
            store.UTF8_Convertor(0, &a, nullptr) == 0 && store.UTF8_Convertor(1, &b, nullptr) == 0;
        result.decodeSeconds = Since(step);
        result.lines[0] = store.GetRealCount(0);
        result.lines[1] = store.GetRealCount(1);

        step = Clock::now();
        zdxResult list(&host);
        std::unique_ptr<CDiffNew> diff;
        CDiffNewLarge* onDisk = nullptr;
        if (diskArrays)
            diff.reset(onDisk = new CDiffNewLarge(&host, &store, work, CDiffSettings()));
        else
            diff = std::make_unique<CDiffNew>(&host, &store, CDiffSettings());
        diff->SetResult(&list);
        diff->SetLineCounts(static_cast<int>(store.GetRealCount(0)),
                            static_cast<int>(store.GetRealCount(1)));
        result.code = decoded ? diff->TestFiles(0, 1) : -1;
        result.compareSeconds = Since(step);
        const wxString error = !decoded ? wxString("decoding failed")
                               : onDisk ? onDisk->LastError()
                                        : wxString();
        std::snprintf(result.error, sizeof result.error, "%s", error.utf8_str().data());

        step = Clock::now();
        const bool laidOut = result.code == 0 && store.Init(&list, nullptr, &a, &b, nullptr) == 1;
        result.rowsSeconds = Since(step);
        result.rows = store.GetAllCount(0);
        const LineDiffCounts counts = CountChanges(list);
        result.blocks = counts.blocks;
        result.changed = counts.Total();
        result.ok = decoded && laidOut ? 1 : 0;
    }
    result.seconds = Since(start);
    done = true;
    sampler.join();
    result.diskPeak = std::max<std::uint64_t>(diskPeak, 0);
    return result;
}

// The large-mode path in a child process.
ChildRun ForkLargeModePath(const BenchFolder& folder, bool diskArrays, PathResult& result)
{
    return ForkChild([&folder, diskArrays] { return RunLargeModePath(folder, diskArrays); },
                     result);
}

void LargeMode(benchmark::State& state, bool diskArrays)
{
    const char* size = std::getenv("ZD_LARGE_MODE_MB");
    const std::uint64_t megabytes = size && *size ? std::strtoull(size, nullptr, 10) : 64;
    BenchFolder folder;
    if (folder.path.empty() || !WriteFiles(folder, megabytes << 20)) {
        state.SkipWithError("the files could not be written");
        return;
    }
    PathResult result;
    ChildRun ours;
    for (auto _ : state)
        ours = ForkLargeModePath(folder, diskArrays, result);
    if (!ours.ran || !result.ok) {
        state.SkipWithError(result.error[0] ? result.error : "the large-mode path failed");
        return;
    }
    long long gnuListed = -1;
    const ChildRun gnu = RunGnuDiff(folder.A(), folder.B(), gnuListed);
    state.counters["file_MB"] = double(megabytes);
    state.counters["lines_a"] = double(result.lines[0]);
    state.counters["lines_b"] = double(result.lines[1]);
    state.counters["large_mode"] = result.large;
    state.counters["disk_arrays"] = result.diskStore;
    state.counters["rows"] = double(result.rows);
    state.counters["blocks"] = double(result.blocks);
    state.counters["changed_lines"] = double(result.changed);
    state.counters["count_s"] = result.countSeconds;
    state.counters["decode_s"] = result.decodeSeconds;
    state.counters["compare_s"] = result.compareSeconds;
    state.counters["rows_s"] = result.rowsSeconds;
    state.counters["total_s"] = ours.seconds;
    state.counters["cpu_s"] = ours.cpuSeconds;
    state.counters["peak_rss_MB"] = double(ours.maxRssKb) / 1024.0;
    state.counters["work_disk_MB"] = double(result.diskPeak) / (1024.0 * 1024.0);
    if (!gnu.ran) {
        state.SkipWithError("/usr/bin/diff did not run");
        return;
    }
    state.counters["gnu_s"] = gnu.seconds;
    state.counters["gnu_cpu_s"] = gnu.cpuSeconds;
    state.counters["gnu_peak_rss_MB"] = double(gnu.maxRssKb) / 1024.0;
    state.counters["gnu_changed_lines"] = double(gnuListed);
    state.counters["time_ratio"] = ours.seconds / gnu.seconds;
}

BENCHMARK_CAPTURE(LargeMode, disk_arrays, true)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(LargeMode, memory_arrays, false)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace
