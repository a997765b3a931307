// Typing a character on line 900,000 of a 1,000,000-line pane compared in large mode,
// as the window does it: the edit through the large store's line calls, the
// controller's recount, and a frame of the panes painted at that line, with no new
// comparison. Needs a display (run under xvfb-run); without one it is skipped.
#include "support/ToolkitReady.h"
#include "services/zdxCompareOwnerFake.h"
#include "textcompare/CEditUndoList.h"
#include "textcompare/CPaneEditor.h"
#include "textview/TextViewFixture.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kLines = 1000000;
constexpr int kLine = 900000;
constexpr int kRows = 60;
constexpr int kWidth = 900;

// Every 100th line differs between the files.
std::string FileText(int file)
{
    std::string text;
    text.reserve(static_cast<std::size_t>(kLines) * 40);
    for (int i = 1; i <= kLines; ++i)
        text += "line " + std::to_string(i) + (i % 100 == 0 && file ? " changed" : "") +
                " of the large file\n";
    return text;
}

class EditRig : public TextViewFixture
{
public:
    EditRig()
    {
        commandLimit = std::chrono::minutes(20);
        SetUpTestSuite();
        const std::string a = FileText(0);
        const std::string b = FileText(1);
        Show(a.c_str(), b.c_str());
        editor = std::make_unique<CPaneEditor>(*modes->m_pTextWrapper, undo);
        row = modes->m_pTextWrapper->GetVirtualLineNum(0, kLine) - 1;
        for (int pane = 1; pane <= 2; ++pane)
            PaneView(pane).ScrollToRow(row);
        height = kRows * PaneView(1).RowHeight();
    }
    ~EditRig() override
    {
        TearDown();
        TearDownTestSuite();
    }
    void TestBody() override {}

    bool Large() const { return modes->m_pTextWrapper->IsLarge() != 0; }
    // A character typed at column 5 of the line and the panes painted; true when the
    // pane then shows it and no comparison started.
    bool TypeAndShow(wxMemoryDC& dc)
    {
        const zdxResult* before = modes->m_pResult12;
        stEditCaret caret;
        if (!editor->Type({0, kLine, 5, kLine, 5}, "x", caret))
            return false;
        modes->InitAll(nullptr);
        for (int pane = 1; pane <= 2; ++pane)
            PaneView(pane).PaintRows(dc, wxSize(kWidth, height));
        const char* shown = modes->m_pTextWrapper->GetLine(0, row + 1, 0);
        return shown && std::string(shown).compare(0, 6, "line x") == 0 && !host->compareRunning &&
               modes->m_pResult12 == before;
    }
    void Undo()
    {
        editor->Undo();
        modes->InitAll(nullptr);
    }

    ScopedMemoryInfo memory{1000, 8ull << 30}; // every file is compared in large mode
    CEditUndoList undo;
    std::unique_ptr<CPaneEditor> editor;
    int row = 0;
    int height = 0;
};

void BM_TypeOnLine900000OfALargeModePane(benchmark::State& state)
{
    if (!ToolkitReady()) {
        state.SkipWithError("no display");
        return;
    }
    static EditRig rig;
    if (!rig.Large()) {
        state.SkipWithError("not compared in large mode");
        return;
    }
    wxBitmap bitmap(kWidth, rig.height);
    wxMemoryDC dc(bitmap);
    for (auto _ : state) {
        if (!rig.TypeAndShow(dc)) {
            state.SkipWithError("the typed character is not shown");
            break;
        }
        state.PauseTiming();
        rig.Undo();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_TypeOnLine900000OfALargeModePane)->Unit(benchmark::kMillisecond)->Iterations(50);
