// The unattended folder report by content, `zandolin -o REPORT -r -dmf A B`, against
// diff -rq A B in the same run: two trees of 100,000 small files in 5,000 folders,
// 1 % of the files changed (half keeping their size) and 0.5 % on each side only.
// Before any time is taken the report's differing rows must be the files diff names.
// Reported: both times (medians of three, page cache warm), their ratio and the
// program's peak memory per row of the comparison. No display is used.
// ZD_BENCH_FILES lowers the file count for a quick look.
#include "../diff/ChildRun.h"
#include "Config/SettingsSandbox.h"
#include "support/ChildPeak.h"
#include "support/FolderReportListing.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <set>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>

extern char** environ;

namespace {

const int kFiles =
    std::getenv("ZD_BENCH_FILES") ? std::atoi(std::getenv("ZD_BENCH_FILES")) : 100000;

struct FolderPair
{
    TempDir dir;
    std::string a = dir.File("A");
    std::string b = dir.File("B");
    std::set<std::string> differing; // what diff must name, by path below the roots
    size_t rows = 0;                 // files and folders of both sides, each path once

    FolderPair()
    {
        std::set<std::string> folders;
        for (const std::string& side : {a, b})
            ::mkdir(side.c_str(), 0755);
        for (int i = 0; i < kFiles; ++i) {
            // Twenty files a folder, so no folder is on one side only.
            const std::string top = "d" + std::to_string(i / 20 % 50);
            const std::string folder = top + "/s" + std::to_string(i / 1000);
            const std::string path = folder + "/f" + std::to_string(i) + ".c";
            const bool onlyA = i % 200 == 37, onlyB = i % 200 == 137;
            const bool changed = i % 100 == 0;
            std::string data(100 + i % 900, 'x');
            for (const std::string& side : {a, b}) {
                if ((onlyA && side == b) || (onlyB && side == a))
                    continue;
                ::mkdir((side + "/" + top).c_str(), 0755);
                ::mkdir((side + "/" + folder).c_str(), 0755);
                if (changed && side == b) {
                    if (i % 200 == 0)
                        data[data.size() / 2] = '#';
                    else
                        data += '+';
                }
                std::ofstream(side + "/" + path, std::ios::binary) << data;
            }
            folders.insert(top);
            folders.insert(folder);
            if (changed || onlyA || onlyB)
                differing.insert(path);
            ++rows;
        }
        rows += folders.size();
    }
};

// The files diff -rq lists as differing or on one side only.
std::set<std::string> DiffNames(const std::string& text, const FolderPair& pair)
{
    std::set<std::string> names;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::string files = "Files " + pair.a + "/";
        if (line.rfind(files, 0) == 0) {
            const size_t and_ = line.find(" and ", files.size());
            names.insert(line.substr(files.size(), and_ - files.size()));
            continue;
        }
        for (const std::string& root : {pair.a, pair.b}) {
            const std::string only = "Only in " + root + "/";
            const size_t colon = line.find(": ");
            if (line.rfind(only, 0) == 0 && colon != std::string::npos)
                names.insert(line.substr(only.size(), colon - only.size()) + "/" +
                             line.substr(colon + 2));
        }
    }
    return names;
}

// The file rows of the report whose status is not identical: a "../" row names the
// folder of the rows after it; the first row is the compared folders' own.
std::set<std::string> ReportNames(const std::string& text)
{
    const FolderReportListing listing = ReadFolderReportListing(text);
    std::set<std::string> names;
    const size_t name1 = listing.Column("File/Folder");
    const size_t name2 = listing.Column("File/Folder", name1 + 1);
    const size_t status = listing.Column("Status 1-2");
    std::string folder;
    for (size_t r = 1; r < listing.rows.size(); ++r) {
        const std::vector<std::string>& cells = listing.rows[r];
        if (cells.size() != listing.header.size())
            continue;
        const std::string& name = cells[name1] != "none" ? cells[name1] : cells[name2];
        if (name.rfind("../", 0) == 0)
            folder = name.substr(3) + "/";
        else if (cells[status].find("Identical") == std::string::npos)
            names.insert(folder + name);
    }
    return names;
}

// Runs argv with its output to out (or nowhere) and no display.
ChildRun Run(const std::vector<std::string>& argv, const std::string& out = "/dev/null")
{
    LowerOwnPeakBeforeChild();
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "DISPLAY=", 8) != 0 && std::strncmp(*e, "WAYLAND_DISPLAY=", 16) != 0)
            env.push_back(*e);
    env.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    return FinishChild(spawned == 0 ? pid : -1, start);
}

template <typename Timed> ChildRun Median(Timed timed)
{
    std::vector<ChildRun> runs;
    for (int i = 0; i < 3; ++i)
        runs.push_back(timed());
    std::sort(runs.begin(), runs.end(),
              [](const ChildRun& x, const ChildRun& y) { return x.seconds < y.seconds; });
    return runs[1];
}

void BM_UnattendedReportByContent(benchmark::State& state)
{
    SettingsSandbox sandbox;
    static FolderPair pair;
    const std::string report = pair.dir.File("report.txt");
    const std::string listed = pair.dir.File("diff.txt");
    const std::vector<std::string> program = {ZD_PROGRAM_PATH, "-o",   report, "-r",
                                              "-dmf",          pair.a, pair.b};
    const std::vector<std::string> diff = {"/usr/bin/diff", "-rq", pair.a, pair.b};
    // The first runs warm the page cache and are checked against each other.
    const ChildRun checked = Run(program);
    Run(diff, listed);
    const std::set<std::string> byDiff = DiffNames(TempDir::ReadFile(listed), pair);
    if (!checked.ran || byDiff != pair.differing ||
        ReportNames(TempDir::ReadFile(report)) != byDiff) {
        state.SkipWithError("the report does not list what diff -rq names");
        return;
    }
    for (auto _ : state) {
        const ChildRun byProgram = Median([&]() { return Run(program); });
        const ChildRun byTool = Median([&]() { return Run(diff); });
        state.SetIterationTime(byProgram.seconds);
        state.counters["rows"] = double(pair.rows);
        state.counters["report_s"] = byProgram.seconds;
        state.counters["diff_rq_s"] = byTool.seconds;
        state.counters["report_over_diff"] = byProgram.seconds / byTool.seconds;
        state.counters["peak_MiB"] = double(byProgram.maxRssKb) / 1024.0;
        state.counters["peak_bytes_per_row"] =
            double(byProgram.maxRssKb) * 1024.0 / double(pair.rows);
    }
}
BENCHMARK(BM_UnattendedReportByContent)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
