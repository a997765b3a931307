// Batches of 10,000 files of 4 KiB down and up over loopback, the program's own
// batches beside lftp's mirror (FTP, FTPS) and OpenSSH's sftp -b (SFTP), each on
// one connection.
#include "Net/EngineConnection.h"
#include "Net/SftpBatchClient.h"

#include "support/ProgramRun.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace {

constexpr int kFiles = 10000;
const char* const kServedBatch = "batch4k";

// Gives the local path of something in the served folder. The same absolute path also goes to the
// servers as the remote path.
std::string Served(const std::string& path)
{
    return RemoteBenchSite::Shared().ServedFolder() + "/" + path;
}

// The folder of files, on the servers and as the upload's source, made once.
const std::string& SourceFolder()
{
    // The static runs the lambda once, and later calls return the stored path. If it throws, the
    // static stays unset and the next call runs it again.
    static const std::string folder = [] {
        const std::string path = Served(kServedBatch);
        ::mkdir(path.c_str(), 0755);
        const std::string block(4096, 'b');
        for (int i = 0; i < kFiles; ++i)
            TempDir::WriteFile(path + "/file-" + std::to_string(i) + ".bin", block);
        return path;
    }();
    return folder;
}

// Removes a whole tree with the clock stopped. The engine and the other clients use the same
// target paths, so files left behind would meet the next transfer.
void RemoveUntimed(benchmark::State& state, const std::string& path)
{
    state.PauseTiming();
    RunProgram({"rm", "-rf", path});
    state.ResumeTiming();
}

// The batch is one folder item, named relative to the served folder, and its contents arrive under
// the target as "batch4k". The connection is made here, inside the caller's timed loop, so its
// cost is part of the result.
bool EngineDownload(RemoteProtocol protocol, const std::string& into)
{
    auto connection = Connection(protocol);
    connection->SetAccountSetting("Use Extended FTP Commands", "false");
    orv::FileItem folder;
    folder.name = kServedBatch;
    folder.type = orv::FileItemTypeDirectory;
    std::list<orv::FileItem> items{folder};
    return connection->BatchDownloadStart(RemoteBenchSite::Shared().ServedFolder(), into, items,
                                          0x010 | 0x020, true, {}, {}, 0);
}

// Uses the source folder without making it, so Upload has to call SourceFolder first.
bool EngineUpload(RemoteProtocol protocol, const std::string& target)
{
    auto connection = Connection(protocol);
    orv::FileItem folder;
    folder.name = kServedBatch;
    folder.type = orv::FileItemTypeDirectory;
    std::list<orv::FileItem> items{folder};
    return connection->BatchUploadStart(Served(target), RemoteBenchSite::Shared().ServedFolder(),
                                        items);
}

// lftp reads its commands, the login among them, on its standard input.
bool Lftp(RemoteProtocol protocol, const std::string& command)
{
    const RemoteBenchSite& site = RemoteBenchSite::Shared();
    // With fail-exit set, a failed command ends lftp with an error status; without it the script
    // would run on to quit and the failure could go unseen.
    std::string script = "set cmd:fail-exit true\nset net:max-retries 1\n";
    if (protocol == RemoteProtocol::Ftps)
        script += "set ssl:ca-file " + site.CaFile() +
                  "\nset ftp:ssl-force true\nset ftp:ssl-protect-data true\n";
    else
        script += "set ftp:ssl-allow false\n";
    // The FTP URL serves FTPS as well, because both are on the same port; the ssl settings above
    // decide whether the session is encrypted.
    script += "open -u " + site.Login().user + "," + site.Login().password + " " +
              site.Url(RemoteProtocol::Ftp, "") + "\n" + command + "\nquit\n";
    return RunProgram({"lftp", "-f", "/dev/stdin"}, script).status == 0;
}

// The two clients name their targets differently: sftp is given the parent folder and adds
// "batch4k" itself, while lftp's mirror is given the full target with that name. Both end up where
// Download compares.
bool OtherDownload(RemoteProtocol protocol, const std::string& into)
{
    ::mkdir(into.c_str(), 0700);
    if (protocol == RemoteProtocol::Sftp)
        return RunSftpBatch("get -r " + Served(kServedBatch) + " " + into + "/");
    return Lftp(protocol, "mirror " + Served(kServedBatch) + " " + into + "/" + kServedBatch);
}

bool OtherUpload(RemoteProtocol protocol, const std::string& target)
{
    if (protocol == RemoteProtocol::Sftp)
        return RunSftpBatch("put -r " + SourceFolder() + " " + Served(target) + "/");
    return Lftp(protocol,
                "mirror -R " + SourceFolder() + " " + Served(target) + "/" + kServedBatch);
}

using Transfer = bool (*)(RemoteProtocol, const std::string&);

// SourceFolder is called before the loop, so making the site and the 10000 files is not timed, and
// an exception from it becomes a skipped benchmark.
void Download(benchmark::State& state, Transfer transfer, RemoteProtocol protocol)
{
    try {
        SourceFolder();
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
        return;
    }
    const std::string into = RemoteBenchSite::Shared().LocalFolder() + "/batch-down";
    for (auto _ : state) {
        // A transfer counts only if its own result is good and diff finds the trees equal, so a
        // missing or altered file fails it. The comparison runs with the clock on, for the engine
        // and the other clients alike.
        if (!transfer(protocol, into) ||
            RunProgram({"diff", "-rq", SourceFolder(), into + "/" + kServedBatch}).status != 0) {
            state.SkipWithError("the download failed");
            break;
        }
        RemoveUntimed(state, into);
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}

void Upload(benchmark::State& state, Transfer transfer, RemoteProtocol protocol)
{
    try {
        SourceFolder();
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
        return;
    }
    const std::string target = "batch-up";
    // The target is made again on each pass because the removal at the end takes it away. The
    // chmod follows the mkdir because the umask trims the mode: with 022, 0777 would become 0755.
    for (auto _ : state) {
        // The folder the batch goes into, writable by the servers' account.
        state.PauseTiming();
        ::mkdir(Served(target).c_str(), 0777);
        ::chmod(Served(target).c_str(), 0777);
        state.ResumeTiming();
        if (!transfer(protocol, target) ||
            RunProgram({"diff", "-rq", SourceFolder(), Served(target) + "/" + kServedBatch})
                    .status != 0) {
            state.SkipWithError("the upload failed");
            break;
        }
        RemoveUntimed(state, Served(target));
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}

// Runs during static initialisation, before main, so the benchmarks are known when the library
// starts. It registers names and functions without touching the site. The 3 protocols, 2
// directions and 2 clients give 12 benchmarks.
const bool kRegistered = [] {
    const struct
    {
        RemoteProtocol protocol;
        const char* name;
        const char* other;
    } protocols[] = {{RemoteProtocol::Ftp, "ftp", "lftp"},
                     {RemoteProtocol::Ftps, "ftps", "lftp"},
                     {RemoteProtocol::Sftp, "sftp", "sftp-b"}};
    for (const auto& p : protocols) {
        const std::string suffix = std::string("/") + p.name + "/";
        // Each tuple pairs a direction with the engine's function and the other client's, so both
        // run through the same loop and checks.
        for (const auto& [name, run, ours, theirs] :
             {std::make_tuple("Batch/Download10000x4KiB", Download, EngineDownload, OtherDownload),
              std::make_tuple("Batch/Upload10000x4KiB", Upload, EngineUpload, OtherUpload)}) {
            // Gives names such as "Batch/Upload10000x4KiB/ftps/engine", next to ".../ftps/lftp".
            // One fixed iteration keeps the library from repeating the batch to reach its minimum
            // time.
            benchmark::RegisterBenchmark((name + suffix + "engine").c_str(), run, ours, p.protocol)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
            benchmark::RegisterBenchmark((name + suffix + p.other).c_str(), run, theirs, p.protocol)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        }
    }
    return true;
}();

} // namespace
