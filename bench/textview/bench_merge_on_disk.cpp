// Block merges in large mode with the line engine's tables on disk, as a 64 MiB memory
// budget chooses: every block of a pair of about 20 MB (versions of this program's own
// sources, 1 % of the lines edited) merged one by one from the second file into the
// first, then every merge undone, each step shown; and a merge and its undo in the
// middle of a pair of 2 GiB of generated source-like lines. Before a time is reported the
// results are checked with cmp: every block merged, the first file saves the second's
// bytes; every merge undone, it saves its own again.
//
// Needs a display (run under xvfb-run); without one the benchmarks are skipped. The
// files are written into a fresh folder under the temporary folder (TMPDIR) and go with
// it; the huge pair's size in MiB comes from ZD_MERGE_HUGE_MB (default 2048):
//     xvfb-run -a build/bench/zd_bench_textview --benchmark_filter=OnDisk
// The cold variant first writes out and drops the cached pages of the store's work
// files, as the system does to those of a 2 GiB pair during its half-hour set-up, so
// that a smaller pair shows what the first merge then waits for.
#include "diff/SourcePairs.h"
#include "services/zdxCompareOwnerFake.h"
#include "services/zdxResult.h"
#include "support/Cmp.h"
#include "support/DroppedPages.h"
#include "textview/TextViewFixture.h"

#include "support/ToolkitReady.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

constexpr int kRows = 60;
constexpr int kWidth = 1200;
constexpr double kEdited = 0.01;

// The lines of this program's sources, one after the other.
std::vector<std::string> SourceLines()
{
    std::ostringstream sources, unused;
    WriteEditedSources(sources, unused);
    std::vector<std::string> lines;
    std::istringstream in(sources.str());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line + "\n");
    return lines;
}

// Writes the pair into the rig's first two panes' files.
using PairWriter = std::function<bool(const std::string& a, const std::string& b)>;

// Versions of the sources, repeated up to about bytes: the first file the lines, the
// second with 1 % of them changed, taken out or preceded by a new line.
PairWriter SourceVersions(std::uint64_t bytes)
{
    return [bytes](const std::string& a, const std::string& b) {
        const std::vector<std::string> lines = SourceLines();
        std::uint64_t total = 0;
        long count = 0;
        for (; total < bytes && !lines.empty(); ++count)
            total += lines[static_cast<std::size_t>(count) % lines.size()].size();
        std::ofstream first(a, std::ios::binary), second(b, std::ios::binary);
        std::mt19937_64 rng(20261228);
        WriteEditedPair(first, second, count, kEdited, rng,
                        [&lines](std::mt19937_64&, long id, const char* tag) {
                            return std::string(tag) +
                                   lines[static_cast<std::size_t>(id) % lines.size()];
                        });
        return !lines.empty() && first.flush() && second.flush();
    };
}

// About bytes of generated source-like lines, 1 % of them edited.
PairWriter GeneratedSource(std::uint64_t bytes)
{
    return [bytes](const std::string& a, const std::string& b) {
        std::ofstream first(a, std::ios::binary), second(b, std::ios::binary);
        std::mt19937_64 rng(20261228);
        // Lines average about 25.6 bytes.
        WriteEditedPair(first, second, static_cast<long>(bytes / 25), kEdited, rng, SourceLine);
        return first.flush() && second.flush();
    };
}

class OnDiskMergeRig : public TextViewFixture
{
public:
    explicit OnDiskMergeRig(PairWriter write) : m_write(std::move(write))
    {
        commandLimit = std::chrono::minutes(60);
        memory = std::make_unique<ScopedMemoryInfo>(64ull << 20, 8ull << 30);
        SetUpTestSuite();
        Show("", "");
        height = kRows * PaneView(1).RowHeight();
        ready = written && result == 0 && host->session.largeOnDisk;
    }
    ~OnDiskMergeRig() override
    {
        TearDown();
        TearDownTestSuite();
    }
    void TestBody() override {}

    void WritePane(int pane, const std::string& path, const char* content) override
    {
        if (pane == 1)
            written = m_write(path, PanePath(2));
        else if (pane != 2)
            TextViewFixture::WritePane(pane, path, content);
    }

    zdxResult& List() const { return *modes->m_pResult12; }
    int Blocks() const
    {
        int blocks = 0;
        for (const change_info* r = List().GetList(0); r; r = r->m_next)
            ++blocks;
        return blocks;
    }
    double Lines() const { return double(modes->m_pTextWrapper->GetRealCount(0)); }
    bool Compared() const { return compared; }
    std::string Second() const { return PanePath(2); }
    std::uint64_t FirstBytes() const { return std::filesystem::file_size(PanePath(1)); }
    // The row of pane 2 from which a record's block merges into pane 1 (0-based);
    // -1 when none shows it.
    int RowOf(const change_info& record) const
    {
        const bool added = record.m_kind == 'a';
        return modes->m_pTextWrapper->RowOfLaidOutLine(added ? 1 : 0,
                                                       added ? record.m_first1 : record.m_first0) -
               1;
    }
    // Merges the record's block from the second file into the first and shows it; false
    // when the block could not be merged.
    bool MergeIntoFirst(const change_info& record)
    {
        const int row = RowOf(record);
        Activate(1, 2, row);
        if (row < 0 || !modes->GetUpdateMergeEnabled(0))
            return false;
        const int before = Records();
        if (!RunCommand([this] { modes->MergeRightToLeft(0, 0, std::string(), 0, 0, 0); }))
            return false;
        Shown();
        return Records() == before + 1;
    }
    bool Undo()
    {
        const int before = Records();
        if (!RunCommand([this] { modes->EditMergeUndoRedo(); }))
            return false;
        Shown();
        return Records() == before - 1;
    }
    // The first file as it saves, against a file (cmp): -1 when the bytes are the same.
    std::int64_t SavedFirstAgainst(const std::string& path)
    {
        Saved(0);
        const std::int64_t difference = CmpFirstDifference(dir.File("saved0.txt"), path);
        std::remove(dir.File("saved0.txt").c_str());
        return difference;
    }
    std::string Original() { return dir.File("original.txt"); }
    // A copy of the first file before any merge, for the undos' oracle.
    bool KeepOriginal()
    {
        std::ifstream in(PanePath(1), std::ios::binary);
        std::ofstream out(Original(), std::ios::binary);
        out << in.rdbuf();
        return static_cast<bool>(out.flush());
    }

    bool written = false;
    bool ready = false;
    int height = 0;

private:
    void Shown()
    {
        wxBitmap bitmap(kWidth, height);
        wxMemoryDC dc(bitmap);
        for (int pane = 1; pane <= 2; ++pane)
            PaneView(pane).PaintRows(dc, wxSize(kWidth, height));
    }

    PairWriter m_write;
    std::unique_ptr<ScopedMemoryInfo> memory;
};

void BM_MergeEveryBlockOnDisk(benchmark::State& state)
{
    if (!ToolkitReady()) {
        state.SkipWithError("no display");
        return;
    }
    OnDiskMergeRig rig(SourceVersions(20ull << 20));
    if (!rig.ready || !rig.KeepOriginal()) {
        state.SkipWithError("the pair was not compared in large mode with its tables on disk");
        return;
    }
    const int blocks = rig.Blocks();
    int merges = 0;
    int wholeComparisons = 0;
    double mergeSeconds = 0;
    double undoSeconds = 0;
    bool merged = true;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        for (const change_info* first = rig.List().GetList(0); first && merged;
             first = rig.List().GetList(0)) {
            merged = rig.MergeIntoFirst(*first) && ++merges <= 2 * blocks;
            wholeComparisons += rig.Compared();
        }
        mergeSeconds = Since(start);
        state.PauseTiming();
        merged = merged && rig.SavedFirstAgainst(rig.Second()) == -1;
        state.ResumeTiming();
        const Clock::time_point undos = Clock::now();
        for (int k = 0; k < merges && merged; ++k) {
            merged = rig.Undo();
            wholeComparisons += rig.Compared();
        }
        undoSeconds = Since(undos);
    }
    if (!merged || rig.SavedFirstAgainst(rig.Original()) != -1) {
        state.SkipWithError("merging every block did not give the second file, or undoing "
                            "every merge the first");
        return;
    }
    state.counters["lines"] = rig.Lines();
    state.counters["blocks"] = blocks;
    state.counters["merges"] = merges;
    state.counters["whole_comparisons"] = wholeComparisons;
    state.counters["merge_s"] = mergeSeconds;
    state.counters["merge_ms_each"] = 1000 * mergeSeconds / merges;
    state.counters["undo_s"] = undoSeconds;
    state.counters["undo_ms_each"] = 1000 * undoSeconds / merges;
}

// The merge and its undo of the block in the middle of the huge pair, timed apart; cold:
// with the work files' pages dropped before the first merge.
void MergeInHugePairOnDisk(benchmark::State& state, bool cold)
{
    if (!ToolkitReady()) {
        state.SkipWithError("no display");
        return;
    }
    const char* size = std::getenv("ZD_MERGE_HUGE_MB");
    const std::uint64_t megabytes = size && *size ? std::strtoull(size, nullptr, 10) : 2048;
    const Clock::time_point setUp = Clock::now();
    OnDiskMergeRig rig(GeneratedSource(megabytes << 20));
    const double setUpSeconds = Since(setUp);
    if (!rig.ready || !rig.KeepOriginal()) {
        state.SkipWithError("the pair was not compared in large mode with its tables on disk");
        return;
    }
    const int blocks = rig.Blocks();
    const change_info* middle = rig.List().GetList(0);
    for (int k = 0; k < blocks / 2 && middle; ++k)
        middle = middle->m_next;
    const change_info block = middle ? *middle : change_info();
    bool merged = middle != nullptr;
    int wholeComparisons = 0;
    double mergeSeconds = 0;
    double firstMergeSeconds = 0;
    double undoSeconds = 0;
    int merges = 0;
    const double resident = cold ? DropPagesOfFilesNamed("/ZDX-") : -1;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        merged = merged && rig.MergeIntoFirst(block);
        const double merge = Since(start);
        if (merges == 0)
            firstMergeSeconds = merge;
        wholeComparisons += rig.Compared();
        const Clock::time_point undo = Clock::now();
        merged = merged && rig.Undo();
        undoSeconds += Since(undo);
        wholeComparisons += rig.Compared();
        mergeSeconds += merge;
        ++merges;
        state.SetIterationTime(merge);
    }
    if (!merged || rig.SavedFirstAgainst(rig.Original()) != -1) {
        state.SkipWithError("the merge did not go through, or its undo did not give the file "
                            "back");
        return;
    }
    state.counters["file_MB"] = double(rig.FirstBytes()) / (1 << 20);
    state.counters["lines"] = rig.Lines();
    state.counters["blocks"] = blocks;
    state.counters["set_up_s"] = setUpSeconds;
    state.counters["whole_comparisons"] = wholeComparisons;
    state.counters["merge_ms_each"] = 1000 * mergeSeconds / merges;
    state.counters["first_merge_ms"] = 1000 * firstMergeSeconds;
    state.counters["undo_ms_each"] = 1000 * undoSeconds / merges;
    if (cold)
        state.counters["mapped_resident_pct"] = resident;
}

void BM_MergeInHugePairOnDisk(benchmark::State& state)
{
    MergeInHugePairOnDisk(state, false);
}

void BM_MergeInHugePairOnDiskCold(benchmark::State& state)
{
    MergeInHugePairOnDisk(state, true);
}

} // namespace

BENCHMARK(BM_MergeEveryBlockOnDisk)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_MergeInHugePairOnDisk)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeInHugePairOnDiskCold)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
