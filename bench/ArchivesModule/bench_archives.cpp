// The archive reader, unpacking and repacking against bsdtar on the same archives, in
// the same run: listing a 20,000-entry tar.gz and zip of a real tree (the manual
// pages), unpacking all of it, unpacking one entry near the end of a large tar.gz, and
// repacking a large zip and tar.gz after one file changed. The peak memory of
// unpacking and repacking a 4 GiB entry is measured in a child process.
//
// ZD_BENCH_LARGE_TREE names the tree of the large archives (default: the system's
// libraries, about 1 GiB of data); ZD_BENCH_REPACK_TREE that of the repacked ones.
#include "ArchivesModule/ArchiveReader.h"
#include "ArchivesModule/CUnzipZip.h"
#include "ArchivesModule/zdxTarUntar.h"
#include "Config/NativePath.h"
#include "platform/Process.h"
#include "platform/TreeRemoval.h"

#include <benchmark/benchmark.h>
#include <wx/init.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A variable that is set but empty counts as unset: TMPDIR="" still gives /tmp.
std::string Env(const char* name, const char* fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

// Success means exit status 0; whatever the command printed is dropped.
bool Run(const std::vector<std::string>& argv)
{
    return zdPlatform::RunProcess(argv).exitStatus == 0;
}

// The archives, made once and removed when the benchmarks end.
class Fixtures
{
public:
    // m_ok stays false when the folder or either small archive cannot be made, and the benchmarks
    // that test Ok() then skip themselves.
    Fixtures()
    {
        // mkdtemp overwrites the six X's in this string, so it holds the real folder name only
        // after the call succeeds.
        std::string pattern = Env("TMPDIR", "/tmp") + "/zdbench-archives-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            return;
        m_root = pattern;
        // The settings of the repacks live here too.
        if (const char* home = std::getenv("HOME"))
            m_home = home;
        ::setenv("HOME", m_root.c_str(), 1);
        ::setenv("XDG_DATA_HOME", (m_root + "/data").c_str(), 1);
        // -C makes the stored names start at man/ instead of usr/share/man/. The zip is not tried
        // when the tar.gz failed.
        m_ok = Run({"/usr/bin/tar", "-czf", Path("man.tar.gz"), "-C", "/usr/share", "man"}) &&
               Run({"/usr/bin/bsdtar", "--format", "zip", "-cf", Path("man.zip"), "-C",
                    "/usr/share", "man"});
    }
    ~Fixtures()
    {
        // An empty root means mkdtemp failed before HOME was changed, so there is nothing to
        // restore or remove.
        if (m_root.empty())
            return;
        // A folder holding the home folder is never removed.
        if (m_home.empty())
            ::unsetenv("HOME");
        else
            ::setenv("HOME", m_home.c_str(), 1);
        zdPlatform::RemoveTree(m_root);
    }
    bool Ok() const { return m_ok; }
    // Joins the name to the root and creates nothing.
    std::string Path(const std::string& name) const { return m_root + "/" + name; }

    // A fresh empty folder.
    std::string Folder(const std::string& name) const
    {
        const std::string folder = Path(name);
        // Clears what an earlier iteration left under the same name. That can take long after a
        // big unpack, so the timed loops call this with the clock paused.
        zdPlatform::RemoveTree(folder);
        fs::create_directories(folder);
        return folder;
    }

    // Made on first use: they take a while.
    bool Large()
    {
        // A failed attempt leaves the flag false, so the next call tries again.
        if (!m_large) {
            // Split into parent and name for tar: the default runs in /usr/lib and stores names
            // starting with x86_64-linux-gnu/.
            const fs::path tree = Env("ZD_BENCH_LARGE_TREE", "/usr/lib/x86_64-linux-gnu");
            m_large = Run({"/usr/bin/tar", "-czf", Path("large.tar.gz"), "-C",
                           tree.parent_path().string(), tree.filename().string()});
            // The last regular file of the archive.
            for (const std::string& line :
                 zdPlatform::RunProcess({"/usr/bin/tar", "-tzf", Path("large.tar.gz")}).out)
                if (!line.empty() && line.back() != '/')
                    m_lastEntry = line;
        }
        return m_large;
    }
    const std::string& LastEntry() const { return m_lastEntry; }

    bool Repackable()
    {
        if (!m_repack) {
            const fs::path tree = Env("ZD_BENCH_REPACK_TREE", "/usr/share/locale");
            // Working from a copy called tree gives both archives the same top folder whatever the
            // source is called. The copy stays, because PackWithBsdtar packs it again.
            const std::string unpacked = Folder("repack-tree");
            m_repack =
                Run({"/usr/bin/cp", "-r", tree.string(), unpacked + "/tree"}) &&
                Run({"/usr/bin/bsdtar", "-czf", Path("repack.tar.gz"), "-C", unpacked, "tree"}) &&
                Run({"/usr/bin/bsdtar", "--format", "zip", "-cf", Path("repack.zip"), "-C",
                     unpacked, "tree"});
            for (const auto& entry : fs::recursive_directory_iterator(unpacked + "/tree"))
                if (entry.is_regular_file()) {
                    // Taken relative to the parent of tree, so it starts with tree/ and matches
                    // the name of the same file inside both archives. Which file comes first
                    // depends on the directory order.
                    m_changed = fs::relative(entry.path(), unpacked).string();
                    break;
                }
        }
        return m_repack;
    }
    const std::string& Changed() const { return m_changed; }

private:
    std::string m_root;
    // HOME as it was before the constructor replaced it; empty when it was unset.
    std::string m_home;
    bool m_ok = false;
    bool m_large = false;
    bool m_repack = false;
    // Spelled as tar lists it, so it can be handed back as the name of the entry to unpack.
    std::string m_lastEntry;
    std::string m_changed;
};

// Function statics are built on the first call, so registering the benchmarks creates no archives.
// They are destroyed in reverse order, which keeps wxWidgets initialised until the fixtures are
// gone.
Fixtures& Archives()
{
    static wxInitializer toolkit;
    static Fixtures fixtures;
    return fixtures;
}

void List(benchmark::State& state, const char* name, ArchiveKind kind)
{
    if (!Archives().Ok()) {
        state.SkipWithError("cannot make the archives");
        return;
    }
    for (auto _ : state) {
        // A new reader per iteration, so opening the archive is part of the measured time.
        ArchiveReader reader;
        reader.Open(FromNative(Archives().Path(name)), kind);
        ArchiveEntry entry;
        std::int64_t entries = 0;
        // Any step other than Entry ends the walk; the entries counter shows how many were
        // reached.
        while (reader.Next(entry) == ArchiveReader::Step::Entry)
            ++entries;
        state.counters["entries"] = static_cast<double>(entries);
    }
}

void ListWithBsdtar(benchmark::State& state, const char* name)
{
    if (!Archives().Ok()) {
        state.SkipWithError("cannot make the archives");
        return;
    }
    // The time includes starting the process and passing its listing back through the pipe.
    for (auto _ : state)
        Run({"/usr/bin/bsdtar", "-tvf", Archives().Path(name)});
}

void UnpackAll(benchmark::State& state, const char* name)
{
    if (!Archives().Ok()) {
        state.SkipWithError("cannot make the archives");
        return;
    }
    const wxString archive = FromNative(Archives().Path(name));
    for (auto _ : state) {
        // Emptying the folder is kept out of the time; from the second iteration on it holds a
        // whole unpacked tree.
        state.PauseTiming();
        wxString folder = FromNative(Archives().Folder("unpacked"));
        state.ResumeTiming();
        bool ok = false;
        // The name's ending picks the class: man.zip goes to CUnzipZip, man.tar.gz to zdxTarUntar.
        if (archive.EndsWith(".zip")) {
            CUnzipZip unzip(1, false);
            // Unzip takes the archive as its second argument and UnPack as its first. Both
            // neighbours are wxStrings, so swapping them would still compile.
            ok = unzip.Unzip(wxString(), archive, &folder, 0, wxString());
        } else {
            zdxTarUntar untar(1, false);
            ok = untar.UnPack(archive, wxString(), &folder, 0, wxString());
        }
        if (!ok)
            state.SkipWithError("the unpack failed");
    }
}

void UnpackAllWithBsdtar(benchmark::State& state, const char* name)
{
    if (!Archives().Ok()) {
        state.SkipWithError("cannot make the archives");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Shares its folder name with UnpackAll, so both start from the same empty state and must
        // not run at the same time.
        const std::string folder = Archives().Folder("unpacked");
        state.ResumeTiming();
        Run({"/usr/bin/bsdtar", "-xf", Archives().Path(name), "-C", folder});
    }
}

// A gzip stream has to be decompressed from its start, so reaching an entry near the end costs
// nearly a full read however small the entry is.
void UnpackLastEntry(benchmark::State& state, bool ours)
{
    // The large archive is made here on first use, before the loop, so its creation is not timed.
    if (!Archives().Large()) {
        state.SkipWithError("cannot make the large archive");
        return;
    }
    const std::string archive = Archives().Path("large.tar.gz");
    for (auto _ : state) {
        state.PauseTiming();
        const std::string folder = Archives().Folder("one");
        state.ResumeTiming();
        if (ours) {
            // The last argument of UnPack names the one entry wanted, as the last argument of
            // bsdtar does below.
            zdxTarUntar untar(1, false);
            wxString out = FromNative(folder);
            untar.UnPack(FromNative(archive), wxString(), &out, 0,
                         FromNative(Archives().LastEntry()));
        } else {
            Run({"/usr/bin/bsdtar", "-xf", archive, "-C", folder, Archives().LastEntry()});
        }
    }
    // Compressed size: a file of 314,572,800 bytes is shown as 300.
    state.counters["archive_MiB"] = static_cast<double>(fs::file_size(archive)) / (1 << 20);
}

void Repack(benchmark::State& state, const char* name)
{
    if (!Archives().Repackable()) {
        state.SkipWithError("cannot make the archives to repack");
        return;
    }
    const std::string archive = Archives().Path(name);
    for (auto _ : state) {
        state.PauseTiming();
        // The update changes the archive it is given, so each round works on a fresh copy.
        // Otherwise the second round would start from an archive that already holds the change.
        const std::string copy = Archives().Path(std::string("copy-") + name);
        // Without overwrite_existing the second round would throw, as the copy from the first is
        // still there.
        fs::copy_file(archive, copy, fs::copy_options::overwrite_existing);
        const std::string staging = Archives().Folder("staging");
        // The staging folder mirrors the archive: the file lies at the same relative path as its
        // entry, so the update replaces that entry rather than adding another.
        const fs::path changed = fs::path(staging) / Archives().Changed();
        fs::create_directories(changed.parent_path());
        std::FILE* file = std::fopen(changed.c_str(), "w");
        std::fputs("changed\n", file);
        std::fclose(file);
        state.ResumeTiming();
        // Empty at the start of each round, so no operation carries over from the one before.
        zdxList<stMergeOperations> operations;
        const wxString folder = FromNative(staging);
        bool ok = false;
        // As in UnpackAll, the name picks the class; the tar.gz goes to the other branch.
        if (std::string(name).find(".zip") != std::string::npos) {
            CUnzipZip zip(1, false);
            ok = zip.UpdateZip(folder, FromNative(copy), folder + "/", wxString(), 0, 8, operations,
                               false);
        } else {
            zdxTarUntar tar(1, false);
            ok = tar.UpdateTarArchive(folder, FromNative(copy), wxString(), 0, 8, operations, false,
                                      false, wxString());
        }
        if (!ok)
            state.SkipWithError("the repack failed");
    }
    // Measured on the original, which the rounds leave as it was.
    state.counters["archive_MiB"] = static_cast<double>(fs::file_size(archive)) / (1 << 20);
}

// The yardstick for Repack: bsdtar packs the whole tree again, where Repack updates an existing
// archive with one file.
void PackWithBsdtar(benchmark::State& state, bool zip)
{
    if (!Archives().Repackable()) {
        state.SkipWithError("cannot make the archives to repack");
        return;
    }
    const std::string tree = Archives().Path("repack-tree");
    for (auto _ : state) {
        // The output has its own names, so the repack.* archives that Repack copies from stay
        // untouched.
        if (zip)
            Run({"/usr/bin/bsdtar", "--format", "zip", "-cf", Archives().Path("bsdtar.zip"), "-C",
                 tree, "tree"});
        else
            Run({"/usr/bin/bsdtar", "-czf", Archives().Path("bsdtar.tar.gz"), "-C", tree, "tree"});
    }
}

// The most memory a child took to unpack and to repack an archive of one 4 GiB entry
// of zeros (and of a 256 MiB one, for comparison), in MiB.
double PeakMiB(const std::function<bool()>& work)
{
    // A process's peak never goes down again, so each piece of work gets its own child; measured
    // here, a later figure would include the earlier peaks.
    const pid_t child = ::fork();
    // _exit skips the destructors of statics. With a plain exit the child would run the one of
    // Fixtures and delete the archives the parent still uses.
    if (child == 0)
        ::_exit(work() ? 0 : 1);
    int status = 0;
    struct rusage usage;
    // wait4 reports the usage of this child alone. Work that returned false exits with 1 and gives
    // -1, which then shows up as the counter's value.
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return -1;
    // Linux gives ru_maxrss in KiB: 524,288 becomes 512 MiB.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void PeakMemory(benchmark::State& state)
{
    // The argument is in MiB. It is widened before the shift because 4096 << 20 is 4,294,967,296,
    // one more than 32 bits can hold.
    const std::uint64_t size = static_cast<std::uint64_t>(state.range(0)) << 20;
    const std::string tree = Archives().Folder("peak-tree");
    const std::string big = tree + "/zeros.bin";
    // ftruncate extends the new file to its full size with zeros, without writing them one by one.
    const int fd = ::open(big.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::ftruncate(fd, static_cast<off_t>(size));
    ::close(fd);
    // Not sparse in the archive: every byte of the entry passes through.
    const std::string archive = Archives().Path("peak.tar.gz");
    if (!Run({"/usr/bin/tar", "-czf", archive, "-C", tree, "zeros.bin"})) {
        state.SkipWithError("cannot make the archive");
        return;
    }
    // From here on the work needs just the archive.
    zdPlatform::RemoveTree(tree);
    for (auto _ : state) {
        // Unpacking comes first, while the archive still holds the single entry; the repack below
        // works on that same file and not on a copy.
        state.counters["unpack_MiB"] = PeakMiB([&] {
            zdxTarUntar untar(1, false);
            wxString out = FromNative(Archives().Folder("peak-out"));
            // The result is kept so that the unpacked entry is deleted before the child ends,
            // whether or not the unpack succeeded.
            const bool ok = untar.UnPack(FromNative(archive), wxString(), &out, 0, wxString());
            zdPlatform::RemoveTree(Archives().Path("peak-out"));
            return ok;
        });
        state.counters["repack_MiB"] = PeakMiB([&] {
            // One small new file is staged, so the big entry has to be carried over while the
            // archive is updated.
            const std::string staging = Archives().Folder("peak-staging");
            std::FILE* file = std::fopen((staging + "/new.txt").c_str(), "w");
            std::fputs("new\n", file);
            std::fclose(file);
            zdxList<stMergeOperations> operations;
            zdxTarUntar tar(1, false);
            return tar.UpdateTarArchive(FromNative(staging), FromNative(archive), wxString(), 0, 4,
                                        operations, false, false, wxString());
        });
    }
}

} // namespace

// This work runs in the benchmark's own process, so its CPU time is a fair measure.
BENCHMARK_CAPTURE(List, TarGz, "man.tar.gz", ArchiveKind::TarGz)->Unit(benchmark::kMillisecond);
// bsdtar works in a child process, whose CPU time is not counted here; real time covers the wait
// for it.
BENCHMARK_CAPTURE(ListWithBsdtar, TarGz, "man.tar.gz")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(List, Zip, "man.zip", ArchiveKind::Zip)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ListWithBsdtar, Zip, "man.zip")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(UnpackAll, TarGz, "man.tar.gz")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(UnpackAllWithBsdtar, TarGz, "man.tar.gz")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(UnpackAll, Zip, "man.zip")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(UnpackAllWithBsdtar, Zip, "man.zip")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Two fixed iterations stop the library from repeating such a slow run until its minimum time is
// reached.
BENCHMARK_CAPTURE(UnpackLastEntry, Ours, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);
BENCHMARK_CAPTURE(UnpackLastEntry, Bsdtar, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);
BENCHMARK_CAPTURE(Repack, TarGz, "repack.tar.gz")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);
BENCHMARK_CAPTURE(PackWithBsdtar, TarGz, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);
BENCHMARK_CAPTURE(Repack, Zip, "repack.zip")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);
BENCHMARK_CAPTURE(PackWithBsdtar, Zip, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);
// Arguments in MiB, 256 and 4096. Peaks that stay close between the two mean memory does not grow
// with the entry. The reported time covers the unpack and the repack together.
BENCHMARK(PeakMemory)->Arg(256)->Arg(4096)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
