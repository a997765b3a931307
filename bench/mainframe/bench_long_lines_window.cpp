// What the window's thread does with long lines, in the real main window of this
// process: the long-line pairs of bench_long_lines_open opened, then Next Difference
// Characters run once for each changed byte, each time until the panes have painted
// what it scrolled them to. The longest of those steps is the longest the window
// stays frozen ("longest_step_s", goal at most 0.5). Needs a display: run under
// xvfb-run -a.
#include "LongLineFiles.h"
#include "mainframe/MainFrameFixture.h"
#include "mainframe/zdxSessionPage.h"
#include "support/ToolkitReady.h"

#include <benchmark/benchmark.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace {

constexpr int kNextDifferenceCharacters = 30020;

// The main window of the tests, outside a test.
class WindowRig : public MainFrame
{
public:
    WindowRig()
    {
        SetUp();
        frame->Show();
    }
    ~WindowRig() override { TearDown(); }
    void TestBody() override {}

    zdxSessionPage* Open(const std::string& first, const std::string& second)
    {
        zdSessionDetails details;
        details.SetSidePath(1, wxString::FromUTF8(first));
        details.SetSidePath(2, wxString::FromUTF8(second));
        zdxSessionPage* page = frame->NewSession(details);
        if (!page)
            return nullptr;
        page->StartComparison();
        return PumpUntil([&] { return !page->IsCompareRunning(); }, 600) ? page : nullptr;
    }
    bool AnyPrompt() const { return !prompts.boxes.empty(); }
    // One command on the window's thread and the paint of what it changed: seconds.
    double Step(zdxSessionPage& page, int command)
    {
        const auto start = std::chrono::steady_clock::now();
        Command(command);
        PumpUntil([&] { return !page.IsCompareRunning(); }, 600);
        frame->Update();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

void BM_LongLinesNextDifferenceCharacters(benchmark::State& state)
{
    if (!std::getenv("DISPLAY") ||
        !ToolkitReady("zd_bench_mainframe", [] { wxInitAllImageHandlers(); })) {
        state.SkipWithError("needs a display: run under xvfb-run -a");
        return;
    }
    const LongLineFiles& files = LongLineFilesOf(static_cast<int>(state.range(0)));
    state.SetLabel(LongLineCase(static_cast<int>(state.range(0))).name);
    double longest = 0, total = 0;
    for (auto _ : state) {
        WindowRig rig;
        zdxSessionPage* page = rig.Open(files.first, files.second);
        if (!page) {
            state.SkipWithError("the comparison did not finish");
            break;
        }
        for (std::size_t step = 0; step < files.changed.size(); ++step) {
            const double seconds = rig.Step(*page, kNextDifferenceCharacters);
            longest = std::max(longest, seconds);
            total += seconds;
        }
        if (rig.AnyPrompt()) {
            state.SkipWithError("the command met a prompt");
            break;
        }
        state.SetIterationTime(longest);
    }
    state.counters["longest_step_s"] = longest;
    state.counters["steps_s"] = total;
}

BENCHMARK(BM_LongLinesNextDifferenceCharacters)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
