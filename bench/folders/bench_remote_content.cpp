// A local tree against its copy on the loopback SFTP server, by content: the engine's
// whole run (the listing, the downloads of the files of equal size, the comparison of
// their bytes) beside lftp's mirror of the same server folder into an empty local one,
// and rsync -rnc over ssh, in the same run, with the ratio to lftp's time. Before any
// time counts the engine's rows must say what diff -rq says of the two trees.
//
// Run with the account allowing one connection and four.
//
// ZD_BENCH_REMOTE_FILES sets the tree's size (3,000 files of 0.5 to 11.5 KiB, 18 MB,
// in 150 folders, by default). Needs root (the server's throw-away account).
#include "Config/SettingsSandbox.h"
#include "folders/RemoteBenchFiles.h"
#include "folders/directory_result_file_data.h"
#include "platform/Process.h"
#include "support/RemoteComparisonRun.h"
#include "support/SftpProgramSite.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

const int kContentFiles = RemoteBenchFiles();

// Bytes that do not repeat from file to file.
std::string Contents(int index, size_t size)
{
    std::string bytes(size, '\0');
    uint32_t state = 2166136261u ^ static_cast<uint32_t>(index);
    for (char& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

// The two trees: the local one and its copy on the server, one file in a hundred
// changed there in the middle with its size kept.
struct RemoteContentBench : SftpProgramSite
{
    explicit RemoteContentBench(int connections) : SftpProgramSite(connections)
    {
        zdConfig::Instance();
        local = dir.File("local");
        served = account.Home() + "/tree";
        ::mkdir(local.c_str(), 0755);
        ::mkdir(served.c_str(), 0755);
        for (int i = 0; i < kContentFiles; ++i) {
            const std::string top = "/t" + std::to_string(i % 10);
            const std::string folder = top + "/d" + std::to_string(i % 150);
            const std::string path = folder + "/file " + std::to_string(i) + ".bin";
            std::string bytes = Contents(i, 512 + (static_cast<size_t>(i) * 2711) % 11264);
            for (const std::string& root : {local, served}) {
                ::mkdir((root + top).c_str(), 0755);
                ::mkdir((root + folder).c_str(), 0755);
                if (root == served && i % 100 == 7) {
                    bytes[bytes.size() / 2] ^= 0x5A;
                    differing.insert(path.substr(1));
                }
                TempDir::WriteFile(root + path, bytes);
            }
        }
        zdPlatform::RunProcess({"/bin/chmod", "-R", "a+rwX", account.Home()});
        const zdPlatform::ProcessOutput diff =
            zdPlatform::RunProcess({"/usr/bin/diff", "-rq", "--no-dereference", local, served});
        oracleAgrees = diff.out.size() == differing.size();
    }

    // lftp's mirror of the server's tree into an empty folder over ssh; its time, or a
    // negative one when it failed or brought another tree.
    double LftpMirror() const
    {
        const std::string into = dir.File("mirrored");
        zdPlatform::RunProcess({"/bin/rm", "-rf", into});
        const std::string script = "set cmd:fail-exit true\nset net:max-retries 1\n"
                                   "set sftp:connect-program \"" +
                                   Ssh() + " -a -x\"\nopen -u " + account.Name() +
                                   ", sftp://127.0.0.1:" + std::to_string(server.Port()) +
                                   "\nmirror " + served + " " + into + "\nquit\n";
        const std::string scriptFile = dir.File("mirror.lftp");
        TempDir::WriteFile(scriptFile, script);
        const Clock::time_point from = Clock::now();
        const zdPlatform::ProcessOutput run =
            zdPlatform::RunProcess({"/usr/bin/lftp", "-f", scriptFile});
        const double took = RemoteBenchSeconds(Clock::now() - from);
        const bool whole =
            run.exitStatus == 0 &&
            zdPlatform::RunProcess({"/usr/bin/diff", "-rq", "--no-dereference", served, into})
                    .exitStatus == 0;
        zdPlatform::RunProcess({"/bin/rm", "-rf", into});
        return whole ? took : -1;
    }

    SettingsSandbox sandbox; // the run's private temporary folder, for the downloads
    std::string local;
    std::string served;
    std::set<std::string> differing; // paths below the roots
    bool oracleAgrees = false;       // diff -rq names exactly those
};

struct Verdicts
{
    std::set<std::string> differing;
    size_t identical = 0;
    size_t other = 0; // errors, one-sided or not compared
};

void Collect(const directory_result_file_data* folder, const std::string& path, Verdicts& verdicts)
{
    for (const directory_result_file_data* row = folder->files; row; row = row->next) {
        const std::string name = path + wxString(row->name).ToStdString(wxConvUTF8);
        const uint64_t both = ZdSideBit(ZD_ST_PRESENT, 0) | ZdSideBit(ZD_ST_PRESENT, 1);
        const bool errors =
            row->status & (ZdSideBit(ZD_ST_ERROR, 0) | ZdSideBit(ZD_ST_ERROR, 1) |
                           ZdSideBit(ZD_ST_NOT_COMPARED, 0) | ZdSideBit(ZD_ST_NOT_COMPARED, 1));
        if ((row->status & both) != both || errors)
            ++verdicts.other;
        else if (row->status & ZdSideBit(ZD_ST_IDENTICAL, 0))
            ++verdicts.identical;
        else
            verdicts.differing.insert(name);
    }
    for (const directory_result_file_data* row = folder->folders; row; row = row->next)
        Collect(row, path + wxString(row->name).ToStdString(wxConvUTF8) + "/", verdicts);
}

// One whole run of the engine by content; whether its rows are diff -rq's.
bool EngineRun(RemoteContentBench& b)
{
    RemoteComparisonRun comparison(b.files, b.served);
    comparison.host.settings.compareMethod = 1;
    comparison.Compare(b.local);
    const directory_result_file_data* top = comparison.engine.GetRootItem();
    while (top && top->row_flags & ZD_ROW_ROOT)
        top = top->folders;
    Verdicts verdicts;
    if (top)
        Collect(top, "", verdicts);
    const bool right =
        verdicts.differing == b.differing && verdicts.other == 0 &&
        verdicts.identical + b.differing.size() == static_cast<size_t>(kContentFiles);
    if (!right)
        std::fprintf(
            stderr, "by content: %zu identical, %zu differing, %zu other\n%s\n", verdicts.identical,
            verdicts.differing.size(), verdicts.other,
            static_cast<const char*>(comparison.engine.LastReport().Text().Left(2000).utf8_str()));
    return right;
}

void BM_RemoteSideSftpByContent(benchmark::State& state)
{
    // Made and gone within the benchmark: kept for the program's end, its workers
    // would close their sessions after the crypto library's clean-up at exit.
    RemoteContentBench b(static_cast<int>(state.range(0)));
    if (!b.oracleAgrees) {
        state.SkipWithError("diff -rq does not name the changed files");
        return;
    }
    // Logged in, as lftp is at once; the served files in the page cache for both.
    if (!EngineRun(b) || b.LftpMirror() < 0) {
        state.SkipWithError("the first runs did not give the trees' differences");
        return;
    }
    double engine = 0;
    double lftp = 0;
    double rsync = 0;
    for (auto _ : state) {
        const Clock::time_point from = Clock::now();
        const bool right = EngineRun(b);
        const double took = RemoteBenchSeconds(Clock::now() - from);
        const double mirror = b.LftpMirror();
        if (!right || mirror < 0) {
            state.SkipWithError(right ? "lftp's mirror failed" : "the rows are not diff -rq's");
            return;
        }
        state.SetIterationTime(took);
        engine += took;
        lftp += mirror;
        rsync += b.Rsync({"-rnc", "--delete"}, b.local, b.served);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_s"] = engine / n;
    state.counters["lftp_mirror_s"] = lftp / n;
    state.counters["rsync_rnc_s"] = rsync / n;
    // At most 1.5 is the aim.
    state.counters["ratio_to_lftp"] = engine / lftp;
    std::printf("remote side by content, %d files over %d connection(s): %.3f s, lftp mirror: "
                "%.3f s, ratio %.2f; rsync -rnc: %.3f s\n",
                kContentFiles, static_cast<int>(state.range(0)), engine / n, lftp / n,
                engine / lftp, rsync / n);
}

BENCHMARK(BM_RemoteSideSftpByContent)
    ->Name("RemoteSide/SftpByContentVsLftpMirror")
    ->ArgName("connections")
    ->Arg(1)
    ->Arg(4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
