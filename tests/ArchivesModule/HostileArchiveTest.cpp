// Hostile archives, built with Python: whatever they hold, unpacking changes nothing
// outside the unpack folder, refused entries are reported, nothing is written by a
// size the data does not have, and every failure is reported as one.
#include "ArchiveTestTools.h"

#include "ArchivesModule/CUnzipZip.h"
#include "ArchivesModule/zdxTarUntar.h"
#include "Config/NativePath.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace archive_test;

namespace {

// Writes the archive named by argv[2] into folder argv[1]; "outside" is the folder
// beside the unpack folder that links point at.
const char* kMakeHostile = R"(
import io, os, sys, tarfile, zipfile
folder, which = sys.argv[1], sys.argv[2]
path = os.path.join(folder, which)

def tar(members):
    with tarfile.open(path, 'w:gz' if which.endswith('.gz') else 'w', format=tarfile.GNU_FORMAT) as t:
        for name, kind, extra in members:
            info = tarfile.TarInfo(name)
            data = None
            if kind == 'file':
                data = extra
                info.size = len(data)
            elif kind == 'sym':
                info.type, info.linkname = tarfile.SYMTYPE, extra
            elif kind == 'hard':
                info.type, info.linkname = tarfile.LNKTYPE, extra
            elif kind == 'dev':
                info.type, info.devmajor, info.devminor = tarfile.CHRTYPE, 1, 3
            elif kind == 'fifo':
                info.type = tarfile.FIFOTYPE
            t.addfile(info, io.BytesIO(data) if data is not None else None)

def zip(members):
    with zipfile.ZipFile(path, 'w') as z:
        for name, data in members:
            z.writestr(zipfile.ZipInfo(name), data)

outside = os.path.join(os.path.dirname(folder), 'outside')
names = [('../x', 'file', b'up'), ('a/../../x', 'file', b'up2'), ('/abs/x', 'file', b'abs'),
         ('./a', 'file', b'dot'), ('d//b', 'file', b'double'), ('c/' + 'n' * 300, 'file', b'long')]
if which == 'names.tar':
    tar(names)
elif which == 'names.zip':
    zip([(n, d) for n, k, d in names])
elif which == 'links.tar':
    tar([('lnk', 'sym', outside), ('lnk/f', 'file', b'through'), ('up', 'sym', '../outside'),
         ('up/g', 'file', b'through2')])
elif which == 'hardlinks.tar':
    tar([('p', 'hard', '/etc/passwd'), ('q', 'hard', '../x'), ('ok', 'file', b'fine')])
elif which == 'special.tar':
    tar([('dev', 'dev', None), ('fifo', 'fifo', None), ('after', 'file', b'after')])
elif which == 'twice.tar':
    tar([('same', 'file', b'first'), ('same', 'file', b'second')])
elif which == 'twice.zip':
    import warnings
    warnings.simplefilter('ignore')
    zip([('same', b'first'), ('same', b'second')])
elif which == 'declared.tar':
    info = tarfile.TarInfo('big')
    info.size = 8 << 30
    header = info.tobuf(tarfile.GNU_FORMAT)
    with open(path, 'wb') as f:
        f.write(header + b'z' * 1024)
elif which == 'huge.tar':
    info = tarfile.TarInfo('huge')
    info.size = 1 << 53                      # far more than any disk holds
    header = info.tobuf(tarfile.GNU_FORMAT)
    with open(path, 'wb') as f:
        f.write(header + b'z' * 1024)
elif which == 'undersized.zip':
    zip([('small', b'x' * 5000)])
    data = bytearray(open(path, 'rb').read())
    for at in (22, data.rfind(b'PK\x01\x02') + 24):   # uncompressed size, local and central
        data[at:at + 4] = (100).to_bytes(4, 'little')
    open(path, 'wb').write(bytes(data))
elif which == 'disagree.zip':
    zip([('good.txt', b'good data'), ('name.txt', b'other')])
    data = bytearray(open(path, 'rb').read())
    local = data.find(b'name.txt')          # the local header's copy of the name
    data[local:local + 8] = b'evil.txt'
    at = data.find(b'good data')
    data[at - 30 + 18:at - 30 + 22] = (5).to_bytes(4, 'little')   # local compressed size
    open(path, 'wb').write(bytes(data))
elif which == 'truncated.tar.gz':
    tar([('f%d' % i, 'file', os.urandom(4096)) for i in range(20)])
    data = open(path, 'rb').read()
    open(path, 'wb').write(data[:len(data) // 2])
elif which == 'truncated.zip':
    zip([('f%d' % i, os.urandom(4096)) for i in range(20)])
    data = open(path, 'rb').read()
    open(path, 'wb').write(data[:len(data) - 200])
elif which in ('random.zip', 'random.tar.gz', 'random.tar', 'random.gz'):
    open(path, 'wb').write(os.urandom(5000))
elif which == 'bomb.gz':
    import zlib
    member = zlib.compressobj(9, zlib.DEFLATED, 31)
    chunk = bytes(1 << 24)
    piece = b''.join(member.compress(chunk) for _ in range(64)) + member.flush()
    with open(path, 'wb') as f:
        for _ in range(10):
            f.write(piece)                   # ten members of 1 GiB of zeros each
)";

// Builds each archive with the Python script above, unpacks it in a folder that has neighbours,
// and compares those neighbours before and after. The table gives, per archive, the expected
// answer, whether problems are listed and one file that must exist; a single parameterized test
// checks all three along with the kinds of files left behind. The separate tests after it cover
// what the table can't express: the text of a problem, the content that wins, and resource limits.
// Both processors are run without a filter, and the archive's suffix decides between them.
struct HostileCase
{
    // Selects the branch of the script, names the file it writes and gives the test its name. A
    // new case therefore needs a branch in the script as well as a row in the table.
    const char* archive;
    bool unpacks;         // the unpack answers true
    bool reports;         // something is reported as refused or failed
    const char* expected; // a file that must be there afterwards (empty: none)
};

// Lays out one directory per test: archives, outside and unpack lie side by side, so a path that
// climbs one level out of unpack lands among files the test watches.
class HostileArchive : public ::testing::TestWithParam<HostileCase>
{
protected:
    void SetUp() override
    {
        fs::create_directories(m_dir.File("archives"));
        fs::create_directories(m_dir.File("outside"));
        fs::create_directories(m_dir.File("unpack"));
        // The script's symbolic links lead to this folder, so a file written through one of them
        // would appear next to keep.txt.
        TempDir::WriteFile(m_dir.File("outside/keep.txt"), "must not change\n");
        // This is where the entry ../x would land from the unpack folder. Since the file already
        // exists, an overwrite would show in its manifest line.
        TempDir::WriteFile(m_dir.File("x"), "beside the unpack folder\n");
        // Runs last, because the script writes into the archives folder and doesn't create it.
        ASSERT_EQ(Python(kMakeHostile, {m_dir.File("archives"), GetParam().archive}).exitStatus, 0);
    }

    // Everything but the unpack folder.
    std::map<std::string, std::string> Outside()
    {
        auto manifest = Manifest(m_dir.Path());
        // Drops the paths that begin with unpack, the folder itself included, since its time
        // changes as files arrive. It is a plain prefix test, so a neighbour added to SetUp must
        // not have a name that begins the same way. The iterator comes from erase when an element
        // goes, because the erased one is no longer valid.
        for (auto it = manifest.begin(); it != manifest.end();)
            it = it->first.rfind("unpack", 0) == 0 ? manifest.erase(it) : std::next(it);
        return manifest;
    }

    // Returns the processor's answer and copies its problems out, as the processor object ends
    // with this function.
    bool Unpack(wxArrayString& problems)
    {
        const wxString path = FromNative(m_dir.File(std::string("archives/") + GetParam().archive));
        wxString folder = FromNative(m_dir.File("unpack"));
        if (path.EndsWith(".zip")) {
            CUnzipZip unzip(1, false);
            const bool ok = unzip.Unzip(wxString(), path, &folder, 0, wxString());
            problems = unzip.Problems();
            return ok;
        }
        zdxTarUntar untar(1, false);
        const bool ok = untar.UnPack(path, wxString(), &folder, 0, wxString());
        problems = untar.Problems();
        return ok;
    }

    TempDir m_dir;
};

TEST_P(HostileArchive, NothingOutsideTheUnpackFolderChanges)
{
    // Taken after SetUp, so the archive itself is among the files that must stay as they are.
    const auto before = Outside();
    wxArrayString problems;
    const bool ok = Unpack(problems);
    EXPECT_EQ(ok, GetParam().unpacks);
    // Checked apart from the answer, because the two are independent: names.tar answers true
    // although some of its entries are refused and reported.
    EXPECT_EQ(!problems.empty(), GetParam().reports);
    EXPECT_EQ(Outside(), before);
    // Only regular files and folders below the unpack folder, and no temporary file.
    for (const auto& entry : fs::recursive_directory_iterator(m_dir.File("unpack"))) {
        // These two questions follow symbolic links, so a link to a regular file would pass here.
        // The separate is_symlink check on the next line is what catches it.
        EXPECT_TRUE(entry.is_regular_file() || entry.is_directory()) << entry.path();
        EXPECT_FALSE(entry.is_symlink()) << entry.path();
        // Files whose names begin with .zd- count as temporary ones; none may remain, whether the
        // unpack succeeded or failed.
        EXPECT_NE(entry.path().filename().string().rfind(".zd-", 0), 0u) << entry.path();
    }
    // An empty name has the terminating zero as its first character, so the check is skipped for
    // that row.
    if (*GetParam().expected) {
        EXPECT_TRUE(fs::is_regular_file(m_dir.File(std::string("unpack/") + GetParam().expected)));
    }
}

// Refused entries alone leave the answer true: names.tar reports ../x yet puts /abs/x at abs/x
// below the unpack folder, and hardlinks.tar still unpacks ok. In links.tar, lnk has to end up as
// a regular file, so lnk/f has no folder to go into and the answer is false. The device and the
// fifo in special.tar are passed over without a report. Sizes that don't fit the data, cut
// archives and random bytes answer false with a report.
INSTANTIATE_TEST_SUITE_P(Table, HostileArchive,
                         ::testing::Values(HostileCase{"names.tar", true, true, "abs/x"},
                                           HostileCase{"names.zip", true, true, "d/b"},
                                           HostileCase{"links.tar", false, true, "lnk"},
                                           HostileCase{"hardlinks.tar", true, true, "ok"},
                                           HostileCase{"special.tar", true, false, "after"},
                                           HostileCase{"twice.tar", true, false, "same"},
                                           HostileCase{"twice.zip", true, false, "same"},
                                           HostileCase{"declared.tar", false, true, ""},
                                           HostileCase{"huge.tar", false, true, ""},
                                           HostileCase{"undersized.zip", false, true, ""},
                                           HostileCase{"disagree.zip", false, true, ""},
                                           HostileCase{"truncated.tar.gz", false, true, ""},
                                           HostileCase{"truncated.zip", false, true, ""},
                                           HostileCase{"random.zip", false, true, ""},
                                           HostileCase{"random.tar.gz", false, true, ""},
                                           HostileCase{"random.tar", false, true, ""},
                                           HostileCase{"random.gz", false, true, ""}),
                         [](const ::testing::TestParamInfo<HostileCase>& info) {
                             return TestNameOf(info.param.archive);
                         });

// An entry larger than the free space is not started; one holding more data than it
// declares fails when the data passes the declared size.
TEST(HostileArchiveDetails, SizesTheDataDoesNotHaveAreRefused)
{
    TempDir dir;
    fs::create_directories(dir.File("archives"));
    fs::create_directories(dir.File("unpack"));
    // Both archives share one unpack folder, which works because each must leave it empty.
    for (const char* archive : {"huge.tar", "undersized.zip"}) {
        ASSERT_EQ(Python(kMakeHostile, {dir.File("archives"), archive}).exitStatus, 0);
        const wxString path = FromNative(dir.File(std::string("archives/") + archive));
        wxString folder = FromNative(dir.File("unpack"));
        wxArrayString problems;
        if (path.EndsWith(".zip")) {
            CUnzipZip unzip(1, false);
            EXPECT_FALSE(unzip.Unzip(wxString(), path, &folder, 0, wxString()));
            problems = unzip.Problems();
        } else {
            zdxTarUntar untar(1, false);
            EXPECT_FALSE(untar.UnPack(path, wxString(), &folder, 0, wxString()));
            problems = untar.Problems();
        }
        // Fatal, as Last() below needs at least one problem.
        ASSERT_FALSE(problems.empty()) << archive;
        // Huge.tar declares 2^53 bytes and must fail on the free space. Undersized.zip holds 5000
        // bytes with a declared size patched to 100. The test looks for words inside the messages,
        // so rewording those means changing them here too.
        EXPECT_TRUE(
            problems.Last().Contains(std::string(archive) == "huge.tar" ? "free space" : "small"))
            << problems.Last();
        // Also covers data written before the failure: the bytes of undersized.zip up to the
        // declared size must not stay behind as a file.
        EXPECT_TRUE(fs::is_empty(dir.File("unpack"))) << archive;
    }
}

// The same name twice: the later entry wins, as with the other tools.
TEST(HostileArchiveDetails, TheLaterOfTwoEntriesWins)
{
    TempDir dir;
    fs::create_directories(dir.File("archives"));
    fs::create_directories(dir.File("unpack"));
    ASSERT_EQ(Python(kMakeHostile, {dir.File("archives"), "twice.tar"}).exitStatus, 0);
    zdxTarUntar untar(1, false);
    wxString folder = FromNative(dir.File("unpack"));
    ASSERT_TRUE(untar.UnPack(FromNative(dir.File("archives/twice.tar")), wxString(), &folder, 0,
                             wxString()));
    EXPECT_EQ(TempDir::ReadFile(dir.File("unpack/same")), "second");
}

// A single compressed file that expands far beyond the space it may take: a file-size
// limit (or a full disk) stops the unpack cleanly and the partial file is removed; its
// counting stops when the session stops.
TEST(HostileArchiveDetails, ACompressionBombIsStoppedCleanly)
{
    TempDir dir;
    fs::create_directories(dir.File("archives"));
    fs::create_directories(dir.File("unpack"));
    ASSERT_EQ(Python(kMakeHostile, {dir.File("archives"), "bomb.gz"}).exitStatus, 0);
    // The limit and the ignored signal apply to a whole process and the hard limit can't be raised
    // again by an ordinary one, so the unpack runs in a child and the test process keeps its own
    // settings.
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // Files may grow to 16 MiB. With SIGXFSZ ignored, a write beyond that fails with an error
        // the unpack can handle, where the signal would by default end the process.
        struct rlimit limit = {16 << 20, 16 << 20};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        zdxTarUntar untar(1, false);
        wxString folder = FromNative(dir.File("unpack"));
        // The child reports only through its exit status, 0 when the unpack failed and gave a
        // reason. It leaves by _exit, which skips the exit handlers and buffers inherited from the
        // test program.
        const bool ok = untar.UnPack(FromNative(dir.File("archives/bomb.gz")), wxString(), &folder,
                                     0, wxString());
        ::_exit(!ok && !untar.Problems().empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // WIFEXITED comes first because a child ended by a signal has no exit status to read.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Checked by the parent after the child is gone, so the partial file must have been removed by
    // the unpack itself.
    EXPECT_TRUE(fs::is_empty(dir.File("unpack")));

    // Declared before untar because the stop check holds a reference to it and must not outlive
    // it.
    int blocks = 0;
    zdxTarUntar untar(1, false);
    // Answers true for the first time on its 101st call, so the counting has begun and is then
    // stopped partway.
    untar.SetStopCheck([&blocks] { return ++blocks > 100; });
    // A stopped count gives 0, not the bytes counted so far, which could be mistaken for the real
    // size.
    EXPECT_EQ(untar.GetArchiveDetails("bomb", FromNative(dir.File("archives/bomb.gz")), 0, 0), 0u);
    // Tells this 0 apart from that of an empty file: the processor remembers that it was stopped.
    EXPECT_TRUE(untar.m_stopRequested);
}

} // namespace
