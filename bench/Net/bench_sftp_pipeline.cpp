// 10,000 files of 4 KiB up and down through the SFTP pipeline to sftp-server on
// pipes, beside OpenSSH's sftp client (-D, the same server on pipes, no SSH) moving
// the same folder in the same run; both counted in files a second.
#include "Net/protocols/SftpPipeline.h"
#include "Net/protocols/SftpServerPipe.h"

#include "support/ProgramRun.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <sys/stat.h>

namespace {

// Sizes the source folder, the job lists and the rates. The names Put10000x4KiB and Get10000x4KiB
// spell the count out by hand, so they have to change with it.
constexpr int kFiles = 10000;
const char* const kServer = "/usr/lib/openssh/sftp-server";

// The one source folder that both directions copy from: a put reads it as local files, a get reads
// it through the server. Runs write only to folders beside it.
struct PipelineBench
{
    TempDir dir;
    std::string source = dir.File("source");

    PipelineBench()
    {
        ::mkdir(source.c_str(), 0755);
        const std::string block(4096, 'b');
        for (int i = 0; i < kFiles; ++i)
            TempDir::WriteFile(source + "/" + Name(i), block);
    }
    static std::string Name(int i) { return "file-" + std::to_string(i) + ".bin"; }
    static PipelineBench& Shared()
    {
        // Built on the first call. SftpPipelineTransfer makes that call before it starts a clock,
        // so writing the 10,000 files is never timed.
        static PipelineBench bench;
        return bench;
    }
};

bool SameFolders(const std::string& a, const std::string& b)
{
    // diff exits with 0 only when both trees hold the same names and bytes, so a missing, extra or
    // cut-off file counts as a difference.
    return RunProgram({"diff", "-rq", a, b}).status == 0;
}

bool PeerBatch(const std::string& commands)
{
    const std::string batch = PipelineBench::Shared().dir.File("peer.batch");
    TempDir::WriteFile(batch, commands + "\n");
    // In batch mode sftp stops at the first failed transfer and exits with a nonzero status. The
    // start of the program falls inside the peer's time, as the start of the server pipe falls
    // inside ours.
    return RunProgram({"sftp", "-q", "-D", kServer, "-b", batch}).status == 0;
}

bool PipelinePut(const std::string& target)
{
    SftpServerPipe pipe(target);
    orv::SftpPipeline pipeline(pipe);
    std::string failure;
    if (!pipeline.Start(failure))
        return false;
    std::vector<orv::SftpPut> jobs(kFiles);
    for (int i = 0; i < kFiles; ++i) {
        const std::string name = PipelineBench::Name(i);
        // For i = 7 the paths are source/file-7.bin, target/file-7.bin and
        // target/.file-7.bin.part. A .part file left behind would fail SameFolders as an extra
        // file.
        jobs[i] = {PipelineBench::Shared().source + "/" + name, target + "/" + name,
                   target + "/." + name + ".part"};
    }
    // One file that is not done fails the whole run, since the rate counts all kFiles.
    for (const orv::SftpOutcome& outcome : pipeline.Put(jobs, {}, {}))
        if (!outcome.done)
            return false;
    return true;
}

bool PipelineGet(const std::string& into)
{
    const std::string& source = PipelineBench::Shared().source;
    SftpServerPipe pipe(source);
    orv::SftpPipeline pipeline(pipe);
    std::string failure;
    if (!pipeline.Start(failure))
        return false;
    std::vector<orv::SftpGet> jobs(kFiles);
    for (int i = 0; i < kFiles; ++i) {
        jobs[i].remotePath = source + "/" + PipelineBench::Name(i);
        jobs[i].localPath = into + "/" + PipelineBench::Name(i);
    }
    for (const orv::SftpOutcome& outcome : pipeline.Get(jobs, {}, {}))
        if (!outcome.done)
            return false;
    return true;
}

double Seconds(const std::function<bool()>& run, bool& ok)
{
    const auto start = std::chrono::steady_clock::now();
    ok = run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each side moves the folder into a fresh one, checked against the source untimed.
void SftpPipelineTransfer(benchmark::State& state, bool upload)
{
    const std::string& source = PipelineBench::Shared().source;
    double ours = 0, peer = 0;
    for (auto _ : state) {
        const std::string oursInto = PipelineBench::Shared().dir.File("ours");
        const std::string peerInto = PipelineBench::Shared().dir.File("peer");
        ::mkdir(oursInto.c_str(), 0755);
        ::mkdir(peerInto.c_str(), 0755);
        bool oursOk = false, peerOk = false;
        const double oursTime =
            Seconds([&] { return upload ? PipelinePut(oursInto) : PipelineGet(oursInto); }, oursOk);
        // The trailing "/." names the folder's contents, so the files land directly in peerInto,
        // where SameFolders looks for them, and not in a subfolder.
        const std::string peerCommand =
            upload ? "put -r " + source + "/. " + peerInto : "get -r " + source + "/. " + peerInto;
        const double peerTime = Seconds([&] { return PeerBatch(peerCommand); }, peerOk);
        // Both clocks have stopped by now, so the comparison costs neither side anything. A failed
        // transfer skips the diff of its own copy.
        if (!oursOk || !SameFolders(source, oursInto) || !peerOk ||
            !SameFolders(source, peerInto)) {
            state.SkipWithError(oursOk && peerOk ? "a copy differs from its source"
                                                 : "a transfer failed");
            break;
        }
        // Only the pipeline's time becomes the benchmark's time; the peer's shows up in the
        // counters alone.
        state.SetIterationTime(oursTime);
        ours += oursTime;
        peer += peerTime;
        // The next iteration uses the same two names and must find them gone, or it would copy
        // over existing files.
        RunProgram({"rm", "-rf", oursInto, peerInto});
    }
    // A failure in the first iteration leaves both totals at zero, and the divisions below must
    // not run.
    if (ours <= 0 || peer <= 0)
        return;
    const double runs = double(state.iterations());
    state.counters["files_per_s"] = kFiles * runs / ours;
    state.counters["sftp_b_files_per_s"] = kFiles * runs / peer;
    // Above 1 the pipeline is the faster: 3 s for the peer against 1.5 s for ours gives 2.
    state.counters["ratio_to_sftp_b"] = peer / ours;
}

BENCHMARK_CAPTURE(SftpPipelineTransfer, Put10000x4KiB, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(SftpPipelineTransfer, Get10000x4KiB, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
