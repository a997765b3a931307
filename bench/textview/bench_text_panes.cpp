// Painting a window of rows of the text panes and scrolling them by a page, over real
// 2-way and 3-way comparisons of 10,000 to 1,000,000 lines of 200 characters, with
// the painted rows inside changed lines so their differing characters are drawn.
// The cost of a frame must not grow with the file's length. Needs a display (run
// under xvfb-run); without one the benchmarks are skipped.
#include "support/ToolkitReady.h"
#include "textview/TextViewFixture.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace {

constexpr int kRows = 60;
constexpr int kWidth = 1650; // a pane wide enough for the 200 characters

// Line i of file f: 200 characters; every 100th line differs between the files, and
// so does the block of rows the benchmarks paint around the middle. Numbers have seven
// digits and a changed line differs in the same five columns, so every file length
// paints the same rows but for their numbers.
std::string FileText(int lines, int file)
{
    std::string text;
    text.reserve(static_cast<size_t>(lines) * 201);
    const int block = lines / 2;
    for (int i = 0; i < lines; ++i) {
        const std::string number = std::to_string(i);
        std::string line = "line " + std::string(7 - number.size(), '0') + number + "\t";
        while (line.size() < 200)
            line += "word ";
        line.resize(200);
        if (i % 100 == 0 || (i >= block && i < block + 3 * kRows))
            for (size_t column = 20; column < line.size(); column += 40)
                line[column] = static_cast<char>('A' + file);
        text += line + "\n";
    }
    return text;
}

class PaintRig : public TextViewFixture
{
public:
    PaintRig(int lines, bool threeWay)
    {
        commandLimit = std::chrono::minutes(20);
        SetUpTestSuite();
        const std::string a = FileText(lines, 0);
        const std::string b = FileText(lines, 1);
        const std::string c = threeWay ? FileText(lines, 2) : std::string();
        Show(a.c_str(), b.c_str(), threeWay ? c.c_str() : nullptr);
        panes = threeWay ? 3 : 2;
        for (int pane = 1; pane <= panes; ++pane)
            PaneView(pane).ScrollToRow(lines / 2);
        height = kRows * PaneView(1).RowHeight();
    }
    ~PaintRig() override
    {
        TearDown();
        TearDownTestSuite();
    }
    void TestBody() override {}

    // One frame: every pane paints its rows.
    void PaintFrame(wxMemoryDC& dc)
    {
        for (int pane = 1; pane <= panes; ++pane)
            PaneView(pane).PaintRows(dc, wxSize(kWidth, height));
    }
    // Page down in pane 1 (the others follow), back to the top at the end.
    void PageDown()
    {
        CListCtrlText3Ex& one = PaneView(1);
        const int before = one.GetTopRow();
        PostScroll(one, wxEVT_SCROLLWIN_PAGEDOWN);
        if (one.GetTopRow() == before)
            PostScroll(one, wxEVT_SCROLLWIN_TOP);
    }

    int panes = 2;
    int height = 0;
};

// One comparison at a time: the previous one goes before the next is built.
PaintRig& Rig(int lines, bool threeWay)
{
    static std::unique_ptr<PaintRig> rig;
    static std::pair<int, bool> key{0, false};
    if (!rig || key != std::make_pair(lines, threeWay)) {
        rig.reset();
        rig = std::make_unique<PaintRig>(lines, threeWay);
        key = {lines, threeWay};
    }
    return *rig;
}

// Runs frame once per iteration over the benchmark's comparison, painting into a
// bitmap of the window's size; skipped without a display.
template <typename Frame> void RunFrames(benchmark::State& state, bool threeWay, Frame frame)
{
    if (!ToolkitReady()) {
        state.SkipWithError("no display");
        return;
    }
    PaintRig& rig = Rig(static_cast<int>(state.range(0)), threeWay);
    wxBitmap bitmap(kWidth, rig.height);
    wxMemoryDC dc(bitmap);
    for (auto _ : state)
        frame(rig, dc);
    state.counters["rows"] = kRows * rig.panes;
}

void PaintWindow(benchmark::State& state, bool threeWay)
{
    RunFrames(state, threeWay, [](PaintRig& rig, wxMemoryDC& dc) { rig.PaintFrame(dc); });
}

void BM_PaintWindow2Way(benchmark::State& state)
{
    PaintWindow(state, false);
}
void BM_PaintWindow3Way(benchmark::State& state)
{
    PaintWindow(state, true);
}

void PageScroll(benchmark::State& state, bool threeWay)
{
    RunFrames(state, threeWay, [](PaintRig& rig, wxMemoryDC& dc) {
        rig.PageDown();
        rig.PaintFrame(dc);
    });
}

void BM_PageScroll2Way(benchmark::State& state)
{
    PageScroll(state, false);
}
void BM_PageScroll3Way(benchmark::State& state)
{
    PageScroll(state, true);
}

} // namespace

BENCHMARK(BM_PaintWindow2Way)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageScroll2Way)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintWindow3Way)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageScroll3Way)->Arg(1000000)->Unit(benchmark::kMillisecond);
