// From a finished comparison of two files of a million lines, one in a hundred
// changed: each report layout written to a file, beside GNU diff writing its own
// layouts of the same files to a file in the same run (diff -y -W 130 for side by side,
// one pane and the classic list, diff -u for differences in context; diff compares as
// well, so the bound is loose). The counter rss_growth_kib is the resident memory the
// writing added, which must not grow with the files.
#include "../diff/EditedPair.h"
#include "Config/SettingsSandbox.h"
#include "comparewindow/model/HeadlessTextSession.h"
#include "comparewindow/model/SessionSettingsDefaults.h"
#include "comparewindow/model/TextReportSession.h"
#include "reports/ReportSettings.h"
#include "reports/ReportWriter.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>
#include <wx/init.h>

#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr long kLines = 1000000;
constexpr double kChangedRate = 0.01;

long ResidentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// The comparison, made once: settings of a sandbox, the files, the headless session.
struct Compared
{
    wxInitializer toolkit;
    SettingsSandbox sandbox;
    TempDir dir;
    std::string a = dir.File("first.txt");
    std::string b = dir.File("second.txt");
    std::unique_ptr<HeadlessTextSession> session;

    Compared()
    {
        {
            std::ofstream first(a), second(b);
            std::mt19937_64 rng(20261219);
            WriteEditedPair(first, second, kLines, kChangedRate, rng,
                            [](std::mt19937_64& r, long id, const char* tag) {
                                return std::string(tag) + "\tvalue_" + std::to_string(id) +
                                       " = compute(" + std::to_string(r() % 100000) + ");\n";
                            });
        }
        stSessionSettings settings;
        ReadSessionDefaults(*zdConfig::Instance(), settings);
        settings.panes[0].path = wxString::FromUTF8(a);
        settings.panes[1].path = wxString::FromUTF8(b);
        session = std::make_unique<HeadlessTextSession>(settings, wxString::FromUTF8(dir.Path()));
        session->Compare(nullptr);
    }
};

Compared& Files()
{
    static Compared compared;
    return compared;
}

void WriteReport(benchmark::State& state, int format)
{
    Compared& files = Files();
    stReportSettings settings = ReportSettingsFromConfig();
    settings.format = format;
    stReportRequest request;
    request.path = wxString::FromUTF8(files.dir.File("report.txt"));
    const TextReportSession report(*files.session, TextReportSession::Options());
    long growth = 0;
    for (auto _ : state) {
        const long before = ResidentKiB();
        const stReportOutcome outcome = SaveResToFile(report, request, settings);
        growth = std::max(growth, ResidentKiB() - before);
        if (outcome.result != stReportOutcome::kWritten)
            state.SkipWithError("the report was not written");
    }
    state.counters["rss_growth_kib"] = static_cast<double>(growth);
}

// GNU diff with its output in a file, started from an argument vector.
void GnuDiff(benchmark::State& state, std::vector<std::string> options)
{
    Compared& files = Files();
    const std::string out = files.dir.File("diff.txt");
    std::vector<std::string> args = {"diff"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(files.a);
    args.push_back(files.b);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = 0;
        const int spawned =
            posix_spawn(&pid, "/usr/bin/diff", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        if (spawned != 0 || ::waitpid(pid, &status, 0) != pid)
            state.SkipWithError("diff did not run");
    }
}

void BM_SideBySide(benchmark::State& state)
{
    WriteReport(state, 0);
}
void BM_DifferencesInContext(benchmark::State& state)
{
    WriteReport(state, 1);
}
void BM_OnePane(benchmark::State& state)
{
    WriteReport(state, 2);
}
void BM_ClassicList(benchmark::State& state)
{
    WriteReport(state, 3);
}
void BM_GnuDiffSideBySide(benchmark::State& state)
{
    GnuDiff(state, {"-y", "-W", "130"});
}
void BM_GnuDiffUnified(benchmark::State& state)
{
    GnuDiff(state, {"-u"});
}

} // namespace

BENCHMARK(BM_SideBySide)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_DifferencesInContext)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_OnePane)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ClassicList)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_GnuDiffSideBySide)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_GnuDiffUnified)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
