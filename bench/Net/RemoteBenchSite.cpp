/*
 * Sets up the loopback servers with the files they serve, and times any registered client against
 * them. Registration only stores names, functions and a copy of the client; the site itself is
 * made when the first benchmark asks for it, and later ones share it. Each benchmark fetches the
 * site before its timed loop, runs one client operation per iteration, and clears away what a
 * transfer left while the clock is stopped. A site that cannot be made, or an operation that
 * fails, marks that benchmark as skipped with an error.
 */
#include "Net/RemoteBenchSite.h"

#include "support/LoopbackFtpServer.h"
#include "support/LoopbackSshServer.h"
#include "support/TempDir.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

const char* const RemoteBenchSite::kBigFile = "big.bin";
const char* const RemoteBenchSite::kFolder = "many";

struct RemoteBenchSite::Parts
{
    // Members are built in the order of their declaration, not of this list: the folder comes
    // first because the others take paths in it, then the account and the authority, which the
    // servers take.
    Parts()
        : account(dir.File("home")), authority(dir.File("ca")),
          ftp(dir.File("ftp"), account, authority), ssh(dir.File("ssh"), account),
          local(dir.File("local"))
    {
        ::mkdir(local.c_str(), 0700);
        MakeSparseFile(account.Home() + "/" + kBigFile);
        ReadThrough(account.Home() + "/" + kBigFile);
        MakeFolder(account.Home() + "/" + kFolder);
        // Comes last, when the home folder already holds the big file and the folder of entries.
        account.HandOver(account.Home());
    }

    // Holes read as zeros: the servers send 1 GiB that the disk never holds.
    static void MakeSparseFile(const std::string& path)
    {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        // Setting the length to 1 << 30 bytes without writing leaves the whole file a hole. A
        // failed open short-circuits the test, and the descriptor is closed before the throw so
        // that it does not leak.
        const bool made = fd >= 0 && ::ftruncate(fd, kBigFileSize) == 0;
        if (fd >= 0)
            ::close(fd);
        if (!made)
            throw std::runtime_error("cannot make " + path);
    }

    // The first read of the holes fills the page cache; made here, that cost falls on no
    // benchmark, so whichever runs first is timed as the ones after it are.
    static void ReadThrough(const std::string& path)
    {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        std::vector<char> buffer(std::size_t(1) << 20);
        // Starts at 1 to enter the loop, or at -1 after a failed open to go straight to the throw.
        // A read of 0 is the end of the file and counts as success; with full reads of 1 MiB that
        // comes after 1024 of them.
        ssize_t got = fd < 0 ? -1 : 1;
        while (got > 0)
            got = ::read(fd, buffer.data(), buffer.size());
        if (fd >= 0)
            ::close(fd);
        if (got < 0)
            throw std::runtime_error("cannot read " + path);
    }

    static void MakeFolder(const std::string& path)
    {
        ::mkdir(path.c_str(), 0755);
        for (int i = 0; i < kFolderEntries; ++i)
            TempDir::WriteFile(path + "/entry-" + std::to_string(i) + ".txt", std::to_string(i));
    }

    // Destruction runs in reverse, so the servers go before the account they use, and the folder
    // goes after everything that lies in it. Keep it first.
    TempDir dir;
    TestAccount account;
    TestCertificateAuthority authority;
    LoopbackFtpServer ftp;
    LoopbackSshServer ssh;
    std::string local;
};

RemoteBenchSite::RemoteBenchSite() : parts_(std::make_unique<Parts>()) {}

RemoteBenchSite::~RemoteBenchSite() = default;

const RemoteBenchSite& RemoteBenchSite::Shared()
{
    // Destroyed at exit, so the servers and the account go with the program.
    static std::unique_ptr<RemoteBenchSite> site;
    // If the constructor throws, the pointer stays empty, so the next benchmark that asks tries
    // again.
    if (!site)
        site.reset(new RemoteBenchSite);
    return *site;
}

std::string RemoteBenchSite::Url(RemoteProtocol protocol, const std::string& path) const
{
    // FTP and FTPS share one server and one URL; a client that wants FTPS has to ask for TLS
    // itself.
    return protocol == RemoteProtocol::Sftp ? parts_->ssh.Url(path) : parts_->ftp.Url(path);
}

CurlLogin RemoteBenchSite::Login() const
{
    return {parts_->account.Name(), parts_->account.Password()};
}

const std::string& RemoteBenchSite::CaFile() const
{
    return parts_->authority.CaFile();
}

const std::string& RemoteBenchSite::HostKeySha256() const
{
    // The same ed25519 key that KnownHostsLine writes, so a client checking the fingerprint and
    // one checking the line expect the same key.
    return parts_->ssh.Shown().ed25519.sha256;
}

std::string RemoteBenchSite::KnownHostsLine() const
{
    return parts_->ssh.KnownHostsLine(parts_->ssh.Shown().ed25519);
}

const std::string& RemoteBenchSite::ServedFolder() const
{
    return parts_->account.Home();
}

const std::string& RemoteBenchSite::LocalFolder() const
{
    return parts_->local;
}

namespace {

// The short names become the third part of the benchmark names.
const struct
{
    RemoteProtocol protocol;
    const char* name;
} kProtocols[] = {
    {RemoteProtocol::Ftp, "ftp"}, {RemoteProtocol::Ftps, "ftps"}, {RemoteProtocol::Sftp, "sftp"}};

// Turns a failure to make the site into a skipped benchmark. A null result means the error is
// already reported and the caller must return without entering its loop.
const RemoteBenchSite* SiteOrSkip(benchmark::State& state)
{
    try {
        return &RemoteBenchSite::Shared();
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
        return nullptr;
    }
}

// Leaves nothing of an iteration for the next: a file left would be overwritten, or
// fill the disk 1 GiB at a time.
void RemoveUntimed(benchmark::State& state, const std::string& path)
{
    state.PauseTiming();
    ::unlink(path.c_str());
    state.ResumeTiming();
}

void Download(benchmark::State& state, RemoteBenchClient client, RemoteProtocol protocol)
{
    const RemoteBenchSite* site = SiteOrSkip(state);
    if (!site)
        return;
    const std::string local = site->LocalFolder() + "/downloaded.bin";
    for (auto _ : state) {
        if (!client.download(protocol, RemoteBenchSite::kBigFile, local)) {
            // SkipWithError does not leave a range-based loop by itself, hence the break.
            state.SkipWithError("the download failed");
            break;
        }
        RemoveUntimed(state, local);
    }
    state.SetBytesProcessed(state.iterations() * RemoteBenchSite::kBigFileSize);
}

void Upload(benchmark::State& state, RemoteBenchClient client, RemoteProtocol protocol)
{
    const RemoteBenchSite* site = SiteOrSkip(state);
    if (!site)
        return;
    // The served big file is also the upload's source, so no second file of 1 GiB is needed.
    const std::string local = site->ServedFolder() + "/" + RemoteBenchSite::kBigFile;
    const std::string uploaded = "uploaded.bin";
    for (auto _ : state) {
        if (!client.upload(protocol, local, uploaded)) {
            state.SkipWithError("the upload failed");
            break;
        }
        // The remote name is relative to the served folder, so the uploaded file can be removed
        // through its local path.
        RemoveUntimed(state, site->ServedFolder() + "/" + uploaded);
    }
    state.SetBytesProcessed(state.iterations() * RemoteBenchSite::kBigFileSize);
}

void List(benchmark::State& state, RemoteBenchClient client, RemoteProtocol protocol)
{
    if (!SiteOrSkip(state))
        return;
    for (auto _ : state) {
        const long entries = client.list(protocol, std::string(RemoteBenchSite::kFolder) + "/");
        // Only a full count of 10000 passes. A failed listing, reported as -1, ends here too, with
        // the message "listed -1 entries".
        if (entries != RemoteBenchSite::kFolderEntries) {
            state.SkipWithError(("listed " + std::to_string(entries) + " entries").c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * RemoteBenchSite::kFolderEntries);
}

} // namespace

// Registers at most 3 operations times 3 protocols, so 9 benchmarks for a client, named like
// "Remote/List10000/sftp/" plus the client's name.
void RegisterRemoteBenchmarks(const RemoteBenchClient& client)
{
    using Operation = void (*)(benchmark::State&, RemoteBenchClient, RemoteProtocol);
    const struct
    {
        const char* name;
        Operation run;
    } operations[] = {{"Download1GiB", Download}, {"Upload1GiB", Upload}, {"List10000", List}};
    for (const auto& operation : operations)
        for (const auto& protocol : kProtocols) {
            // An empty list stands for every protocol, so it has to be tested before the search,
            // which would find nothing in it.
            const bool spoken = client.protocols.empty() ||
                                std::find(client.protocols.begin(), client.protocols.end(),
                                          protocol.protocol) != client.protocols.end();
            // Comparing the function pointer singles out the listing, which is left out when the
            // client gave no list function; calling an empty one would throw.
            if (!spoken || (operation.run == List && !client.list))
                continue;
            benchmark::RegisterBenchmark(
                ("Remote/" + std::string(operation.name) + "/" + protocol.name + "/" + client.name)
                    .c_str(),
                operation.run, client, protocol.protocol)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
        }
}
