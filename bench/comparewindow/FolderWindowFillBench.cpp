// A folder session's fill of its two panes: trees of 10,000 and 100,000 files in
// folders of 20 (1 % of the second side's files one byte longer), compared once by
// size and time with every folder open; then timed: filling both panes with every row
// (the show filter set again), and sorting by size with the refill that follows.
// Beside them, once per size, the engine's own run on the same trees (the comparison
// from Go to the shown rows). And a page scroll of the left pane with the repaint of
// its rows, each page showing rows not painted before; the rows' keeping of their
// texts when a run starts; and Collapse All and Expand All of 100,000 files. Needs a display: run
// under xvfb-run -a.
#include "comparewindow/zdMDIChildFrame.h"
#include "comparewindow/zdxCompareWindowOwner.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "folderview/CZDTreeCtrlEx.h"
#include "folderview/model/FolderColumnList.h"
#include "support/ThemedToolkitReady.h"
#include "treelist/orvTreeListMainWindow.h"

#include <benchmark/benchmark.h>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/notebook.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

class Owner : public wxFrame, public zdxCompareWindowOwner
{
public:
    Owner() : wxFrame(nullptr, wxID_ANY, "fill", wxDefaultPosition, wxSize(1000, 700))
    {
        notebook = new wxNotebook(this, wxID_ANY);
    }
    void SetStatusText(int, const wxString&) override {}
    void SetSessionCaption(wxWindow*, const wxString&) override {}
    void WriteToOutput(const wxString&) override {}
    PathHistories* Histories() override { return nullptr; }
    wxNotebook* notebook;
};

// Two trees in a private folder, removed at the end.
struct Trees
{
    std::string root;
    explicit Trees(int files)
    {
        char name[] = "/tmp/zd-fill-XXXXXX";
        root = ::mkdtemp(name);
        const timespec times[2] = {{1600000000, 0}, {1600000000, 0}};
        for (const char* side : {"/A", "/B"}) {
            const std::string base = root + side;
            ::mkdir(base.c_str(), 0755);
            for (int i = 0; i < files; ++i) {
                const std::string folder = base + "/d" + std::to_string(i / 20);
                if (i % 20 == 0)
                    ::mkdir(folder.c_str(), 0755);
                const std::string path = folder + "/f" + std::to_string(i) + ".c";
                std::ofstream(path) << std::string(100 + i % 900, 'x')
                                    << (side[1] == 'B' && i % 100 == 0 ? "+" : "");
                ::utimensat(AT_FDCWD, path.c_str(), times, 0);
            }
        }
    }
    ~Trees()
    {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
};

void Pump(const std::function<bool()>& done)
{
    while (!done()) {
        wxYield();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    wxYield();
}

// One session per size, compared once and kept for the timed steps.
struct Session
{
    std::unique_ptr<Trees> trees;
    Owner* owner = nullptr;
    zdMDIChildFrame* window = nullptr;
    double engineSeconds = 0;
    size_t rows = 0;

    explicit Session(int files) : trees(std::make_unique<Trees>(files))
    {
        owner = new Owner;
        owner->Show();
        const wxString paths[3] = {trees->root + "/A", trees->root + "/B", ""};
        window = new zdMDIChildFrame(owner->notebook, owner, 1, paths);
        owner->notebook->AddPage(window, "fill", true);
        window->Settings().folderCompareMethod = 0;
        window->FolderOptions().SetRecursy(1, -1);
        zdxFolderCompareWindow& folders = *window->FolderSession();
        const auto start = std::chrono::steady_clock::now();
        folders.Go();
        Pump([&] { return !folders.IsComparing() && !folders.ShownRecords(1).empty(); });
        engineSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        folders.ExpandAllRows();
        Pump([&] { return !folders.IsComparing(); });
        rows = folders.ShownRecords(1).size();
    }
};

Session& SessionOf(int files)
{
    static std::map<int, std::unique_ptr<Session>> sessions;
    std::unique_ptr<Session>& session = sessions[files];
    if (!session)
        session = std::make_unique<Session>(files);
    return *session;
}

void Report(benchmark::State& state, const Session& session)
{
    state.counters["rows"] = static_cast<double>(session.rows);
    state.counters["engine_run_ms"] = session.engineSeconds * 1000;
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * session.rows));
}

void FillBothPanes(benchmark::State& state)
{
    if (!ThemedToolkitReady("zd_bench_comparewindow")) {
        state.SkipWithError("no display");
        return;
    }
    Session& session = SessionOf(static_cast<int>(state.range(0)));
    zdxFolderCompareWindow& folders = *session.window->FolderSession();
    for (auto _ : state)
        folders.SetShowFilter(0);
    Report(state, session);
}
BENCHMARK(FillBothPanes)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

void SortBySizeAndRefill(benchmark::State& state)
{
    if (!ThemedToolkitReady("zd_bench_comparewindow")) {
        state.SkipWithError("no display");
        return;
    }
    Session& session = SessionOf(static_cast<int>(state.range(0)));
    zdxFolderCompareWindow& folders = *session.window->FolderSession();
    for (auto _ : state)
        folders.OnHeaderClick(1, ZD_COL_SIZE);
    Report(state, session);
}
BENCHMARK(SortBySizeAndRefill)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// What a new run costs before it starts: the shown rows keep their texts (the run frees
// their records); the refill after it is timed with it.
void KeepRowsForARunAndRefill(benchmark::State& state)
{
    if (!ThemedToolkitReady("zd_bench_comparewindow")) {
        state.SkipWithError("no display");
        return;
    }
    Session& session = SessionOf(static_cast<int>(state.range(0)));
    zdxFolderCompareWindow& folders = *session.window->FolderSession();
    for (auto _ : state) {
        folders.RunStarting(nullptr);
        folders.SetShowFilter(0);
    }
    Report(state, session);
}
BENCHMARK(KeepRowsForARunAndRefill)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Collapse All and Expand All of the whole tree, each timed alone: the other one, which
// sets the rows up for it, runs with the clock stopped.
void CollapseOrExpandAll(benchmark::State& state, void (zdxFolderCompareWindow::*timed)(),
                         void (zdxFolderCompareWindow::*before)())
{
    if (!ThemedToolkitReady("zd_bench_comparewindow")) {
        state.SkipWithError("no display");
        return;
    }
    Session& session = SessionOf(static_cast<int>(state.range(0)));
    zdxFolderCompareWindow& folders = *session.window->FolderSession();
    for (auto _ : state) {
        state.PauseTiming();
        (folders.*before)();
        state.ResumeTiming();
        (folders.*timed)();
    }
    Report(state, session);
}
void CollapseAll(benchmark::State& state)
{
    CollapseOrExpandAll(state, &zdxFolderCompareWindow::CollapseAllRows,
                        &zdxFolderCompareWindow::ExpandAllRows);
}
void ExpandAll(benchmark::State& state)
{
    CollapseOrExpandAll(state, &zdxFolderCompareWindow::ExpandAllRows,
                        &zdxFolderCompareWindow::CollapseAllRows);
}
BENCHMARK(CollapseAll)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ExpandAll)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The rows window of a view, which paints its rows.
struct RowsOf : orvTreeListCtrl
{
    static orvTreeListMainWindow& Of(orvTreeListCtrl& tree)
    {
        return *(tree.*(&RowsOf::m_mainWin));
    }
};

void PageScrollRepaint(benchmark::State& state)
{
    if (!ThemedToolkitReady("zd_bench_comparewindow")) {
        state.SkipWithError("no display");
        return;
    }
    Session& session = SessionOf(static_cast<int>(state.range(0)));
    CZDTreeCtrlEx& view = *session.window->FolderSession()->View(1);
    wxBitmap bitmap(1200, 800);
    wxMemoryDC dc(bitmap);
    view.SetVerticalScrollPosition(0);
    for (auto _ : state) {
        const int before = view.ZDx_GetVScroolPos();
        view.KeyScroll(WXK_PAGEDOWN);
        if (view.ZDx_GetVScroolPos() == before)
            view.SetVerticalScrollPosition(0);
        RowsOf::Of(view).DrawVisibleRows(dc);
    }
    Report(state, session);
}
BENCHMARK(PageScrollRepaint)->Arg(100000)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
