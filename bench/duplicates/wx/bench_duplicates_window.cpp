// The Find Duplicates window's content search of the benchmark tree (BenchTree.h) under
// Xvfb, from the click on Start to the groups shown and the window idle again, against
// the display-free scan with the criteria the window reads, in the same run.
#include "Config/NativePath.h"
#include "Config/SettingsSandbox.h"
#include "duplicates/BenchTree.h"
#include "duplicates/wx/zdxFindDuplicatesDlg.h"
#include "support/ToolkitReady.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <chrono>
#include <set>
#include <sys/stat.h>
#include <thread>

namespace {

using Dlg = zdxFindDuplicatesDlg;
using Clock = std::chrono::steady_clock;

bool Ready()
{
    return ToolkitReady("zd_bench_duplicates_window", [] { wxInitAllImageHandlers(); });
}

// A window with the tree typed in as its one search folder and Content alone ticked.
Dlg* SearchWindow(const std::string& privateFolder)
{
    Dlg* window = new Dlg(nullptr, nullptr, {}, privateFolder);
    window->SetProgramStarter([](const std::vector<std::string>&) { return false; });
    window->Show();
    auto* folder = dynamic_cast<wxTextCtrl*>(window->FindWindow(Dlg::ID_SEARCH_FOLDER));
    folder->SetValue(wxString(BenchTree().Path().c_str(), *wxConvFileName));
    wxCommandEvent enter(wxEVT_TEXT_ENTER, Dlg::ID_SEARCH_FOLDER);
    enter.SetEventObject(folder);
    folder->GetEventHandler()->ProcessEvent(enter);
    auto* criteria = dynamic_cast<wxListCtrl*>(window->FindWindow(Dlg::ID_CRITERIA));
    for (long row : {Dlg::kName, Dlg::kSize, Dlg::kDates})
        window->SetChecked(criteria, row, false);
    window->SetChecked(criteria, Dlg::kContent, true);
    wxTheApp->ProcessIdle();
    return window;
}

// Start clicked, then the toolkit's loop run until the search has ended, every report
// is shown and nothing is left to do; answers the groups listed.
long SearchToShown(Dlg* window)
{
    auto* start = dynamic_cast<wxButton*>(window->FindWindow(Dlg::ID_START));
    wxCommandEvent click(wxEVT_BUTTON, Dlg::ID_START);
    click.SetEventObject(start);
    start->GetEventHandler()->ProcessEvent(click);
    const auto end = Clock::now() + std::chrono::minutes(10);
    while (window->Searching() || wxTheApp->HasPendingEvents()) {
        if (Clock::now() > end)
            return -1;
        if (wxTheApp->HasPendingEvents())
            wxTheApp->ProcessPendingEvents();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    window->Update();
    wxTheApp->ProcessIdle();
    return dynamic_cast<wxListCtrl*>(window->FindWindow(Dlg::ID_GROUPS))->GetItemCount();
}

// The scan alone, with the window's default ignore options, as the window's search reads
// them; answers its wall time in seconds and the groups it found.
double DisplayFreeScan(size_t& groups)
{
    struct Count : DuplicateScanListener
    {
        void OnSetRange(int) override {}
        void OnIncreaseProgress() override {}
        void OnGroupsFound(std::vector<DuplicateGroup> found) override { groups += found.size(); }
        void OnSearchFinished(DuplicateScanSummary) override {}
        size_t groups = 0;
    } count;
    zdxDuplicateCriteria criteria;
    criteria.m_fileContentChecked = 1;
    criteria.m_ignoreZeroBytes = 1;
    criteria.m_ignoreHiddenFiles = 1;
    criteria.m_searchFolders = {FromNativeBytes(BenchTree().Path())};
    const auto begin = Clock::now();
    zdxFDScanThread scan(criteria, count, [](const wxDateTime& time) {
        return time.IsValid() ? time.Format() : wxString();
    });
    scan.ScanFolders();
    groups = count.groups;
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

void BM_WindowSearchToShown(benchmark::State& state)
{
    if (!Ready()) {
        state.SkipWithError("no display");
        return;
    }
    SettingsSandbox sandbox;
    TempDir privateFolder;
    BenchTree();
    Dlg* window = SearchWindow(privateFolder.Path());
    long shown = 0;
    size_t scanGroups = 0;
    double windowSeconds = 0, scanSeconds = 0;
    // Each window search is paired with a scan alone just before it, so the load of the
    // machine weighs on both alike.
    for (auto _ : state) {
        state.PauseTiming();
        scanSeconds += DisplayFreeScan(scanGroups);
        state.ResumeTiming();
        const auto begin = Clock::now();
        shown = SearchToShown(window);
        windowSeconds += std::chrono::duration<double>(Clock::now() - begin).count();
        if (shown < 0)
            state.SkipWithError("the search did not end");
    }
    window->Close(true);
    wxTheApp->ProcessIdle();
    state.counters["groups_shown"] = static_cast<double>(shown);
    state.counters["scan_groups"] = static_cast<double>(scanGroups);
    state.counters["scan_ms"] = scanSeconds * 1000 / static_cast<double>(state.iterations());
    state.counters["ratio_to_scan"] = windowSeconds / scanSeconds;
}
BENCHMARK(BM_WindowSearchToShown)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
