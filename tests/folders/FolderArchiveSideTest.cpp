// Archive sides, listed in place through the program's lister on the archive reader and
// through Python's zipfile and tarfile (the oracle): the placement of entries, an archive
// against its own extraction, a side inside an archive, links and special files, hostile
// and truncated archives, the refusal while archives are not available, and the
// refresh's membership test.
#include "files/ArchiveKinds.h"
#include "folders/FolderEngineFixture.h"
#include "folders/FolderErrors.h"
#include "folders/PythonArchiveLister.h"
#include "folders/ReaderArchiveLister.h"
#include "folders/directory_file_data.h"
#include "platform/Process.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs the script with args as sys.argv[1] onwards. The last line of stderr goes into the failure
// message because a Python traceback ends with the exception itself. A failed ASSERT returns from
// this helper only, so the calling test goes on.
void Python(const std::string& script, const std::vector<std::string>& args = {})
{
    std::vector<std::string> argv = {"/usr/bin/python3", "-c", script};
    argv.insert(argv.end(), args.begin(), args.end());
    const zdPlatform::ProcessOutput run = zdPlatform::RunProcess(argv);
    ASSERT_EQ(run.exitStatus, 0) << (run.err.empty() ? std::string() : run.err.back());
}

// Runs argv directly and expects exit status 0. As in Python above, a failure is recorded but does
// not stop the caller.
void Program(const std::vector<std::string>& argv)
{
    const zdPlatform::ProcessOutput run = zdPlatform::RunProcess(argv);
    ASSERT_EQ(run.exitStatus, 0) << argv[0] << " " << (run.err.empty() ? "" : run.err.back());
}

enum class Lister
{
    Reader,
    Python
};

// The text becomes part of the generated test names, so it must stay alphanumeric and differ for
// each lister.
std::string ListerName(Lister lister)
{
    return lister == Lister::Reader ? "Reader" : "Python";
}

// Holds the scratch folder, the engine and both listers, so that a test can pick one by value.
// Tests that need a certain lister use this class directly; those that must hold for both go
// through the parameterised classes below.
class ArchiveSideBase : public ::testing::Test
{
protected:
    // Side 1 is the archive (type code) at path; side 2 a folder.
    void UseArchive(const std::string& path, uint64_t type, Lister lister)
    {
        // Index 0 of the settings is side 1. The path is that of the archive file itself, even
        // when the compared side is a folder inside it.
        f.host.settings.archiveType[0] = type;
        f.host.settings.archivePath[0] = PathText(path);
        // The host gets a pointer to a member of this fixture, so the chosen lister remains valid
        // for the whole test body.
        if (lister == Lister::Reader)
            f.host.archives = &reader;
        else
            f.host.archives = &python;
    }

    TempDir dir;
    FolderEngineFixture f;
    ReaderArchiveLister reader;
    PythonArchiveLister python;
};

class ArchiveSide : public ArchiveSideBase, public ::testing::WithParamInterface<Lister>
{
protected:
    // Hides the three-argument form of the base and fills in the lister from the test's parameter,
    // so each test body runs once with the reader and once with Python.
    void UseArchive(const std::string& path, uint64_t type)
    {
        ArchiveSideBase::UseArchive(path, type, GetParam());
    }
};

TEST_P(ArchiveSide, EntriesArePlacedAsPythonListsThemWithImpliedFolders)
{
    const std::string zip = dir.File("x.zip");
    // The zip covers three placements: "a/b/deep.txt" has no entries for its folders, "later/" has
    // one of its own, and "dup.txt" occurs twice. The seconds are even because zip stores times in
    // steps of two seconds.
    Python(R"PY(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w") as z:
    z.writestr(zipfile.ZipInfo("top.txt", (2020, 1, 2, 3, 4, 6)), "top")
    z.writestr(zipfile.ZipInfo("a/b/deep.txt", (2021, 5, 6, 7, 8, 10)), "deep!")
    z.writestr(zipfile.ZipInfo("later/", (2019, 1, 1, 0, 0, 0)), "")
    z.writestr(zipfile.ZipInfo("later/in.txt", (2019, 1, 1, 0, 0, 0)), "i")
    z.writestr(zipfile.ZipInfo("dup.txt", (2020, 1, 1, 0, 0, 0)), "one")
    z.writestr(zipfile.ZipInfo("dup.txt", (2020, 1, 1, 0, 0, 2)), "second")
)PY",
           {zip});
    const std::string empty = dir.File("empty");
    ::mkdir(empty.c_str(), 0755);
    UseArchive(zip, ZD_ARCHIVE_ZIP);
    f.Run(zip, empty);
    // The expected values come from Python's listing even when the run used the reader, so the
    // reader is checked against an independent listing.
    const ArchiveListing listing = python.List(PathText(zip), ZD_ARCHIVE_ZIP);
    const auto rows = f.Rows();
    // Assigning by name lets a later entry replace an earlier one, which is the rule expected of
    // the engine for duplicates. The pointers refer into listing, which must outlive this map.
    std::map<std::string, const ArchiveListEntry*> last;
    for (const ArchiveListEntry& entry : listing.entries)
        last[entry.name] = &entry;
    // Four files plus the folders "a/", "a/b/" and "later/". The two entries of "dup.txt" make one
    // row.
    ASSERT_EQ(rows.size(), 7u);
    for (const char* path : {"top.txt", "a/b/deep.txt", "later/in.txt", "dup.txt"}) {
        ASSERT_TRUE(rows.count(path)) << path;
        const directory_result_file_data* row = rows.at(path).row;
        EXPECT_EQ(row->size[0], last.at(path)->size) << path;
        EXPECT_EQ(row->mod_time[0], last.at(path)->mtimeMs) << path;
        EXPECT_TRUE(rows.at(path).Present(0) && !rows.at(path).Present(1));
    }
    // The length of "second"; the first entry, "one", would have given 3.
    EXPECT_EQ(rows.at("dup.txt").row->size[0], 6u);
    // An implied folder has no entry to take a time from, so its time stays 0, while "later/"
    // below keeps the time of its own entry.
    EXPECT_EQ(rows.at("a/").row->mod_time[0], 0);
    EXPECT_EQ(rows.at("later/").row->mod_time[0], last.at("later/")->mtimeMs);
    EXPECT_TRUE(rows.count("a/b/"));
    EXPECT_EQ(f.host.LastReport().state, FolderRunState::Complete);
}

// One archive format with the commands that make and unpack it. The words ARCHIVE, FOLDER and OUT
// in the commands are placeholders, replaced by real paths when the test runs; name also serves as
// the file extension.
struct ArchiveKind
{
    const char* name;
    uint64_t type;
    std::vector<std::string> pack; // the program that packs folder "tree" into the archive
    std::vector<std::string> unpack;
};

// Combines each archive kind with each lister. The commands are those of outside programs, so the
// extraction compared with does not depend on the code under test.
class AgainstExtraction : public ArchiveSideBase,
                          public ::testing::WithParamInterface<std::tuple<ArchiveKind, Lister>>
{
};

TEST_P(AgainstExtraction, AnArchiveIsIdenticalToItsExtractionAndOneChangedMemberDiffers)
{
    const ArchiveKind& kind = std::get<0>(GetParam());
    BuildTree(dir.File("tree"), {TreeFile("a.txt", "alpha"), TreeFile("sub/b.txt", "beta"),
                                 TreeFile("sub/deeper/c.txt", "gamma"), TreeFile("empty", "")});
    const std::string archive = dir.File(std::string("x.") + kind.name);
    // The parameter is constant and shared, so the placeholders are replaced in a copy. Only an
    // argument that equals the word as a whole is replaced.
    std::vector<std::string> pack = kind.pack;
    for (std::string& arg : pack) {
        if (arg == "ARCHIVE")
            arg = archive;
        if (arg == "FOLDER")
            arg = dir.File("tree");
    }
    Program(pack);
    const std::string out = dir.File("out");
    ::mkdir(out.c_str(), 0755);
    std::vector<std::string> unpack = kind.unpack;
    for (std::string& arg : unpack) {
        if (arg == "ARCHIVE")
            arg = archive;
        if (arg == "OUT")
            arg = out;
    }
    Program(unpack);
    // Set after packing and unpacking, so the archive is there before the engine is run on it.
    UseArchive(archive, kind.type, std::get<1>(GetParam()));
    f.Run(archive, out);
    auto rows = f.Rows();
    // Four files and the folders "sub/" and "sub/deeper/". Packing "." makes tar begin its names
    // with "./", which must not add a row or a level.
    ASSERT_EQ(rows.size(), 6u);
    for (const auto& [path, row] : rows) {
        if (!row.folder) {
            EXPECT_TRUE(row.Identical(0, 1)) << path;
        }
    }
    // Only the extracted copy changes, from 4 to 5 bytes, while the archive stays as it was.
    TempDir::WriteFile(out + "/sub/b.txt", "BETA!");
    f.engine->SetReCompare(1);
    f.Run(archive, out);
    rows = f.Rows();
    for (const auto& [path, row] : rows) {
        if (!row.folder) {
            // Comparing the two truth values checks both directions: the changed file must differ
            // and all the others must still be identical.
            EXPECT_EQ(row.Identical(0, 1), path != "sub/b.txt") << path;
        }
    }
}

// Writes file entries only, with names relative to the folder. The zip therefore has no folder
// entries, and the rows for "sub/" and "sub/deeper/" must come from the file names.
const std::string kZipFolder = R"PY(
import os, sys, zipfile
archive, folder = sys.argv[1], sys.argv[2]
with zipfile.ZipFile(archive, "w") as z:
    for root, dirs, files in sorted(os.walk(folder)):
        for name in sorted(files):
            path = os.path.join(root, name)
            z.write(path, os.path.relpath(path, folder))
)PY";

// Four kinds times two listers give eight tests.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AgainstExtraction,
    ::testing::Combine(
        ::testing::Values(ArchiveKind{"tar",
                                      ZD_ARCHIVE_TAR,
                                      {"/usr/bin/tar", "-cf", "ARCHIVE", "-C", "FOLDER", "."},
                                      {"/usr/bin/tar", "-xf", "ARCHIVE", "-C", "OUT"}},
                          ArchiveKind{"tar.gz",
                                      ZD_ARCHIVE_TAR_GZ,
                                      {"/usr/bin/tar", "-czf", "ARCHIVE", "-C", "FOLDER", "."},
                                      {"/usr/bin/tar", "-xf", "ARCHIVE", "-C", "OUT"}},
                          ArchiveKind{"tar.bz2",
                                      ZD_ARCHIVE_TAR_BZ2,
                                      {"/usr/bin/tar", "-cjf", "ARCHIVE", "-C", "FOLDER", "."},
                                      {"/usr/bin/tar", "-xf", "ARCHIVE", "-C", "OUT"}},
                          ArchiveKind{"zip",
                                      ZD_ARCHIVE_ZIP,
                                      {"/usr/bin/python3", "-c", kZipFolder, "ARCHIVE", "FOLDER"},
                                      {"/usr/bin/unzip", "-q", "ARCHIVE", "-d", "OUT"}}),
        ::testing::Values(Lister::Reader, Lister::Python)),
    [](const ::testing::TestParamInfo<std::tuple<ArchiveKind, Lister>>& info) {
        // Test names may not contain dots, so "tar.gz" with the reader becomes "tar_gzReader".
        std::string name = std::get<0>(info.param).name;
        std::replace(name.begin(), name.end(), '.', '_');
        return name + ListerName(std::get<1>(info.param));
    });

TEST_P(ArchiveSide, ASidePathInsideTheArchiveComparesThatFolderOnly)
{
    BuildTree(dir.File("tree"), {TreeFile("outside.txt", "o"), TreeFile("inner/x.txt", "x"),
                                 TreeFile("inner/deep/y.txt", "y")});
    const std::string tar = dir.File("x.tar");
    Program({"/usr/bin/tar", "-cf", tar, "-C", dir.File("tree"), "."});
    BuildTree(dir.File("other"), {TreeFile("x.txt", "x"), TreeFile("deep/y.txt", "y")});
    // The copies were written separately and have times of their own. Taking over the times of the
    // packed files keeps a time difference from hiding a placement error.
    Program({"/usr/bin/touch", "-r", dir.File("tree/inner/x.txt"), dir.File("other/x.txt")});
    Program(
        {"/usr/bin/touch", "-r", dir.File("tree/inner/deep/y.txt"), dir.File("other/deep/y.txt")});
    UseArchive(tar, ZD_ARCHIVE_TAR);
    // The side's path continues past the archive file, while the archive path in the settings
    // still ends at "x.tar". The rest, "/inner", selects the folder that becomes the root of this
    // side.
    f.Run(tar + "/inner", dir.File("other"));
    const auto rows = f.Rows();
    // "x.txt", "deep/" and "deep/y.txt": the names have lost the "inner/" prefix, so they line up
    // with the other folder.
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows.at("x.txt").Identical(0, 1));
    EXPECT_TRUE(rows.at("deep/y.txt").Identical(0, 1));
    EXPECT_FALSE(rows.count("outside.txt"));
}

// The reader's name rule makes an absolute name relative, as tar's unpack does; the
// placement alone refuses it.
TEST_P(ArchiveSide, NamesOutsideTheArchiveAreNotPlacedAndMakeTheListingIncomplete)
{
    const std::string tar = dir.File("hostile.tar");
    // The third name looks harmless at its start: "ok/.." returns to the root and the next ".."
    // leaves it. Judging it takes the whole path, not just the first part.
    Python(R"PY(
import io, sys, tarfile
with tarfile.open(sys.argv[1], "w") as t:
    for name in ("../evil.txt", "/abs.txt", "ok/../../up.txt", "fine.txt"):
        data = b"x"
        info = tarfile.TarInfo(name)
        info.size = len(data)
        t.addfile(info, io.BytesIO(data))
)PY",
           {tar});
    const std::string empty = dir.File("empty");
    ::mkdir(empty.c_str(), 0755);
    UseArchive(tar, ZD_ARCHIVE_TAR);
    f.Run(tar, empty);
    const auto rows = f.Rows();
    const bool reader = GetParam() == Lister::Reader;
    // With the reader, "abs.txt" joins "fine.txt", which makes two rows. Python hands over
    // "/abs.txt" unchanged and it is refused, which leaves one.
    ASSERT_EQ(rows.size(), reader ? 2u : 1u);
    EXPECT_TRUE(rows.count("fine.txt"));
    EXPECT_EQ(rows.count("abs.txt"), reader ? 1u : 0u);
    // Leaving out an entry must show on the side itself, or the rows would pass for everything the
    // archive holds.
    EXPECT_FALSE(ZdListingComplete(*f.Top(), 0));
    const FolderRunReport report = f.host.LastReport();
    EXPECT_EQ(report.state, FolderRunState::Failed);
    // Refused names are counted by code: two with the reader, three with Python, where "/abs.txt"
    // is refused as well.
    int unsafe = 0;
    for (const FolderRunError& error : report.errors)
        unsafe += error.code == ZD_ERR_UNSAFE_NAME ? 1 : 0;
    EXPECT_EQ(unsafe, reader ? 2 : 3);
}

// A zip that flags its names UTF-8 although one is not (as bsdtar writes a name of other
// bytes): that entry, which the reader cannot name, is said to have a name that cannot
// be read, never to lead outside the archive, and the others are placed.
TEST_F(ArchiveSideBase, AnEntryWhoseNameCannotBeReadIsSaidSoAndTheOthersArePlaced)
{
    const std::string zip = dir.File("flagged.zip");
    // The replacement has the same nine bytes of length, so the offsets stored in the zip still
    // hold. It changes both places where zip keeps the name, the local header and the central
    // directory. Byte E9 opens a three-byte UTF-8 sequence that the letter "A" cannot continue, so
    // the name is invalid although its UTF-8 flag is set.
    Python(R"PY(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w") as z:
    z.writestr("caf\u00e9.bin", "x")
    z.writestr("fine.txt", "y")
data = open(sys.argv[1], "rb").read()
open(sys.argv[1], "wb").write(data.replace("caf\u00e9.bin".encode(), b"caf\xe9A.bin"))
)PY",
           {zip});
    const std::string empty = dir.File("empty");
    ::mkdir(empty.c_str(), 0755);
    UseArchive(zip, ZD_ARCHIVE_ZIP, Lister::Reader);
    f.Run(zip, empty);
    const auto rows = f.Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows.count("fine.txt"));
    EXPECT_FALSE(ZdListingComplete(*f.Top(), 0));
    const FolderRunReport report = f.host.LastReport();
    // Exactly one error, so the bad entry is reported once and the good one causes none. The code
    // checked next sets it apart from ZD_ERR_UNSAFE_NAME.
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0].code, ZD_ERR_UNUSABLE_NAME);
}

TEST_P(ArchiveSide, ATruncatedArchiveIsAnErrorWithWhatWasRead)
{
    std::vector<TreeEntry> tree;
    // Each file takes 4608 bytes in the tar: a 512-byte header and 4000 bytes of data padded to
    // 4096.
    for (int i = 0; i < 40; ++i)
        tree.push_back(TreeFile("f" + std::to_string(i), std::string(4000, char('a' + i % 26))));
    BuildTree(dir.File("tree"), tree);
    const std::string tar = dir.File("cut.tar");
    Program({"/usr/bin/tar", "-cf", tar, "-C", dir.File("tree"), "."});
    // At 4608 bytes a file, the cut at 60000 falls at about the thirteenth of the 40, well inside
    // the archive, so there is both something to list and something lost.
    ASSERT_EQ(::truncate(tar.c_str(), 60000), 0);
    const std::string empty = dir.File("empty");
    ::mkdir(empty.c_str(), 0755);
    UseArchive(tar, ZD_ARCHIVE_TAR);
    f.Run(tar, empty);
    const auto rows = f.Rows();
    // Both bounds matter: the entries before the cut are kept, and those after it are not made up.
    EXPECT_GT(rows.size(), 0u);
    EXPECT_LT(rows.size(), 40u);
    // The error is marked on the top row for the archive's side, so it stays visible in the tree
    // as well as in the run's report.
    EXPECT_TRUE(f.Top()->status & ZdSideBit(ZD_ST_ERROR, 0));
    EXPECT_FALSE(ZdListingComplete(*f.Top(), 0));
    EXPECT_EQ(f.host.LastReport().state, FolderRunState::Failed);
}

// A tar.gz whose compressed stream was damaged in the middle: GNU tar lists only part
// of it and fails. The library then skips ahead to a header it can read; what it lists
// after that is no whole listing, so the side is an error, never complete.
TEST_F(ArchiveSideBase, ADamagedCompressedArchiveIsNeverListedComplete)
{
    // Twenty small files with numbered names; the counts below are measured against this number.
    std::vector<TreeEntry> tree;
    for (int i = 0; i < 20; ++i)
        tree.push_back(TreeFile("f" + std::to_string(100 + i) + ".txt",
                                "line " + std::to_string(i) + " of the file\n"));
    BuildTree(dir.File("tree"), tree);
    const std::string whole = dir.File("whole.tar.gz");
    Program({"/usr/bin/tar", "-czf", whole, "-C", dir.File("tree"), "."});
    std::string bytes = TempDir::ReadFile(whole);
    const std::string damaged = dir.File("damaged.tar.gz");
    // Where a changed byte does suitable damage depends on the compressed bytes, so the place is
    // searched for instead of fixed.
    bool found = false;
    // The first byte of the stream's second half whose change GNU tar reports part-way
    // through.
    for (size_t at = bytes.size() / 2; !found && at + 20 < bytes.size(); ++at) {
        // Starts from the whole archive each time, so that exactly one byte is damaged in each
        // attempt.
        std::string changed = bytes;
        // Flipping one bit is certain to change the byte, whatever its value. The loop stops 20
        // bytes before the end, which leaves out the checksum and length that close a gzip stream.
        changed[at] = static_cast<char>(changed[at] ^ 0x10);
        TempDir::WriteFile(damaged, changed);
        const zdPlatform::ProcessOutput gnu =
            zdPlatform::RunProcess({"/usr/bin/tar", "-tzf", damaged});
        const zdPlatform::ProcessOutput test =
            zdPlatform::RunProcess({"/usr/bin/gzip", "-t", damaged});
        // Exit status 2 is GNU tar's fatal error. A whole listing would have 21 lines, the 20
        // files and "./", so between 4 and 17 lines means that tar got well into the archive but
        // not through it.
        found = gnu.exitStatus == 2 && test.exitStatus != 0 && gnu.out.size() > 3 &&
                gnu.out.size() < 18;
    }
    // Without such a damaged file the checks below would prove nothing, so the test stops here.
    ASSERT_TRUE(found);
    // The lister is asked directly first, which separates its own answer from what the engine
    // makes of it in the run below.
    const ArchiveListing listing = reader.List(PathText(damaged), ZD_ARCHIVE_TAR_GZ);
    EXPECT_EQ(listing.state, ArchiveListState::Damaged);
    EXPECT_FALSE(listing.reason.empty());
    EXPECT_GT(listing.entries.size(), 0u);
    EXPECT_LT(listing.entries.size(), 20u);

    const std::string empty = dir.File("empty");
    ::mkdir(empty.c_str(), 0755);
    UseArchive(damaged, ZD_ARCHIVE_TAR_GZ, Lister::Reader);
    f.Run(damaged, empty);
    EXPECT_TRUE(f.Top()->status & ZdSideBit(ZD_ST_ERROR, 0));
    EXPECT_FALSE(ZdListingComplete(*f.Top(), 0));
    EXPECT_EQ(f.host.LastReport().state, FolderRunState::Failed);
}

// As tar unpacks them: a hard link is a copy of its target, a symbolic link a link, a
// pipe a special file; a hard link to nothing unpacked is refused.
TEST_F(ArchiveSideBase, TheReaderListsLinksAndSpecialFilesAsTheyUnpack)
{
    const std::string tar = dir.File("links.tar");
    // Each member gets the same fixed time, which tar restores when it unpacks, so times do not
    // set the two sides apart. The target of "dangling.txt" is never added to the archive.
    Python(R"PY(
import io, sys, tarfile
def info(name, kind, link=""):
    i = tarfile.TarInfo(name)
    i.type, i.linkname, i.mtime = kind, link, 1600000000
    return i
with tarfile.open(sys.argv[1], "w") as t:
    data = b"payload"
    a = info("a.txt", tarfile.REGTYPE)
    a.size = len(data)
    t.addfile(a, io.BytesIO(data))
    t.addfile(info("hard.txt", tarfile.LNKTYPE, "a.txt"))
    t.addfile(info("sym", tarfile.SYMTYPE, "a.txt"))
    t.addfile(info("pipe", tarfile.FIFOTYPE))
    t.addfile(info("dangling.txt", tarfile.LNKTYPE, "missing.txt"))
)PY",
           {tar});
    const std::string out = dir.File("out");
    ::mkdir(out.c_str(), 0755);
    zdPlatform::RunProcess({"/usr/bin/tar", "-xf", tar, "-C", out}); // fails on the dangling link
    UseArchive(tar, ZD_ARCHIVE_TAR, Lister::Reader);
    f.Run(tar, out);
    const auto rows = f.Rows();
    // Stops before the lookups below, since at() throws for a missing row.
    ASSERT_TRUE(rows.count("a.txt") && rows.count("hard.txt") && rows.count("sym") &&
                rows.count("pipe"));
    EXPECT_FALSE(rows.count("dangling.txt"));
    EXPECT_TRUE(rows.at("a.txt").Identical(0, 1));
    EXPECT_TRUE(rows.at("hard.txt").Identical(0, 1));
    // A hard link's own tar header carries no data, here a size of 0. The 7 bytes are those of
    // "payload", so the size has to come from the link's target.
    EXPECT_EQ(rows.at("hard.txt").row->size[0], 7u);
    EXPECT_EQ(rows.at("sym").row->entry_kind[0], ZD_KIND_LINK);
    // The kinds are compared and not the contents. On side 2 the pipe is a real one, made by tar
    // when it unpacked.
    EXPECT_EQ(rows.at("pipe").row->entry_kind[0], ZD_KIND_FIFO);
    EXPECT_EQ(rows.at("pipe").row->entry_kind[1], ZD_KIND_FIFO);
    // The refused "dangling.txt" alone keeps this listing from being complete.
    EXPECT_FALSE(ZdListingComplete(*f.Top(), 0));
}

// The host's own lister is the archive reader: a file that is no archive is an error
// of its side, never an empty side whose rows all look one-sided.
TEST_F(ArchiveSideBase, AFileThatIsNoArchiveFailsTheRunNamingTheArchive)
{
    const std::string tar = dir.File("x.tar");
    // Two tar blocks of 512 bytes, neither of which is a valid header.
    TempDir::WriteFile(tar, std::string(1024, 'x'));
    const std::string other = dir.File("other");
    BuildTree(other, {TreeFile("a", "1")});
    // The settings are filled in by hand instead of through UseArchive, which would replace the
    // host's own lister with one from the fixture.
    f.host.settings.archiveType[0] = ZD_ARCHIVE_TAR;
    f.host.settings.archivePath[0] = PathText(tar);
    f.Run(tar, other);
    const FolderRunReport report = f.host.LastReport();
    EXPECT_EQ(report.state, FolderRunState::Failed);
    EXPECT_NE(report.Text().find(PathText(tar)), wxString::npos);
    EXPECT_NE(report.Text().find("The archive cannot be opened"), wxString::npos);
    // Tells a file that cannot be opened as an archive from a refusal to handle archives at all.
    EXPECT_EQ(report.Text().find("not available"), wxString::npos);
    // Even a failed run must leave a top row, which carries the incomplete listing. The check has
    // to come before the pointer is used.
    ASSERT_NE(f.Top(), nullptr);
    EXPECT_FALSE(ZdListingComplete(*f.Top(), 0));
}

TEST_P(ArchiveSide, TheRefreshKeepsTheMembersOfAnArchiveSide)
{
    BuildTree(dir.File("tree"), {TreeFile("a.txt", "a"), TreeFile("gone.txt", "g")});
    const std::string tar = dir.File("x.tar");
    Program({"/usr/bin/tar", "-cf", tar, "-C", dir.File("tree"), "."});
    UseArchive(tar, ZD_ARCHIVE_TAR);
    f.Run(tar, dir.File("tree"));
    // No side is remote, so membership must be decided from the disk for side 2 and from the
    // archive for side 1.
    const int remote[3] = {0, 0, 0};
    ::unlink(dir.File("tree/gone.txt").c_str());
    // The archive is packed again without "gone.txt", so the file is now missing on both sides.
    // The refresh has to consult the new archive; with the old listing the row would keep its
    // first side.
    Program({"/usr/bin/tar", "-cf", tar, "-C", dir.File("tree"), "."});
    {
        // Held for the refresh alone, as the tree is changed in place; the scope ends before the
        // rows are read.
        std::lock_guard<std::recursive_mutex> hold(f.engine->TreeLock());
        f.engine->List().UpdateResultList(f.engine->GetRootItem(), true, 0, 1, remote);
    }
    const auto rows = f.Rows();
    // No file exists at a path such as "x.tar/a.txt", so a refresh that looked for members on the
    // disk would drop this side.
    EXPECT_TRUE(rows.at("a.txt").Present(0) && rows.at("a.txt").Present(1));
    // With neither side left, the whole row goes, unlike a row that has lost only one side.
    EXPECT_FALSE(rows.count("gone.txt"));
}

// Registers each ArchiveSide test above for both listers, with the lister's name as the ending of
// the test name.
INSTANTIATE_TEST_SUITE_P(Listers, ArchiveSide, ::testing::Values(Lister::Reader, Lister::Python),
                         [](const ::testing::TestParamInfo<Lister>& info) {
                             return ListerName(info.param);
                         });

} // namespace
