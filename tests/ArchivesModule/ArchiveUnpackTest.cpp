// Unpacking by the tar and zip processors against what tar -x, bsdtar -x and unzip
// extract from the same archives, and the unpacking edge cases of both processors.
#include "ArchiveTestTools.h"

#include "ArchivesModule/CUnzipZip.h"
#include "ArchivesModule/zdxTarUntar.h"
#include "Config/NativePath.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace archive_test;

namespace {

// Unpacks archives that real tools or Python have just built and judges the result by comparing
// folders on disk. The first half makes one tree and its archives once for the suite, then holds
// the program's output against a reference tool's output from the same archive. The edge cases run
// one body twice, a bool choosing the tar or the zip processor over the same entry list. The
// remaining tests build a small archive of their own. Throughout, the folder string goes to the
// processors by pointer and may come back changed, so it is set anew before it is used for another
// unpack.
struct Archive
{
    // Serves as the file name in the suite's folder, as the key in s_made and, through TestNameOf,
    // as the test's name, so it has to be unique in the table.
    const char* name;
    std::vector<std::string> make; // run in the folder that holds the tree; ARCHIVE is replaced
    // Chooses the processor and the reference tools, and whether times are compared to the
    // nanosecond.
    bool zip;
};

// The same tree in several formats and compressions. The -y of zip stores symbolic links as links
// instead of following them, which is the case the last loop of ExpectSameFiles allows for. What
// bsdtar.zip excludes is absent for both sides of the comparison, since the reference tools
// extract from that same archive.
const Archive kArchives[] = {
    {"gnu.tar", {"tar", "--format=gnu", "-cf", "ARCHIVE", "tree"}, false},
    {"pax.tar.gz", {"tar", "--format=pax", "-czf", "ARCHIVE", "tree"}, false},
    {"gnu.tar.bz2", {"tar", "--format=gnu", "-cjf", "ARCHIVE", "tree"}, false},
    {"bsdtar.tgz", {"bsdtar", "-czf", "ARCHIVE", "tree"}, false},
    {"infozip.zip", {"zip", "-q", "-r", "-y", "ARCHIVE", "tree"}, true},
    {"bsdtar.zip",
     {"bsdtar", "--format", "zip", "--exclude", "tree/lat*", "-cf", "ARCHIVE", "tree"},
     true},
};

// Keeps two lifetimes apart: the static folder with the tree and its archives lasts for the whole
// suite and is only read by the tests, while m_dir belongs to one test, because GoogleTest makes a
// new fixture object for each.
class UnpackFixture : public ::testing::Test
{
public:
    // Runs once before the suite's first test. The tree has to exist before the loop, as the
    // commands name it relative to the folder they run in.
    static void SetUpTestSuite()
    {
        s_dir = std::make_unique<TempDir>();
        MakeTree(s_dir->Path());
        for (const Archive& archive : kArchives) {
            // A copy, because the table is const and the placeholder is replaced by a full path.
            std::vector<std::string> argv = archive.make;
            for (std::string& part : argv)
                if (part == "ARCHIVE")
                    part = Path(archive.name);
            // The outcome is remembered instead of asserted, so that one tool's failure stops the
            // tests of its own archive and leaves the others running.
            s_made[archive.name] = RunOk(argv, s_dir->Path());
        }
    }
    static void TearDownTestSuite() { s_dir.reset(); }
    static std::string Path(const std::string& name) { return s_dir->File(name); }

protected:
    // A fresh empty folder for one unpack.
    std::string Folder(const std::string& name)
    {
        // An existing folder is no error to create_directories, so asking twice for one name gives
        // the same folder with its contents. A test that reuses a name has to remove the folder in
        // between.
        const std::string folder = m_dir.File(name);
        fs::create_directories(folder);
        return folder;
    }

    static std::unique_ptr<TempDir> s_dir;
    static std::map<std::string, bool> s_made;
    TempDir m_dir;
};

std::unique_ptr<TempDir> UnpackFixture::s_dir;
std::map<std::string, bool> UnpackFixture::s_made;

// Runs the processor that fits the archive with an unpack that ignores no paths. The two calls
// take the archive path in different positions, second for Unzip and first for UnPack; both
// neighbours are wxString, so swapping them would still compile.
bool UnpackArchive(const Archive& archive, const std::string& path, const std::string& folder,
                   const wxString& filter, wxString* handedBack = nullptr)
{
    wxString out = FromNative(folder);
    bool ok = false;
    if (archive.zip) {
        CUnzipZip unzip(1, false);
        ok = unzip.Unzip(wxString(), FromNative(path), &out, 0, filter);
        // Last() may not be called on an empty wxArrayString, hence the test before it. The
        // expectation is not fatal: it records the reason, and the caller decides from the
        // returned value whether to go on.
        EXPECT_TRUE(ok) << (unzip.Problems().empty() ? "" : unzip.Problems().Last());
    } else {
        zdxTarUntar untar(1, false);
        ok = untar.UnPack(FromNative(path), wxString(), &out, 0, filter);
        EXPECT_TRUE(ok) << (untar.Problems().empty() ? "" : untar.Problems().Last());
    }
    if (handedBack)
        *handedBack = out;
    return ok;
}

// Uses lstat, so a symbolic link would give its own time and not its target's.
struct timespec TimeOf(const std::string& path)
{
    struct stat info;
    ::lstat(path.c_str(), &info);
    return info.st_mtim;
}

// Every regular file the tool extracted, with its bytes and time; ours may hold more
// only where the tool made a link (links become files).
void ExpectSameFiles(const std::string& ours, const std::string& theirs, bool zip)
{
    const auto oursFiles = RegularFiles(ours);
    const auto theirFiles = RegularFiles(theirs);
    // Without this, a tool that extracted nothing would leave the loop below with nothing to
    // compare, and the test would pass.
    ASSERT_FALSE(theirFiles.empty());
    for (const auto& [name, bytes] : theirFiles) {
        const auto found = oursFiles.find(name);
        // Fatal because found is dereferenced next. It leaves only this helper, so the calling
        // test still goes on to its next tool.
        ASSERT_NE(found, oursFiles.end()) << name;
        EXPECT_EQ(found->second, bytes) << name;
        const struct timespec mine = TimeOf(ours + "/" + name);
        const struct timespec other = TimeOf(theirs + "/" + name);
        EXPECT_EQ(mine.tv_sec, other.tv_sec) << name;
        // The pax format can carry fractions of a second, so tar entries have to agree to the
        // nanosecond; for zip entries whole seconds are enough.
        if (!zip) {
            EXPECT_EQ(mine.tv_nsec, other.tv_nsec) << name;
        }
    }
    // The opposite direction: a file that only we have is accepted if the tool has a symbolic link
    // at that path. If the tool has nothing there, is_symlink is false and the extra file fails
    // the test.
    for (const auto& [name, bytes] : oursFiles) {
        if (!theirFiles.count(name)) {
            EXPECT_TRUE(fs::is_symlink(theirs + "/" + name)) << name;
        }
    }
}

// Gives two independent references per format. None of the commands names a target folder, because
// these tools extract into the current one, which RunTool sets to the folder it is given.
std::vector<std::vector<std::string>> Extractors(const Archive& archive)
{
    if (archive.zip)
        return {{"unzip", "-q", "ARCHIVE"}, {"bsdtar", "-xf", "ARCHIVE"}};
    return {{"tar", "-xf", "ARCHIVE"}, {"bsdtar", "-xf", "ARCHIVE"}};
}

// UnpackFixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in Test a second time.
class UnpackEverything : public UnpackFixture, public ::testing::WithParamInterface<Archive>
{
};

// Unpacks once with our processor and compares that single result with a separate extraction by
// each reference tool.
TEST_P(UnpackEverything, GivesTheFilesTheOtherToolsExtract)
{
    const Archive& archive = GetParam();
    ASSERT_TRUE(s_made[archive.name]);
    const std::string ours = Folder("ours");
    ASSERT_TRUE(UnpackArchive(archive, Path(archive.name), ours, wxString()));
    int tool = 0;
    for (std::vector<std::string> argv : Extractors(archive)) {
        // Numbered folders, theirs1 and theirs2, keep the second tool from extracting over the
        // files of the first.
        const std::string theirs = Folder("theirs" + std::to_string(++tool));
        for (std::string& part : argv)
            if (part == "ARCHIVE")
                part = Path(archive.name);
        // bsdtar ends with status 1 after a name it could not convert, which it still extracts.
        const zdPlatform::ProcessOutput extracted = RunTool(argv, theirs);
        ASSERT_TRUE(extracted.exitStatus == 0 ||
                    (argv.front() == "bsdtar" && extracted.exitStatus == 1))
            << argv.front();
        // Adds the tool's name to failures raised inside the helper, which itself knows only the
        // file names.
        SCOPED_TRACE(argv.front());
        ExpectSameFiles(ours, theirs, archive.zip);
    }
}

// Passes a full entry name as the filter, once in plain ASCII and once with UTF-8 letters in both
// the folder and the file name, so that the name has to survive the conversion from native bytes
// to wxString and the match against the archive's own name.
TEST_P(UnpackEverything, OneEntryIsWhatTheToolsExtractOfIt)
{
    const Archive& archive = GetParam();
    ASSERT_TRUE(s_made[archive.name]);
    for (const std::string entry :
         {"tree/src/ArchivesModule/ArchiveReader.cpp", "tree/caf\xc3\xa9/na\xc3\xafve.txt"}) {
        const std::string ours = Folder("one-ours");
        ASSERT_TRUE(UnpackArchive(archive, Path(archive.name), ours, FromNative(entry)));
        const std::string theirs = Folder("one-theirs");
        ASSERT_TRUE(RunOk(
            {archive.zip ? "unzip" : "tar", archive.zip ? "-q" : "-xf", Path(archive.name), entry},
            theirs));
        // Compares the whole maps, so a second file unpacked by too wide a filter fails the test
        // just as a missing one does.
        EXPECT_EQ(RegularFiles(ours), RegularFiles(theirs)) << entry;
        // The next entry uses the same two folder names, and files left over from this one would
        // enter its comparison.
        fs::remove_all(ours);
        fs::remove_all(theirs);
    }
}

INSTANTIATE_TEST_SUITE_P(Archives, UnpackEverything, ::testing::ValuesIn(kArchives),
                         [](const ::testing::TestParamInfo<Archive>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // pax.tar.gz becomes pax_tar_gz.
                             return TestNameOf(info.param.name);
                         });

// --- The edge cases of unpacking, for tar archives and zip archives alike ------------

const char* kMakeEdgeArchives = R"(
import io, sys, tarfile, time, zipfile
entries = [('docs/', None), ('docs/a.txt', b'a'), ('DOCS', b'upper'), ('olddocs/a.txt', b'o'),
           ('x/docs/a.txt', b'x'), ('a/b/c.txt', b'c'), ('src/', None), ('src/m.c', b'm'),
           ('back\\slash.txt', b'b')]
stamp = 1600000001
with tarfile.open(sys.argv[1], 'w', format=tarfile.PAX_FORMAT) as t:
    for name, data in entries:
        info = tarfile.TarInfo(name.rstrip('/'))
        info.mtime = stamp + 0.5
        if data is None:
            info.type = tarfile.DIRTYPE
            t.addfile(info)
        else:
            info.size = len(data)
            info.mode = 0o700
            t.addfile(info, io.BytesIO(data))
with zipfile.ZipFile(sys.argv[2], 'w') as z:
    for name, data in entries:
        info = zipfile.ZipInfo(name, time.gmtime(stamp)[:6])
        z.writestr(info, b'' if data is None else data)
)";

// The parameter is true for the zip archive and false for the tar. Expectations that differ
// between the formats ask GetParam() in the test body.
class UnpackEdges : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        // One script run writes both archives from one entry list, the tar to its first argument
        // and the zip to its second. A fatal failure here keeps the test body from running.
        ASSERT_EQ(Python(kMakeEdgeArchives, {m_dir.File("e.tar"), m_dir.File("e.zip")}).exitStatus,
                  0);
    }
    std::string Archive() const { return m_dir.File(GetParam() ? "e.zip" : "e.tar"); }
    std::string Folder(const std::string& name)
    {
        fs::create_directories(m_dir.File(name));
        return m_dir.File(name);
    }
    // Returns the processor's answer without an expectation of its own, so the tests judge it.
    // Back receives the folder string as the processor left it, not as it was passed in.
    bool Unpack(const std::string& folder, const wxString& filter, wxString* back = nullptr,
                int ignorePaths = 0)
    {
        wxString out = FromNative(folder);
        bool ok = false;
        if (GetParam()) {
            CUnzipZip unzip(1, false);
            ok = unzip.Unzip(wxString(), FromNative(Archive()), &out, ignorePaths, filter);
        } else {
            zdxTarUntar untar(1, false);
            ok = untar.UnPack(FromNative(Archive()), wxString(), &out, ignorePaths, filter);
        }
        if (back)
            *back = out;
        return ok;
    }
    // Reduces an unpacked folder to its relative file names, for tests where the contents don't
    // matter.
    std::set<std::string> Files(const std::string& folder)
    {
        std::set<std::string> names;
        for (const auto& [name, bytes] : RegularFiles(folder))
            names.insert(name);
        return names;
    }

    TempDir m_dir;
};

TEST_P(UnpackEdges, AFilterTakesItsFolderAndTheNameInAnyCase)
{
    const std::string out = Folder("u");
    wxString back;
    ASSERT_TRUE(Unpack(out, "docs", &back));
    EXPECT_EQ(Files(out), (std::set<std::string>{"DOCS", "docs/a.txt"}));
    // The folder handed back has no trailing slash, although the zip entry is named docs/.
    EXPECT_EQ(back, FromNative(out) + "/docs");
}

// The entry list holds two folder entries, docs/ and then src/, so an unpack of everything must
// hand back docs.
TEST_P(UnpackEdges, HandsBackTheFirstFolderEntryOrTheFolderItself)
{
    const std::string out = Folder("u");
    wxString back;
    ASSERT_TRUE(Unpack(out, wxString(), &back));
    EXPECT_EQ(back, FromNative(out) + "/docs");
    EXPECT_FALSE(fs::exists(out + "/src/../empty"));
    // No folder entries among the entries unpacked: the folder as given.
    const std::string plain = Folder("p");
    // The folders a and a/b are made only because the file's path needs them. They have no entries
    // of their own and so don't count as a folder to hand back.
    ASSERT_TRUE(Unpack(plain, "a/b/c.txt", &back));
    EXPECT_EQ(back, FromNative(plain));
}

TEST_P(UnpackEdges, AFolderWithOrWithoutASlashGivesTheSameFiles)
{
    const std::string one = Folder("one");
    const std::string two = Folder("two");
    ASSERT_TRUE(Unpack(one, wxString()));
    // A slash added blindly between folder and name would be doubled here; the result must still
    // be the same files under the same relative names.
    ASSERT_TRUE(Unpack(two + "/", wxString()));
    EXPECT_EQ(RegularFiles(one), RegularFiles(two));
    // In a tar name a backslash is an ordinary character (the zip reader of the library
    // takes it for a separator).
    if (!GetParam()) {
        EXPECT_EQ(TempDir::ReadFile(one + "/back\\slash.txt"), "b");
    }
}

// With ignorePaths set to 1, a/b/c.txt loses only its first component and lands as b/c.txt; b is
// still created.
TEST_P(UnpackEdges, IgnoringPathsDropsTheFirstFolder)
{
    const std::string out = Folder("u");
    ASSERT_TRUE(Unpack(out, "a/b/c.txt", nullptr, 1));
    EXPECT_EQ(Files(out), (std::set<std::string>{"b/c.txt"}));
}

// The entry's own time (a tar entry's to the nanosecond, a zip entry's as stored, in
// two-second steps here) and the permissions 0666 less the mask.
TEST_P(UnpackEdges, FilesKeepTheEntrysTime)
{
    const std::string out = Folder("u");
    // A fixed mask makes the mode predictable: 0666 without the bits of 022 is 0644. The mask
    // belongs to the whole process, so it is put back before the first assertion that could leave
    // the test.
    const mode_t mask = ::umask(022);
    const bool ok = Unpack(out, "src/m.c");
    ::umask(mask);
    ASSERT_TRUE(ok);
    struct stat info;
    ASSERT_EQ(::stat((out + "/src/m.c").c_str(), &info), 0);
    // The stamp is odd on purpose of the check: a zip time in two-second steps can't hold
    // 1600000001 and gives 1600000000, while the tar entry keeps the exact second.
    EXPECT_EQ(info.st_mtim.tv_sec, GetParam() ? 1600000000 : 1600000001);
    // The tar entry is stored with mode 0700, so 0644 also shows that the archive's own
    // permissions are not applied.
    EXPECT_EQ(info.st_mode & 07777, 0644);
    if (!GetParam()) {
        // The script adds half a second to the stamp, which the pax header carries.
        EXPECT_EQ(info.st_mtim.tv_nsec, 500000000);
    }
}

// Without a folder there is no unpack: nothing is made up beside the archive.
TEST_P(UnpackEdges, AnUnpackWithoutAFolderFails)
{
    // Taken after SetUp has written the archives, so a file or folder created anywhere in the
    // test's directory shows up as a difference at the end.
    const auto before = Manifest(m_dir.Path());
    wxString empty;
    if (GetParam()) {
        CUnzipZip unzip(1, false);
        EXPECT_FALSE(unzip.Unzip(wxString(), FromNative(Archive()), nullptr, 0, wxString()));
        // An empty string is tested apart from the null pointer, since a check for one doesn't
        // cover the other.
        EXPECT_FALSE(unzip.Unzip(wxString(), FromNative(Archive()), &empty, 0, wxString()));
        // UnzipTo works on an archive opened beforehand. Opening must succeed, so that the refusal
        // which follows can only concern the folder.
        EXPECT_TRUE(unzip.InitUnzip(FromNative(Archive())));
        EXPECT_FALSE(unzip.UnzipTo(nullptr, 0, wxString(), wxString()));
    } else {
        zdxTarUntar untar(1, false);
        EXPECT_FALSE(untar.UnPack(FromNative(Archive()), wxString(), nullptr, 0, wxString()));
        EXPECT_FALSE(untar.UnPack(FromNative(Archive()), wxString(), &empty, 0, wxString()));
        EXPECT_FALSE(untar.UnPackTo(FromNative(Archive()), wxString(), nullptr, 0, wxString()));
    }
    EXPECT_EQ(Manifest(m_dir.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(TarAndZip, UnpackEdges, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "zip" : "tar");
                         });

// Has no parameter and no common archive: its tests build what they need in m_dir. The zip cases
// below derive from it for the same two helpers.
class TarUnpackCases : public ::testing::Test
{
protected:
    std::string Folder(const std::string& name)
    {
        fs::create_directories(m_dir.File(name));
        return m_dir.File(name);
    }
    TempDir m_dir;
};

// Upper-case suffixes, bzip2-compressed tars, a single .gz by name or by the name the
// listing gives it, other files, and archives that cannot be read.
TEST_F(TarUnpackCases, EachKindAsItsNameSays)
{
    const std::string tree = m_dir.File("t");
    fs::create_directories(tree + "/d");
    TempDir::WriteFile(tree + "/d/f.txt", "contents\n");
    TempDir::WriteFile(m_dir.File("notes.txt"), "notes\n");
    ASSERT_TRUE(RunOk({"tar", "-czf", m_dir.File("X.TAR.GZ"), "d"}, tree));
    ASSERT_TRUE(RunOk({"tar", "-czf", m_dir.File("X.TGZ"), "d"}, tree));
    ASSERT_TRUE(RunOk({"tar", "-cjf", m_dir.File("x.tar.bz2"), "d"}, tree));
    ASSERT_TRUE(RunOk({"tar", "-cjf", m_dir.File("x.tbz"), "d"}, tree));
    // The -k keeps notes.txt in place; without it gzip would remove the file that bzip2 compresses
    // on the next line.
    ASSERT_TRUE(RunOk({"gzip", "-k", m_dir.File("notes.txt")}));
    ASSERT_TRUE(RunOk({"bzip2", "-k", m_dir.File("notes.txt")}));
    for (const char* name : {"X.TAR.GZ", "X.TGZ", "x.tar.bz2", "x.tbz"}) {
        const std::string out = Folder(std::string("u-") + name);
        zdxTarUntar untar(1, false);
        wxString folder = FromNative(out);
        EXPECT_TRUE(untar.UnPack(FromNative(m_dir.File(name)), wxString(), &folder, 0, wxString()))
            << name;
        EXPECT_EQ(TempDir::ReadFile(out + "/d/f.txt"), "contents\n") << name;
    }
    // A single compressed file holds one unnamed content, so the output name comes from the
    // archive's name without its suffix. Filtering by that name and not filtering at all must give
    // the same file.
    for (const char* name : {"notes.txt.gz", "notes.txt.bz2"})
        for (const wxString& filter : {wxString("notes.txt"), wxString()}) {
            const std::string out = Folder(std::string("s-") + name + filter.ToStdString());
            zdxTarUntar untar(1, false);
            wxString folder = FromNative(out);
            ASSERT_TRUE(untar.UnPack(FromNative(m_dir.File(name)), wxString(), &folder, 0, filter))
                << name;
            EXPECT_EQ(TempDir::ReadFile(out + "/notes.txt"), "notes\n") << name;
            // The unpacked file takes the time of the compressed file beside it.
            EXPECT_EQ(TimeOf(out + "/notes.txt").tv_sec, TimeOf(m_dir.File(name)).tv_sec);
        }
    // Not an archive kind: nothing to do.
    TempDir::WriteFile(m_dir.File("data.xyz"), "x");
    const std::string other = Folder("other");
    wxString folder = FromNative(other);
    zdxTarUntar untar(1, false);
    // An unknown suffix answers true and writes nothing, so a true result alone doesn't prove that
    // files were unpacked.
    EXPECT_TRUE(
        untar.UnPack(FromNative(m_dir.File("data.xyz")), wxString(), &folder, 0, wxString()));
    EXPECT_TRUE(fs::is_empty(other));
}

// An archive that cannot be read is a failure with the library's reason, never an
// empty success.
TEST_F(TarUnpackCases, AnUnreadableArchiveFailsWithTheReason)
{
    TempDir::WriteFile(m_dir.File("broken.tar"), std::string(3000, 'z'));
    // Zero blocks mark the end of a tar archive. Read as plain tar, these bytes could pass for an
    // archive without entries, which is the empty success the test rules out.
    TempDir::WriteFile(m_dir.File("plain.tar.gz"), std::string(3000, '\0'));
    // The file missing.tar is never created; it stands for an archive that can't be opened at all.
    for (const char* name : {"broken.tar", "plain.tar.gz", "missing.tar"}) {
        const std::string out = Folder(std::string("u-") + name);
        zdxTarUntar untar(1, false);
        wxString folder = FromNative(out);
        EXPECT_FALSE(untar.UnPack(FromNative(m_dir.File(name)), wxString(), &folder, 0, wxString()))
            << name;
        EXPECT_FALSE(untar.Problems().empty()) << name;
        EXPECT_TRUE(fs::is_empty(out)) << name;
    }
}

// A hard link becomes a copy of its target entry; one to anything else is refused and
// reported, and the unpack goes on.
TEST_F(TarUnpackCases, HardLinksBecomeCopiesOfUnpackedEntries)
{
    const std::string tree = m_dir.File("t");
    fs::create_directories(tree + "/d");
    TempDir::WriteFile(tree + "/d/target.txt", "shared bytes\n");
    // Both names now share one inode, which makes tar store the content once and the other name as
    // a hard link entry.
    ASSERT_EQ(::link((tree + "/d/target.txt").c_str(), (tree + "/d/link.txt").c_str()), 0);
    ASSERT_TRUE(RunOk({"tar", "-cf", m_dir.File("links.tar"), "d"}, tree));
    const std::string all = Folder("all");
    zdxTarUntar untar(1, false);
    wxString folder = FromNative(all);
    ASSERT_TRUE(
        untar.UnPack(FromNative(m_dir.File("links.tar")), wxString(), &folder, 0, wxString()));
    EXPECT_EQ(TempDir::ReadFile(all + "/d/link.txt"), "shared bytes\n");
    EXPECT_EQ(TempDir::ReadFile(all + "/d/target.txt"), "shared bytes\n");

    const std::string one = Folder("one");
    // The first unpack handed back its first folder entry in this variable, so it has to be set
    // again or the second would unpack below the first.
    folder = FromNative(one);
    // With the filter the target entry isn't unpacked, so there is nothing to copy. The refusal is
    // listed in Problems, yet the unpack still answers true.
    ASSERT_TRUE(
        untar.UnPack(FromNative(m_dir.File("links.tar")), wxString(), &folder, 0, "d/link.txt"));
    EXPECT_FALSE(fs::exists(one + "/d/link.txt"));
    EXPECT_FALSE(untar.Problems().empty());
}

TEST_F(TarUnpackCases, TheSparseFileKeepsItsSizeAndItsHoles)
{
    const std::string tree = m_dir.File("t");
    fs::create_directories(tree + "/s");
    MakeSparseFile(tree + "/s/big.bin");
    // The -S makes tar look for holes and store only the data around them.
    ASSERT_TRUE(RunOk({"tar", "-S", "--format=pax", "-czf", m_dir.File("s.tar.gz"), "s"}, tree));
    const std::string out = Folder("u");
    zdxTarUntar untar(1, false);
    wxString folder = FromNative(out);
    ASSERT_TRUE(
        untar.UnPack(FromNative(m_dir.File("s.tar.gz")), wxString(), &folder, 0, wxString()));
    struct stat info;
    ASSERT_EQ(::stat((out + "/s/big.bin").c_str(), &info), 0);
    EXPECT_EQ(info.st_size, 4294967297LL);
    // st_blocks counts units of 512 bytes, so the file of 4 GiB and one byte may occupy less than
    // 1 MiB on disk. Writing the holes out as zeros would exceed that by far.
    EXPECT_LT(info.st_blocks * 512, 1 << 20);
    // 4294967297 is 2^32 + 1; a size cut to 32 bits anywhere on the way would come out as 1.
    EXPECT_EQ(untar.GetArchiveDetails("s/big.bin", FromNative(m_dir.File("s.tar.gz")), 0, 0),
              4294967297ull);
}

class ZipUnpackCases : public TarUnpackCases
{
};

// Debian's manual pages, gzip-compressed files deflated again into one zip of some
// 20,000 entries: the library hands out an empty block before the data of a few of
// them, which must not end their data. Every entry reads back whole.
TEST_F(ZipUnpackCases, DebiansManualPagesReadWhole)
{
    const std::string archive = m_dir.File("man.zip");
    ASSERT_TRUE(RunOk({"bsdtar", "--format", "zip", "-cf", archive, "-C", "/usr/share", "man"}));
    // Uses the reader directly, so the data is decompressed and counted without writing thousands
    // of files.
    ArchiveReader reader;
    ASSERT_TRUE(reader.Open(FromNative(archive), ArchiveKind::Zip)) << reader.Error();
    ArchiveEntry entry;
    size_t files = 0;
    // The loop ends on any step other than an entry, an error included. Complete() after it tells
    // a proper end from a failure.
    while (reader.Next(entry) == ArchiveReader::Step::Entry) {
        if (entry.type != ArchiveEntryType::File)
            continue;
        std::uint64_t size = 0;
        ASSERT_TRUE(reader.MeasureData(size, StopCheck())) << entry.name << ": " << reader.Error();
        // The measured size is what the data really held; an entry ended too early would come out
        // smaller than its declared size.
        ASSERT_EQ(size, entry.size) << entry.name;
        ++files;
    }
    EXPECT_TRUE(reader.Complete()) << reader.Error();
    // Guards against a machine with few or no manual pages, where the loop would check next to
    // nothing and still pass.
    EXPECT_GT(files, 10000u);
}

TEST_F(ZipUnpackCases, AnArchiveWithoutEntriesFails)
{
    // Python writes a valid zip here that has only its end record, so the failure comes from the
    // lack of entries and not from damage.
    ASSERT_EQ(Python("import zipfile, sys\nzipfile.ZipFile(sys.argv[1], 'w').close()",
                     {m_dir.File("empty.zip")})
                  .exitStatus,
              0);
    CUnzipZip unzip(1, false);
    wxString folder = FromNative(Folder("u"));
    EXPECT_FALSE(
        unzip.Unzip(wxString(), FromNative(m_dir.File("empty.zip")), &folder, 0, wxString()));
}

// Zip names without the UTF-8 flag from DOS are code page 437, as the zip standard
// and Python's zipfile read them; unzip writes the same characters in Latin-1.
TEST_F(ZipUnpackCases, DosNamesAreCodePage437)
{
    const char* script = R"(
import sys, zipfile
zipfile.ZipInfo._encodeFilenameFlags = lambda self: (self.filename.encode('cp437'), self.flag_bits)
with zipfile.ZipFile(sys.argv[1], 'w') as z:
    info = zipfile.ZipInfo('caf\u00e9/\u00dcber.txt')
    info.create_system = 0
    z.writestr(info, b'dos')
)";
    ASSERT_EQ(Python(script, {m_dir.File("dos.zip")}).exitStatus, 0);
    const std::string ours = Folder("ours");
    CUnzipZip unzip(1, false);
    wxString folder = FromNative(ours);
    ASSERT_TRUE(unzip.Unzip(wxString(), FromNative(m_dir.File("dos.zip")), &folder, 0, wxString()));
    const std::string theirs = Folder("python");
    ASSERT_EQ(Python("import sys, zipfile\nzipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])",
                     {m_dir.File("dos.zip"), theirs})
                  .exitStatus,
              0);
    EXPECT_EQ(RegularFiles(ours), RegularFiles(theirs));
    const std::string unzipped = Folder("unzip");
    ASSERT_TRUE(RunOk({"unzip", "-q", m_dir.File("dos.zip")}, unzipped));
    const auto unzipFiles = RegularFiles(unzipped);
    // Needed before begin() is dereferenced below, and it shows that the archive's one entry gave
    // one file.
    ASSERT_EQ(unzipFiles.size(), 1u);
    // The bytes on disk differ, é being E9 from unzip and C3 A9 from us, so both names are decoded
    // first and compared as characters.
    EXPECT_EQ(wxString(unzipFiles.begin()->first.c_str(), wxConvISO8859_1),
              wxString::FromUTF8(RegularFiles(ours).begin()->first.c_str()));
}

// Names are kept whole, far past any length a path field once had.
TEST_F(ZipUnpackCases, LongNamesAreKeptWhole)
{
    // Six folders of 200 letters with their slashes and end.txt make 1213 bytes. Each component
    // stays below the usual limit of 255 bytes for a file name, so only the length of the whole
    // path is put to the test.
    std::string name;
    for (int i = 0; i < 6; ++i)
        name += std::string(200, static_cast<char>('a' + i)) + "/";
    name += "end.txt";
    ASSERT_EQ(
        Python(
            "import sys, zipfile\nzipfile.ZipFile(sys.argv[1], 'w').writestr(sys.argv[2], b'deep')",
            {m_dir.File("long.zip"), name})
            .exitStatus,
        0);
    const std::string out = Folder("u");
    CUnzipZip unzip(1, false);
    wxString folder = FromNative(out);
    ASSERT_TRUE(
        unzip.Unzip(wxString(), FromNative(m_dir.File("long.zip")), &folder, 0, FromNative(name)));
    EXPECT_EQ(TempDir::ReadFile(out + "/" + name), "deep");
    // Opens the archive again for the query functions; GetFileInfoUnzip then describes its first
    // and only entry.
    unzip.OpenUnzip(FromNative(m_dir.File("long.zip")));
    UZ_FileInfo_ZD info;
    wxString stored;
    ASSERT_TRUE(unzip.GetFileInfoUnzip(info, &stored));
    EXPECT_EQ(Native(stored), name);
    // The size in bytes of the content, deep.
    EXPECT_EQ(unzip.GetZipDetails(FromNative(name), 0, 0), 4u);
}

} // namespace
