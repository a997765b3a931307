// The tree-list control over trees of 1,000 and 100,000 rows of 7 columns, flat (one
// folder) and deep (10 nested folders), each with a folder of 1,000 children in the
// middle: painting a 1200 x 800 frame at the top and in the middle, a page scroll, a
// thumb jump, a hit test, collapsing and expanding the folder of 1,000, and inserting
// (then removing) a row in the middle. A figure of the 100,000-row tree should stay
// within 1.5 times the 1,000-row one, and a frame under 16 ms. Appending rows must be
// linear, and the rows must cost under 200 bytes each beyond their texts.
//
// Needs a display (run under xvfb-run); without one the window benchmarks are skipped.
#include "support/ThemedToolkitReady.h"
#include "treelist/model/TreeListModel.h"
#include "treelist/orvTreeListCtrl.h"
#include "treelist/orvTreeListMainWindow.h"

#include "ORVThemes/ThemableControl.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kColumns = 7;
constexpr int kFolderChildren = 1000;
constexpr int kLevels = 10;
const wxSize kFrame(1200, 800);

bool DisplayReady()
{
    return ThemedToolkitReady("zd_bench_treelist");
}

// The six texts after a row's name, as a folder view fills them.
std::array<wxString, kColumns - 1> Cells(int i)
{
    return {wxString::Format("%d,%03d", i / 1000, i % 1000),
            "2024-05-06 12:34:56",
            wxString::Format("%08X", i * 2654435761u),
            "Copy to right",
            "Text file",
            "Different"};
}

class BenchTree : public orvTreeListCtrl
{
public:
    using orvTreeListCtrl::orvTreeListCtrl;
    orvTreeListMainWindow& RowsWindow() const { return *m_mainWin; }
};

// One tree in a shown frame; the rows window's client is at least 1200 x 800.
class Rig
{
public:
    Rig(int rows, bool deep)
    {
        frame_ = new wxFrame(nullptr, wxID_ANY, "tree list", wxPoint(0, 0), wxSize(1300, 950));
        tree_ = new BenchTree(4, frame_, wxID_ANY, wxPoint(0, 0), wxSize(1230, 860),
                              wxTR_HIDE_ROOT | wxTR_MULTIPLE | wxTR_FULL_ROW_HIGHLIGHT |
                                  wxTR_TWIST_BUTTONS | wxTR_ROW_LINES);
        for (int c = 0; c < kColumns; ++c)
            tree_->AddColumn(wxString::Format("Column %d", c), 170);
        const wxTreeItemId root = tree_->AddRoot("root");
        int made = 0;
        wxTreeItemId parent = root;
        const int levels = deep ? kLevels : 1;
        for (int level = 0; level < levels; ++level) {
            const wxTreeItemId folder = Append(parent, "folder", made);
            const int files = rows / levels - 1;
            for (int i = 0; i < files; ++i) {
                const bool middle = i == files / 2 && level == levels / 2;
                if (middle)
                    big_ = FolderOfChildren(folder, made);
                const wxTreeItemId file = Append(folder, "file", made);
                if (middle)
                    middle_ = file;
            }
            parent = folder;
        }
        tree_->ExpandAll(root);
        frame_->Show();
        orvThemes::ThemableControl::ApplyThemes();
        Settle();
        shown_ = made;
    }
    ~Rig() { frame_->Destroy(), Settle(); }

    static void Settle()
    {
        for (int i = 0; i < 4; ++i) {
            wxTheApp->ProcessPendingEvents();
            wxTheApp->ProcessIdle();
            wxYield();
        }
    }
    void Idle()
    {
        wxIdleEvent idle;
        tree_->RowsWindow().GetEventHandler()->ProcessEvent(idle);
    }
    void Paint(wxDC& dc) { tree_->RowsWindow().DrawVisibleRows(dc); }
    void ToTop() { tree_->SetVerticalScrollPosition(0); }
    void ToMiddle() { tree_->SetVerticalScrollPosition(shown_ / 2); }
    void Thumb(int position)
    {
        wxScrollWinEvent event(wxEVT_SCROLLWIN_THUMBTRACK, position, wxVERTICAL);
        event.SetEventObject(&tree_->RowsWindow());
        tree_->RowsWindow().GetEventHandler()->ProcessEvent(event);
    }
    int Shown() const { return shown_; }
    BenchTree& Tree() { return *tree_; }
    const wxTreeItemId& Big() const { return big_; }
    const wxTreeItemId& Middle() const { return middle_; }

private:
    wxTreeItemId Append(const wxTreeItemId& parent, const char* kind, int& made)
    {
        const wxTreeItemId row =
            tree_->AppendItem(parent, wxString::Format("%s%06d.txt", kind, made), 1);
        const auto cells = Cells(made++);
        for (int c = 1; c < kColumns; ++c)
            tree_->SetItemText(row, c, cells[static_cast<size_t>(c - 1)]);
        return row;
    }
    wxTreeItemId FolderOfChildren(const wxTreeItemId& parent, int& made)
    {
        const wxTreeItemId folder = Append(parent, "big", made);
        for (int i = 0; i < kFolderChildren; ++i)
            Append(folder, "child", made);
        return folder;
    }

    wxFrame* frame_ = nullptr;
    BenchTree* tree_ = nullptr;
    wxTreeItemId big_;
    wxTreeItemId middle_;
    int shown_ = 0;
};

// One tree at a time: the previous one goes before the next is built.
Rig& RigFor(int rows, bool deep)
{
    static std::unique_ptr<Rig> rig;
    static std::pair<int, bool> key{0, false};
    if (!rig || key != std::make_pair(rows, deep)) {
        rig.reset();
        rig = std::make_unique<Rig>(rows, deep);
        key = {rows, deep};
    }
    return *rig;
}

template <typename Step> void Run(benchmark::State& state, Step step)
{
    if (!DisplayReady()) {
        state.SkipWithError("no display");
        return;
    }
    Rig& rig = RigFor(static_cast<int>(state.range(0)), state.range(1) != 0);
    wxBitmap bitmap(kFrame);
    wxMemoryDC dc(bitmap);
    for (auto _ : state)
        step(rig, dc);
    state.counters["shown_rows"] = rig.Shown();
}

void BM_PaintTop(benchmark::State& state)
{
    Run(state, [](Rig& rig, wxMemoryDC& dc) {
        rig.ToTop();
        rig.Paint(dc);
    });
}

void BM_PaintMiddle(benchmark::State& state)
{
    Run(state, [](Rig& rig, wxMemoryDC& dc) {
        rig.ToMiddle();
        rig.Paint(dc);
    });
}

void BM_PageScroll(benchmark::State& state)
{
    Run(state, [](Rig& rig, wxMemoryDC& dc) {
        const int before = rig.Tree().ZDx_GetVScroolPos();
        rig.Tree().KeyScroll(WXK_PAGEDOWN);
        if (rig.Tree().ZDx_GetVScroolPos() == before)
            rig.ToTop();
        rig.Paint(dc);
    });
}

void BM_ThumbJump(benchmark::State& state)
{
    bool middle = false;
    Run(state, [&middle](Rig& rig, wxMemoryDC& dc) {
        middle = !middle;
        rig.Thumb(middle ? rig.Shown() / 2 : 0);
        rig.Paint(dc);
    });
}

void BM_HitTest(benchmark::State& state)
{
    Run(state, [](Rig& rig, wxMemoryDC&) {
        int flags = 0, column = 0;
        benchmark::DoNotOptimize(rig.Tree().HitTest(wxPoint(600, 400), flags, column));
    });
}

void BM_CollapseExpand1000(benchmark::State& state)
{
    Run(state, [](Rig& rig, wxMemoryDC&) {
        rig.Tree().Collapse(rig.Big());
        rig.Idle();
        rig.Tree().Expand(rig.Big());
        rig.Idle();
    });
}

void BM_InsertMiddle(benchmark::State& state)
{
    Run(state, [](Rig& rig, wxMemoryDC&) {
        const wxTreeItemId parent = rig.Tree().GetItemParent(rig.Middle());
        const wxTreeItemId added = rig.Tree().InsertItem(parent, rig.Middle(), "added.txt", 1);
        rig.Idle();
        rig.Tree().Delete(added);
        rig.Idle();
    });
}

// Seconds to append rows with 7 texts each to a fresh control.
double AppendRows(int rows, const std::vector<std::array<wxString, kColumns>>& texts)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "append");
    auto* tree = new orvTreeListCtrl(4, frame, wxID_ANY, wxPoint(0, 0), wxSize(800, 600),
                                     wxTR_HIDE_ROOT | wxTR_MULTIPLE);
    for (int c = 0; c < kColumns; ++c)
        tree->AddColumn(wxString::Format("Column %d", c), 100);
    const wxTreeItemId root = tree->AddRoot("root");
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rows; ++i) {
        const std::array<wxString, kColumns>& cells = texts[static_cast<size_t>(i)];
        const wxTreeItemId row = tree->AppendItem(root, cells[0], 1);
        for (int c = 1; c < kColumns; ++c)
            tree->SetItemText(row, c, cells[static_cast<size_t>(c)]);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    frame->Destroy();
    Rig::Settle();
    return seconds;
}

// Appending rows to a control, timed alone; the first build of the size warms the
// allocator, so the figure is the control's work rather than the system's first
// touch of fresh pages.
void BM_Append(benchmark::State& state)
{
    if (!DisplayReady()) {
        state.SkipWithError("no display");
        return;
    }
    const int rows = static_cast<int>(state.range(0));
    std::vector<std::array<wxString, kColumns>> texts(static_cast<size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        texts[static_cast<size_t>(i)][0] = wxString::Format("file%06d.txt", i);
        const auto cells = Cells(i);
        std::copy(cells.begin(), cells.end(), texts[static_cast<size_t>(i)].begin() + 1);
    }
    AppendRows(rows, texts);
    for (auto _ : state)
        state.SetIterationTime(AppendRows(rows, texts));
    state.counters["rows"] = rows;
}

// --- the rows' own memory, without the toolkit ---

long PeakKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

void ResetPeak()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

class QuietListener : public TreeListListener
{
public:
    bool Send(TreeListEvent&) override { return false; }
    wxString GetVirtualText(wxClientData*, int) override { return wxString(); }
    int CompareItems(orvTreeListItem*, orvTreeListItem*) override { return 0; }
    const PathTextMeasurer& RowMeasurer(const orvTreeListItem*) override { return measurer_; }
    TreeListViewport GetViewport() const override { return {}; }
    void RefreshRow(const orvTreeListItem*) override {}
    void ScrollToRow(orvTreeListItem*) override {}
    void EndLiveEdit() override {}
    void ReleaseMouseCapture() override {}

private:
    struct Measurer : PathTextMeasurer
    {
        wxSize zdxGetTextExtent(const wchar_t*, int length) const override
        {
            return wxSize(7 * length, 13);
        }
    } measurer_;
};

// Peak growth of building rows' texts alone, then of the rows themselves holding the
// same texts; the difference per row is what the control adds.
void BM_RowMemory(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    double texts = 0, tree = 0;
    for (auto _ : state) {
        ResetPeak();
        long before = PeakKb();
        {
            // Held as a row holds them: one array of exactly seven texts.
            std::vector<std::vector<wxString>> cells(static_cast<size_t>(rows));
            for (int i = 0; i < rows; ++i) {
                std::vector<wxString>& row = cells[static_cast<size_t>(i)];
                row.resize(kColumns);
                row[0] = wxString::Format("file%06d.txt", i);
                const auto rest = Cells(i);
                std::copy(rest.begin(), rest.end(), row.begin() + 1);
            }
            texts = 1024.0 * static_cast<double>(PeakKb() - before);
        }
        ResetPeak();
        before = PeakKb();
        {
            TreeListColumns columns;
            for (int c = 0; c < kColumns; ++c)
                columns.Add(orvTreeListColumnInfo("column", 100));
            QuietListener listener;
            TreeListModel model(listener, columns);
            model.FontsChanged(13);
            orvTreeListItem* root = model.AddRoot("root", -1, -1, nullptr);
            for (int i = 0; i < rows; ++i) {
                orvTreeListItem* row =
                    model.AppendItem(root, wxString::Format("file%06d.txt", i), 1, -1, -1, nullptr);
                const auto cells = Cells(i);
                for (int c = 1; c < kColumns; ++c)
                    model.SetItemText(row, c, cells[static_cast<size_t>(c - 1)]);
            }
            tree = 1024.0 * static_cast<double>(PeakKb() - before);
        }
    }
    state.counters["texts_bytes_per_row"] = texts / rows;
    state.counters["control_bytes_per_row"] = (tree - texts) / rows;
}

} // namespace

// Arguments: rows, deep (0 flat, 1 ten levels).
#define ZD_TREE_SIZES                                                                              \
    ->Args({1000, 0})                                                                              \
        ->Args({100000, 0})                                                                        \
        ->Args({1000, 1})                                                                          \
        ->Args({100000, 1})                                                                        \
        ->Unit(benchmark::kMicrosecond)

BENCHMARK(BM_PaintTop) ZD_TREE_SIZES;
BENCHMARK(BM_PaintMiddle) ZD_TREE_SIZES;
BENCHMARK(BM_PageScroll) ZD_TREE_SIZES;
BENCHMARK(BM_ThumbJump) ZD_TREE_SIZES;
BENCHMARK(BM_HitTest) ZD_TREE_SIZES;
BENCHMARK(BM_CollapseExpand1000) ZD_TREE_SIZES;
BENCHMARK(BM_InsertMiddle) ZD_TREE_SIZES;
BENCHMARK(BM_Append)->Arg(10000)->Arg(100000)->UseManualTime()->Iterations(3)->Unit(
    benchmark::kMillisecond);
BENCHMARK(BM_RowMemory)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
