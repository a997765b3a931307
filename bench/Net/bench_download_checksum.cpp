// One 1 GiB file's checksum where the server has no checksum command (vsftpd,
// OpenSSH): alone, timed beside Remote/Download1GiB/*/engine of the same run, and as
// a batch download that records each file's checksum, timed in turn with the plain
// download of the same file so that both see the same load; its ratio_to_download
// is the batch's time over the download's.
#include "Net/EngineConnection.h"

#include "Net/events/BatchDownloadFlags.h"
#include "files/FileDigest.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <unistd.h>

namespace {

std::string ServedBig()
{
    return RemoteBenchSite::Shared().ServedFolder() + "/" + RemoteBenchSite::kBigFile;
}

// The digests of 1 GiB of zeros, as the sparse file reads.
const struct
{
    int kind;
    const char* name;
    const char* zeros;
} kDigests[] = {
    {kDigestMd5, "md5", "CD573CFAACE07E7949BC0C46028904FF"},
    {kDigestSha256, "sha256", "49BC20DF15E412A64472421E13FE86FF1C5165E18B2AFCCF160D4DC19FE68A14"},
    {kDigestCrc32, "crc32", "5B64C2B0"},
};
using Digest = decltype(kDigests[0]);

bool SiteReady(benchmark::State& state)
{
    try {
        RemoteBenchSite::Shared();
        return true;
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
        return false;
    }
}

void Checksum(benchmark::State& state, RemoteProtocol protocol, Digest digest)
{
    if (!SiteReady(state))
        return;
    for (auto _ : state) {
        auto connection = Connection(protocol);
        if (connection->FileRemoteCRCStart(ServedBig(), 3, digest.kind,
                                           RemoteBenchSite::kBigFile) != digest.kind ||
            connection->GetReplyText() != digest.zeros) {
            state.SkipWithError("the checksum failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * RemoteBenchSite::kBigFileSize);
}

// The seconds a run took; negative when it failed. The file it made goes untimed.
double DownloadSeconds(const std::function<bool()>& run, const std::string& made)
{
    const auto start = std::chrono::steady_clock::now();
    const bool done = run();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ::unlink(made.c_str());
    return done ? seconds : -1;
}

void DownloadWithChecksum(benchmark::State& state, RemoteProtocol protocol, Digest digest)
{
    if (!SiteReady(state))
        return;
    const RemoteBenchSite& site = RemoteBenchSite::Shared();
    const std::string batchFile = site.LocalFolder() + "/" + RemoteBenchSite::kBigFile;
    const std::string aloneFile = site.LocalFolder() + "/alone.bin";
    const auto withChecksum = [&] {
        auto connection = Connection(protocol);
        orv::FileItem file;
        file.name = RemoteBenchSite::kBigFile;
        file.type = orv::FileItemTypeFile;
        file.size = RemoteBenchSite::kBigFileSize;
        std::list<orv::FileItem> items{file};
        const bool done =
            connection->BatchDownloadStart(site.ServedFolder(), site.LocalFolder(), items,
                                           orv::checksums, false, {}, {}, digest.kind);
        const std::list<orv::FileItem>& got = connection->GetListing();
        return done && got.size() == 1 && got.front().checksum == digest.zeros;
    };
    const auto alone = [&] {
        return Connection(protocol)->FileDownloadStart(ServedBig(), aloneFile, nullptr);
    };
    double withTotal = 0, aloneTotal = 0;
    bool aloneFirst = true;
    for (auto _ : state) {
        // Turn about, so that neither always comes first after the other's disk writes.
        double aloneTime = aloneFirst ? DownloadSeconds(alone, aloneFile) : 0;
        const double withTime = DownloadSeconds(withChecksum, batchFile);
        if (!aloneFirst)
            aloneTime = DownloadSeconds(alone, aloneFile);
        aloneFirst = !aloneFirst;
        if (withTime < 0 || aloneTime < 0) {
            state.SkipWithError(withTime < 0 ? "the download or its checksum failed"
                                             : "the download alone failed");
            break;
        }
        state.SetIterationTime(withTime);
        withTotal += withTime;
        aloneTotal += aloneTime;
    }
    state.SetBytesProcessed(state.iterations() * RemoteBenchSite::kBigFileSize);
    if (aloneTotal > 0)
        state.counters["ratio_to_download"] = withTotal / aloneTotal;
}

const bool kRegistered = [] {
    const struct
    {
        RemoteProtocol protocol;
        const char* name;
    } protocols[] = {{RemoteProtocol::Ftp, "ftp"},
                     {RemoteProtocol::Ftps, "ftps"},
                     {RemoteProtocol::Sftp, "sftp"}};
    for (const auto& p : protocols)
        for (const auto& digest : kDigests) {
            const std::string suffix = std::string("/") + p.name + "/engine-" + digest.name;
            benchmark::RegisterBenchmark(("Remote/Checksum1GiB" + suffix).c_str(), Checksum,
                                         p.protocol, digest)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("Remote/DownloadWithChecksum1GiB" + suffix).c_str(),
                                         DownloadWithChecksum, p.protocol, digest)
                ->UseManualTime()
                ->Iterations(3)
                ->Unit(benchmark::kMillisecond);
        }
    return true;
}();

} // namespace
