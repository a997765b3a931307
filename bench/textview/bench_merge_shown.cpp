// A block merge and its undo in the middle of 10,000- to 1,000,000-line pairs, in memory
// and in large mode, with 1 % and 10 % of the lines changed, and in a 3-way comparison in
// large mode whose middle file takes the block: the time from the merge command until
// the panes have painted the merged result (or the undone one). A merge
// shows at once whatever the file's length: the time must not grow with the lines.
// Needs a display (run under xvfb-run); without one the benchmarks are skipped.
#include "services/zdxCompareOwnerFake.h"
#include "textview/TextViewFixture.h"

#include "support/ToolkitReady.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <tuple>

namespace {

constexpr int kRows = 60;
constexpr int kWidth = 1200;

// Line i of a file: every every-th line differs between the files.
std::string FileText(int lines, int every, bool second)
{
    std::string text;
    text.reserve(static_cast<size_t>(lines) * 48);
    for (int i = 1; i <= lines; ++i) {
        text += second && i % every == every / 2 ? "changed text of line " : "the text of line ";
        text += std::to_string(i) + " of the file as written\n";
    }
    return text;
}

class MergeRig : public TextViewFixture
{
public:
    // threeWay: the third file is the first one, so both pairs differ in the same lines.
    MergeRig(int lines, int every, bool large, bool threeWay) : panes(threeWay ? 3 : 2)
    {
        commandLimit = std::chrono::minutes(20);
        // About 150 bytes a compared line (the middle file's counted in both pairs): large
        // mode, the line engine's tables in memory.
        if (large)
            memory = std::make_unique<ScopedMemoryInfo>((threeWay ? 600ull : 300ull) * lines,
                                                        8ull << 30);
        SetUpTestSuite();
        const std::string a = FileText(lines, every, false);
        const std::string b = FileText(lines, every, true);
        Show(a.c_str(), b.c_str(), threeWay ? a.c_str() : nullptr);
        // The block in the middle, and the panes showing it.
        middle = (lines / 2 / every) * every + every / 2 - 1;
        for (int pane = 1; pane <= panes; ++pane)
            PaneView(pane).ScrollToRow(middle - kRows / 2);
        height = kRows * PaneView(1).RowHeight();
    }
    ~MergeRig() override
    {
        TearDown();
        TearDownTestSuite();
    }
    void TestBody() override {}

    bool Merge() { return MergeAt(middle); }
    bool MergeAt(int row)
    {
        Activate(1, 1, row);
        return RunCommand([this] { modes->MergeLeftToRight(0, 0, std::string(), 0, 0, 0); });
    }
    bool Undo()
    {
        return RunCommand([this] { modes->EditMergeUndoRedo(); });
    }
    void PaintFrame(wxMemoryDC& dc)
    {
        for (int pane = 1; pane <= panes; ++pane)
            PaneView(pane).PaintRows(dc, wxSize(kWidth, height));
    }

    int panes;
    std::unique_ptr<ScopedMemoryInfo> memory;
    int middle = 0;
    int height = 0;
};

// One pair at a time: the previous one goes before the next is built.
MergeRig& Rig(int lines, int every, bool large, bool threeWay = false)
{
    static std::unique_ptr<MergeRig> rig;
    static std::tuple<int, int, bool, bool> key{0, 0, false, false};
    if (!rig || key != std::make_tuple(lines, every, large, threeWay)) {
        rig.reset();
        rig = std::make_unique<MergeRig>(lines, every, large, threeWay);
        key = {lines, every, large, threeWay};
    }
    return *rig;
}

// Times the merge (or the undo) with the paint that shows it; the other step puts the
// pair back between iterations.
void MergeShown(benchmark::State& state, bool large, bool undo, bool threeWay = false)
{
    if (!ToolkitReady()) {
        state.SkipWithError("no display");
        return;
    }
    const int lines = static_cast<int>(state.range(0));
    const int every = static_cast<int>(state.range(1));
    MergeRig& rig = Rig(lines, every, large, threeWay);
    wxBitmap bitmap(kWidth, rig.height);
    wxMemoryDC dc(bitmap);
    for (auto _ : state) {
        if (undo) {
            state.PauseTiming();
            rig.Merge();
            rig.PaintFrame(dc);
            state.ResumeTiming();
            rig.Undo();
            rig.PaintFrame(dc);
        } else {
            rig.Merge();
            rig.PaintFrame(dc);
            state.PauseTiming();
            rig.Undo();
            rig.PaintFrame(dc);
            state.ResumeTiming();
        }
    }
    state.counters["lines"] = lines;
}

void BM_MergeShownInMemory(benchmark::State& state)
{
    MergeShown(state, false, false);
}
void BM_UndoShownInMemory(benchmark::State& state)
{
    MergeShown(state, false, true);
}
void BM_MergeShownLarge(benchmark::State& state)
{
    MergeShown(state, true, false);
}
void BM_UndoShownLarge(benchmark::State& state)
{
    MergeShown(state, true, true);
}
void BM_MergeShownThreeWayLarge(benchmark::State& state)
{
    MergeShown(state, true, false, true);
}
void BM_UndoShownThreeWayLarge(benchmark::State& state)
{
    MergeShown(state, true, true, true);
}

// Every block of a pair of about 20 MB (462,372 lines, 1 % changed) merged one by one
// in large mode, each merge shown.
void BM_MergeEveryBlockLarge(benchmark::State& state)
{
    if (!ToolkitReady()) {
        state.SkipWithError("no display");
        return;
    }
    constexpr int kLines = 462372;
    constexpr int kEvery = 100;
    MergeRig& rig = Rig(kLines, kEvery, true);
    wxBitmap bitmap(kWidth, rig.height);
    wxMemoryDC dc(bitmap);
    int merges = 0;
    for (auto _ : state) {
        // A changed line is replaced by one line: the rows below stay where they were.
        for (int row = kEvery / 2 - 1; row < kLines; row += kEvery, ++merges) {
            rig.MergeAt(row);
            rig.PaintFrame(dc);
        }
    }
    state.counters["merges"] = merges;
}

// Lines, and every how many lines one is changed (1 % and 10 %).
void Pairs(benchmark::internal::Benchmark* bench)
{
    for (const int every : {100, 10})
        for (const int lines : {10000, 1000000})
            bench->Args({lines, every});
    bench->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_MergeShownInMemory)->Apply(Pairs);
BENCHMARK(BM_UndoShownInMemory)->Apply(Pairs);
BENCHMARK(BM_MergeShownLarge)->Apply(Pairs);
BENCHMARK(BM_UndoShownLarge)->Apply(Pairs);
BENCHMARK(BM_MergeShownThreeWayLarge)->Apply(Pairs);
BENCHMARK(BM_UndoShownThreeWayLarge)->Apply(Pairs);
BENCHMARK(BM_MergeEveryBlockLarge)->Iterations(1)->Unit(benchmark::kSecond);
