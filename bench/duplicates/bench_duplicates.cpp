// A content search by the scan against fdupes -r -q on the benchmark tree (BenchTree.h),
// page cache warm. Name and size searches report the bytes they read, and the content
// search its peak memory per file besides the paths.
#include "Config/NativePath.h"
#include "duplicates/BenchTree.h"
#include "duplicates/zdxFDScanThread.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {

zdxDuplicateCriteria Criteria(bool content, bool size, bool name)
{
    zdxDuplicateCriteria criteria;
    criteria.m_fileContentChecked = content;
    criteria.m_fileSizeChecked = size;
    criteria.m_fileNameChecked = name;
    criteria.m_searchFolders = {FromNativeBytes(BenchTree().Path())};
    return criteria;
}

// Keeps each group as a set of native paths, and the groups as a set of those, so that comparing
// with another tool's result does not depend on the order in which either reports.
class Quiet : public DuplicateScanListener
{
public:
    void OnSetRange(int) override {}
    void OnIncreaseProgress() override {}
    void OnGroupsFound(std::vector<DuplicateGroup> found) override
    {
        for (const DuplicateGroup& group : found) {
            std::set<std::string> paths;
            for (const stDupFileData& file : group.files)
                paths.insert(file.NativePath());
            groups.insert(paths);
        }
    }
    void OnSearchFinished(DuplicateScanSummary summary) override { files = summary.files; }
    std::set<std::set<std::string>> groups;
    unsigned files = 0;
};

// The rchar count covers bytes handed over by read calls even when the page cache serves them, so
// a warm tree does not hide reading. It counts for the whole process; callers take the difference
// of two calls.
long ReadBytes()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    long value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return 0;
}

// Expects one path per line with an empty line between groups. ran ends up true only if the pipe
// opened and the command exited with 0.
std::set<std::set<std::string>> FdupesGroups(bool& ran)
{
    std::set<std::set<std::string>> groups;
    const std::string command = "fdupes -r -q " + BenchTree().Path();
    FILE* pipe = popen(command.c_str(), "r");
    ran = pipe != nullptr;
    if (!pipe)
        return groups;
    std::set<std::string> group;
    char* line = nullptr;
    size_t length = 0;
    while (getline(&line, &length, pipe) > 0) {
        std::string text(line);
        // getline keeps the newline; without it a separator line becomes the empty string tested
        // next.
        text.pop_back();
        if (text.empty()) {
            groups.insert(group);
            group.clear();
        } else {
            group.insert(text);
        }
    }
    if (!group.empty())
        groups.insert(group);
    free(line);
    // popen succeeds even if the shell cannot find the program; that shows only in the exit status
    // returned here.
    ran = pclose(pipe) == 0;
    return groups;
}

void BM_ContentScan(benchmark::State& state)
{
    BenchTree(); // made and read once, outside the timing
    Quiet listener;
    for (auto _ : state) {
        // The listener adds groups to what it already holds, so each iteration starts from an
        // empty one.
        listener = Quiet();
        zdxFDScanThread scan(Criteria(true, false, false), listener, nullptr);
        scan.ScanFolders();
    }
    state.counters["files"] = listener.files;
    state.counters["groups"] = static_cast<double>(listener.groups.size());
    bool ran = false;
    const auto oracle = FdupesGroups(ran);
    state.counters["same_groups_as_fdupes"] = ran && oracle == listener.groups;
}
BENCHMARK(BM_ContentScan)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_Fdupes(benchmark::State& state)
{
    BenchTree();
    for (auto _ : state) {
        bool ran = false;
        benchmark::DoNotOptimize(FdupesGroups(ran));
        if (!ran)
            state.SkipWithError("fdupes did not run");
    }
}
BENCHMARK(BM_Fdupes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_NameAndSizeScans(benchmark::State& state)
{
    // Makes the tree before the first ReadBytes, or the reads that warm the cache would count as
    // the searches' own.
    BenchTree();
    long read = 0;
    for (auto _ : state) {
        const long before = ReadBytes();
        for (const auto& criteria : {Criteria(false, true, false), Criteria(false, false, true)}) {
            Quiet listener;
            zdxFDScanThread scan(criteria, listener, nullptr);
            scan.ScanFolders();
        }
        read = ReadBytes() - before;
    }
    state.counters["bytes_read"] = static_cast<double>(read);
}
BENCHMARK(BM_NameAndSizeScans)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The key includes its colon. stod skips the blanks after it and stops at the unit, so "VmRSS:
// 5120 kB" gives 5120; a missing key gives 0.
double StatusKb(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0)
            return std::stod(line.substr(key.size()));
    return 0;
}

// Peak memory of one content search in a child, less the paths' own text.
void BM_ContentScanPeakMemory(benchmark::State& state)
{
    BenchTree();
    double perFile = 0;
    for (auto _ : state) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0)
            state.SkipWithError("pipe");
        const pid_t child = fork();
        if (child == 0) {
            // The child's peak starts from what it has now, not what the parent had.
            std::ofstream("/proc/self/clear_refs") << "5";
            const double baseline = StatusKb("VmRSS:");
            Quiet listener;
            // A separate walk measures the text of the paths, in both the wide and the native form
            // with their terminators. With a four-byte wchar_t, an ASCII path of 40 characters
            // counts 41 * 4 + 41 = 205 bytes.
            WalkResult walk;
            ScanControl control;
            DuplicateWalk(Criteria(true, false, false), control).Run(walk);
            double paths = 0;
            for (const stDupFileData& file : walk.files)
                paths += static_cast<double>((file.m_path.length() + 1) * sizeof(wchar_t) +
                                             file.m_nativePath.size() + 1);
            // Drops this list before the scan, so that it is not held on top of the scan's own
            // memory.
            walk = WalkResult();
            zdxFDScanThread scan(Criteria(true, false, false), listener, nullptr);
            scan.ScanFolders();
            // A peak 60,000 kB above the baseline with 20,500,000 bytes of paths gives (61,440,000
            // - 20,500,000) / 100,000 = 409.4 bytes per file.
            const double value = ((StatusKb("VmHWM:") - baseline) * 1024.0 - paths) / kBenchFiles;
            if (write(pipeFds[1], &value, sizeof value) != sizeof value)
                _exit(1);
            // Leaves without running static destructors: the child has a copy of the tree's
            // TempDir object, while the folder still belongs to the parent.
            _exit(0);
        }
        // The parent must give up its write end before reading; otherwise a child that died
        // without writing would leave the read waiting forever instead of meeting end of file.
        close(pipeFds[1]);
        if (read(pipeFds[0], &perFile, sizeof perFile) != sizeof perFile)
            state.SkipWithError("no figure");
        close(pipeFds[0]);
        waitpid(child, nullptr, 0);
    }
    state.counters["bytes_per_file"] = perFile;
}
BENCHMARK(BM_ContentScanPeakMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
