// A folder comparison from the start of a run to the validated result, against the
// real tools in the same run: two generated trees of 100,000 files in about 5,000
// folders, their sizes drawn from this checkout's own files, once identical and once
// with 1 % of the files changed (half of them keeping their size). The page cache is
// warm (each pair is read once before it is timed).
//
//   by size and time   the engine (method 0) against find A B -printf '%P %s %T@\n'
//                      (to /dev/null) and diff -rq A B
//   by content         the engine (method 1) against diff -rq A B, on both pairs
//   one folder         100,000 files in one folder against the same spread over folders
//                      (method 0)
//   memory             the peak resident memory of a run per file row, listings included
//
// Each figure is the median of three runs; every run of the engine is a child process
// of its own, so its wall time and peak memory are whole-process figures like the
// tools'. The trees live in a fresh folder under TMPDIR and are removed afterwards.
#include "../diff/ChildRun.h"
#include "Config/NativePath.h"
#include "folders/CDirResultNew.h"
#include "folders/FileKindDetector.h"
#include "folders/FolderCompareHostFake.h"
#include "folders/FolderControllerFake.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// ZD_BENCH_FILES lowers the count for a quick look.
const int kFiles =
    std::getenv("ZD_BENCH_FILES") ? std::atoi(std::getenv("ZD_BENCH_FILES")) : 100000;
constexpr int kTopFolders = 50;
constexpr int kFoldersEach = 100;

// By extension, without reading: what a known extension table answers.
class ExtensionKinds : public FileKindDetector
{
public:
    void Detect(const wxString& path, unsigned char& kind, unsigned char) override
    {
        kind = path.EndsWith(".c") || path.EndsWith(".txt") ? 1 : 2;
    }
};

std::vector<uint64_t> RealSizes()
{
    std::vector<uint64_t> sizes;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(ZD_SOURCE_DIR "/app", ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec))
            sizes.push_back(it->file_size(ec));
    }
    if (sizes.empty())
        sizes.push_back(4000);
    return sizes;
}

struct Trees
{
    std::string root;
    std::vector<std::string> files; // relative paths
    Trees()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zd-folder-bench-XXXXXX";
        root = ::mkdtemp(pattern.data()) ? pattern : "";
    }
    ~Trees()
    {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    std::string Side(const char* name) const { return root + "/" + name; }
};

// With contents the data is written, else the file only takes its size (read by no
// comparison by size and time).
void Write(const std::string& path, const std::string& data, bool contents)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return;
    const bool written = contents ? ::write(fd, data.data(), data.size()) >= 0
                                  : ::ftruncate(fd, static_cast<off_t>(data.size())) == 0;
    if (!written)
        std::perror(path.c_str());
    ::close(fd);
}

// Writes the same files below a and b (spread over folders, or all in one folder).
void MakePair(Trees& trees, const char* a, const char* b, bool flat, bool contents)
{
    const std::vector<uint64_t> sizes = RealSizes();
    std::mt19937 random(5);
    const std::string sideA = trees.Side(a);
    const std::string sideB = trees.Side(b);
    ::mkdir(sideA.c_str(), 0755);
    ::mkdir(sideB.c_str(), 0755);
    std::vector<std::string> files;
    for (int i = 0; i < kFiles; ++i) {
        std::string folder;
        if (!flat) {
            folder = "d" + std::to_string(i % kTopFolders) + "/s" +
                     std::to_string((i / kTopFolders) % kFoldersEach) + "/";
            for (const std::string& side : {sideA, sideB}) {
                ::mkdir((side + "/" + folder.substr(0, folder.find('/'))).c_str(), 0755);
                ::mkdir((side + "/" + folder).c_str(), 0755);
            }
        }
        const std::string path = folder + "f" + std::to_string(i) + (i % 3 ? ".c" : ".bin");
        std::string data(sizes[random() % sizes.size()], '\0');
        for (size_t at = 0; at < data.size(); at += 64)
            data[at] = static_cast<char>(random());
        Write(sideA + "/" + path, data, contents);
        Write(sideB + "/" + path, data, contents);
        files.push_back(path);
    }
    // Both sides the same times, so size and time find them identical.
    const timespec times[2] = {{1600000000, 0}, {1600000000, 0}};
    for (const std::string& path : files) {
        ::utimensat(AT_FDCWD, (sideA + "/" + path).c_str(), times, 0);
        ::utimensat(AT_FDCWD, (sideB + "/" + path).c_str(), times, 0);
    }
    trees.files = files;
}

// 1 % of b's files changed: half keep their size (one byte flipped), half grow.
void ChangeOnePercent(const Trees& trees, const char* b)
{
    std::mt19937 random(9);
    for (size_t i = 0; i < trees.files.size(); i += 100) {
        const std::string path = trees.Side(b) + "/" + trees.files[i];
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        if ((i / 100) % 2 == 0) {
            file.seekp(0);
            file.put('#');
        } else {
            file.seekp(0, std::ios::end);
            file.put('+');
        }
    }
}

ChildRun Spawn(const std::vector<std::string>& argv)
{
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return FinishChild(spawned == 0 ? pid : -1, start);
}

long ResidentKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::atol(line.c_str() + std::strlen(field));
    }
    return 0;
}

struct EngineAnswer
{
    uint64_t rows = 0;
    long addedKb = 0; // the peak resident memory of the run above the child's start
    int state = 0;
};

// One whole run in a child process: from GetDirResult to the validated result.
ChildRun RunEngine(const std::string& a, const std::string& b, int method, EngineAnswer& answer)
{
    return ForkChild(
        [&]() {
            EngineAnswer result;
            const long before = ResidentKb("VmRSS:");
            ExtensionKinds kinds;
            FolderCompareHostFake host;
            FolderControllerFake controller(host);
            CDirResultNew engine(host, controller);
            host.engine = &engine;
            host.kindDetector = &kinds;
            host.settings.compareMethod = method;
            std::atomic<bool> done{false};
            std::thread start([&]() {
                bool started = false;
                engine.GetDirResult(wxString(FromNativeBytes(a)), wxString(FromNativeBytes(b)), "",
                                    0, started, 0, nullptr, 0, 0, 0, false);
                done.store(true);
            });
            host.PumpUntil([&]() { return done.load() && !engine.IsRunning(); },
                           std::chrono::minutes(10));
            start.join();
            result.rows = engine.RowCount();
            result.addedKb = ResidentKb("VmHWM:") - before;
            result.state = static_cast<int>(host.LastReport().state);
            return result;
        },
        answer);
}

template <typename Run> double Median(Run run)
{
    std::vector<double> seconds;
    for (int i = 0; i < 3; ++i)
        seconds.push_back(run());
    std::sort(seconds.begin(), seconds.end());
    return seconds[1];
}

void BM_FolderCompare(benchmark::State& state)
{
    Trees trees;
    MakePair(trees, "a", "b", false, true);
    const std::string a = trees.Side("a");
    const std::string b = trees.Side("b");
    for (auto _ : state) {
        // Warm the page cache.
        Spawn({"/usr/bin/diff", "-rq", a, b});
        const double find = Median([&]() {
            return Spawn({"/usr/bin/find", a, b, "-printf", "%P %s %T@\n"}).seconds;
        });
        const double diffSame = Median([&]() {
            return Spawn({"/usr/bin/diff", "-rq", a, b}).seconds;
        });
        EngineAnswer answer;
        const double byTime = Median([&]() { return RunEngine(a, b, 0, answer).seconds; });
        const double bytesPerRow = answer.rows ? answer.addedKb * 1024.0 / double(answer.rows) : 0;
        const double byContentSame = Median([&]() { return RunEngine(a, b, 1, answer).seconds; });
        state.counters["rows"] = double(answer.rows);
        state.counters["find_s"] = find;
        state.counters["diff_rq_same_s"] = diffSame;
        state.counters["time_s"] = byTime;
        state.counters["time_over_find"] = byTime / find;
        state.counters["time_over_diff"] = byTime / diffSame;
        state.counters["content_same_s"] = byContentSame;
        state.counters["content_same_over_diff"] = byContentSame / diffSame;
        state.counters["peak_bytes_per_row"] = bytesPerRow;

        ChangeOnePercent(trees, "b");
        Spawn({"/usr/bin/diff", "-rq", a, b});
        const double diffChanged = Median([&]() {
            return Spawn({"/usr/bin/diff", "-rq", a, b}).seconds;
        });
        const double byContentChanged =
            Median([&]() { return RunEngine(a, b, 1, answer).seconds; });
        state.counters["diff_rq_changed_s"] = diffChanged;
        state.counters["content_changed_s"] = byContentChanged;
        state.counters["content_changed_over_diff"] = byContentChanged / diffChanged;
        state.counters["changed_state"] = answer.state;
    }
}
BENCHMARK(BM_FolderCompare)->Iterations(1)->Unit(benchmark::kSecond);

void BM_OneFolderOfAllFiles(benchmark::State& state)
{
    Trees trees;
    MakePair(trees, "spreadA", "spreadB", false, false);
    MakePair(trees, "flatA", "flatB", true, false);
    for (auto _ : state) {
        EngineAnswer answer;
        RunEngine(trees.Side("flatA"), trees.Side("flatB"), 0, answer);
        const double spread = Median([&]() {
            return RunEngine(trees.Side("spreadA"), trees.Side("spreadB"), 0, answer).seconds;
        });
        const double flat = Median([&]() {
            return RunEngine(trees.Side("flatA"), trees.Side("flatB"), 0, answer).seconds;
        });
        state.counters["spread_s"] = spread;
        state.counters["flat_s"] = flat;
        state.counters["flat_over_spread"] = flat / spread;
    }
}
BENCHMARK(BM_OneFolderOfAllFiles)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
