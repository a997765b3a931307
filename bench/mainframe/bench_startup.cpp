// Start-up of the whole program: from starting the process to its main window shown
// and idle, with default settings, with twenty sessions in the saved-session list (and
// five hundred: twenty groups of twenty and a hundred alone), and
// with ten of them also open at the last exit (reopened and compared at start), and the
// idle program's peak memory. Needs a
// display: run under xvfb-run -a.
#include "Config/SettingsSandbox.h"
#include "ProgramRuns.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// The sessions' files exist, so reopening them asks nothing.
void WriteSessionFiles(const std::string& folder)
{
    for (const char* side : {"a", "b"}) {
        std::ofstream(folder + "/" + side + ".txt") << "one\ntwo\n";
        for (int i = 0; i < 10; ++i)
            std::ofstream(folder + "/" + side + std::to_string(i) + ".txt") << "one\n"
                                                                            << side << "\n";
    }
}

void SaveSessions(zdConfig& settings, const std::string& folder, int sessions, int open)
{
    WriteSessionFiles(folder);
    settings.m_openFilesList.clear();
    for (int i = 0; i < open; ++i)
        settings.m_openFilesList.Add(wxString::Format(
            "%08d-0000-0000-0000-000000000000;;3;%s/a%d.txt;%s/b%d.txt", i, folder, i, folder, i));
    const auto saved = [&](int i) {
        return wxString::Format("%08d-1111-0000-0000-000000000000;Saved %d;3;%s/a.txt;%s/b.txt", i,
                                i, folder, folder);
    };
    // Up to twenty top-level sessions; past them, groups of twenty and the rest top-level.
    const int topLevel = sessions <= 20 ? sessions : sessions / 5;
    for (int i = 0; i < topLevel; ++i)
        settings.m_sessionProperty.Add(saved(i));
    for (int group = 0; topLevel + group * 20 < sessions; ++group) {
        wxString element = wxString::Format("Group %d", group);
        for (int i = 0; i < 20; ++i)
            element += "^" + saved(topLevel + group * 20 + i);
        settings.m_sessionProperty.Add(element);
    }
    settings.Flush();
}

void BM_StartupToIdle(benchmark::State& state)
{
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run under xvfb-run -a");
        return;
    }
    SettingsSandbox sandbox;
    if (!StartOnceForUserFiles()) {
        state.SkipWithError("the program did not start");
        return;
    }
    if (state.range(0) > 0) {
        zdConfig::Cleanup();
        zdConfig::SetupPaths(wxString(), wxString());
        SaveSessions(sandbox.Settings(), sandbox.Root().Path(), static_cast<int>(state.range(0)),
                     static_cast<int>(state.range(1)));
    }
    double peak = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ProgramChild program({});
        if (!program.WaitReady()) {
            state.SkipWithError("the program did not become idle");
            break;
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        peak = std::max(peak, PeakMemoryMiB(program.Pid()));
        program.Terminate();
        if (program.Wait() != 0) {
            state.SkipWithError("the program did not end cleanly");
            break;
        }
    }
    state.counters["peak_MiB"] = peak;
}

BENCHMARK(BM_StartupToIdle)
    ->ArgNames({"saved_sessions", "open_sessions"})
    ->Args({0, 0})
    ->Args({20, 0})
    ->Args({20, 10})
    ->Args({500, 0})
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->Unit(benchmark::kMillisecond);

} // namespace
