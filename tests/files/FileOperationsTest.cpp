/*
 * Runs the file helpers on real files in a temporary folder: deleting, emptying, existence checks,
 * searching, comparing contents and handing a file to an opener. Most tests build a small tree
 * with the fixture's File() and Folder(), call a helper, then look at the disk or at the answer.
 * The risky cases are fenced in: the root is deleted only under RunWithRootAt(), and the opener is
 * a function passed in, so no program is started.
 */
#include "files/FileOperations.h"

#include "support/ChangedRoot.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class FileOperationsTest : public ::testing::Test
{
protected:
    wxString Path(const std::string& name) const { return wxString(dir_.File(name)); }
    // A failed ASSERT leaves only this helper; the calling test records the failure and goes on.
    void Folder(const std::string& name) const
    {
        ASSERT_EQ(::mkdir(dir_.File(name).c_str(), 0700), 0);
    }
    void File(const std::string& name, const std::string& text = "x") const
    {
        TempDir::WriteFile(dir_.File(name), text);
    }
    bool Exists(const std::string& name) const
    {
        struct stat info;
        // lstat() looks at a link itself, so a link counts as existing even when its target is
        // gone.
        return ::lstat(dir_.File(name).c_str(), &info) == 0;
    }

    TempDir dir_;
};

TEST_F(FileOperationsTest, DeleteFileRemovesOnlyFiles)
{
    File("f");
    Folder("d");
    EXPECT_TRUE(ZDDeleteFile(Path("f")));
    EXPECT_FALSE(Exists("f"));
    EXPECT_FALSE(ZDDeleteFile(Path("f")));
    EXPECT_FALSE(ZDDeleteFile(Path("d")));
    EXPECT_TRUE(Exists("d"));
    File("g");
    // The temporary string lives until the end of the whole expression, so the pointer stays valid
    // during the call.
    EXPECT_TRUE(ZDDeleteFileW(Path("g").wc_str()));
    EXPECT_FALSE(ZDDeleteFileW(nullptr));
}

TEST_F(FileOperationsTest, DeleteFolderRemovesTreesFilesAndNothing)
{
    Folder("x");
    Folder("x/.h");
    File("x/.h/f");
    File("x/y");
    // The path ends in a slash, and the tree holds a hidden folder; neither may keep it from being
    // removed whole.
    EXPECT_TRUE(ZDDeleteFolder(Path("x/")));
    EXPECT_FALSE(Exists("x"));
    File("plain");
    EXPECT_TRUE(ZDDeleteFolder(Path("plain")));
    EXPECT_FALSE(Exists("plain"));
    // Nothing to delete counts as success here, while ZDDeleteFile() answers false for a missing
    // file.
    EXPECT_TRUE(ZDDeleteFolder(Path("never-there")));
    EXPECT_TRUE(ZDDeleteFolder(""));
}

TEST_F(FileOperationsTest, DeleteFolderNeverFollowsALinkOutOfIt)
{
    Folder("outside");
    Folder("outside/sub");
    File("outside/sub/keep", "kept");
    Folder("x");
    File("x/own");
    // The link must be removed as an entry of x. Walking through it would delete outside/sub/keep.
    ASSERT_EQ(::symlink(dir_.File("outside").c_str(), dir_.File("x/link").c_str()), 0);
    EXPECT_TRUE(ZDDeleteFolder(Path("x")));
    EXPECT_FALSE(Exists("x"));
    EXPECT_EQ(TempDir::ReadFile(dir_.File("outside/sub/keep")), "kept");
}

// Tried only where the test's own folder is "/" (a child process with its root
// changed), with canary files that must survive every form.
TEST_F(FileOperationsTest, DeleteFolderRefusesTheRootAndTheCurrentFolderInEveryForm)
{
    Folder("usr");
    File("canary", "c");
    File("usr/canary", "c");
    const ChangedRootRun run = RunWithRootAt(dir_.Path(), "/usr", [] {
        // "/usr/.." and "//usr/../" also lead to the root, so comparing the text with "/" would
        // not be enough to refuse them.
        for (const char* form : {"/", "/.", "/./", "/usr/..", "//usr/../", ".", "./", ".."}) {
            if (ZDDeleteFolder(form))
                return false;
        }
        // The canaries are checked inside the run and the answer is returned as a bool, since an
        // expectation that failed in the child process would not be counted in this one.
        struct stat info;
        return ::stat("/canary", &info) == 0 && ::stat("/usr/canary", &info) == 0;
    });
    if (run == ChangedRootRun::Unavailable)
        GTEST_SKIP() << "the root folder cannot be changed here, so forms of \"/\" are not tried";
    EXPECT_TRUE(run == ChangedRootRun::Passed) << "the check failed inside the changed root";
    EXPECT_EQ(TempDir::ReadFile(dir_.File("canary")), "c");
    EXPECT_EQ(TempDir::ReadFile(dir_.File("usr/canary")), "c");
}

TEST_F(FileOperationsTest, CreateEmptyFileEmptiesAnExistingOne)
{
    File("f", "contents");
    EXPECT_TRUE(CreateEmptyFile(Path("f").wc_str()));
    EXPECT_EQ(TempDir::ReadFile(dir_.File("f")), "");
    EXPECT_TRUE(CreateEmptyFile(Path("new").wc_str()));
    EXPECT_TRUE(Exists("new"));
    EXPECT_FALSE(CreateEmptyFile(Path("missing/new").wc_str()));
    EXPECT_FALSE(CreateEmptyFile(nullptr));
}

TEST_F(FileOperationsTest, ExistenceOfFilesFoldersAndArchives)
{
    File("f");
    Folder("d");
    File("real.zip");
    File("real.tar.bz2");
    EXPECT_TRUE(IsFileFolderExists(Path("f").wc_str()));
    EXPECT_TRUE(IsFileFolderExists(Path("d").wc_str()));
    EXPECT_FALSE(IsFileFolderExists(Path("none").wc_str()));
    EXPECT_FALSE(IsFileFolderExists(nullptr));

    // With 1 the path must be a file, and a slash at its end is ignored. With 0 it must be a
    // folder or an existing archive such as real.zip.
    EXPECT_TRUE(IsFileExistW(Path("f/").wc_str(), 1));
    EXPECT_FALSE(IsFileExistW(Path("d").wc_str(), 1));
    EXPECT_TRUE(IsFileExistW(Path("d").wc_str(), 0));
    EXPECT_FALSE(IsFileExistW(Path("f").wc_str(), 0));
    EXPECT_TRUE(IsFileExistW(Path("real.zip/").wc_str(), 0));
    // A name alone is no archive: the file must be there.
    EXPECT_FALSE(IsFileExistW(Path("none.zip").wc_str(), 0));
    EXPECT_FALSE(IsFileExistW(Path("none.tar").wc_str(), 0));
    // This file exists, but its ending does not make it count as an archive.
    EXPECT_FALSE(IsFileExistW(Path("real.tar.bz2").wc_str(), 0));
    EXPECT_FALSE(IsFileExistW(L"", 0));
    EXPECT_FALSE(IsFileExistW(nullptr, 1));
}

TEST_F(FileOperationsTest, FindFileMatchesFilesNotFolders)
{
    Folder("t");
    Folder("t/folder.txt");
    // The folder's name fits the pattern, yet the answer is -4, no match. A missing folder gives
    // -4 as well, a null pattern -1 and a found file 0.
    EXPECT_EQ(ZDxFindFile(Path("t/*.txt").wc_str()), -4);
    File("t/a.txt");
    EXPECT_EQ(ZDxFindFile(Path("t/*.txt").wc_str()), 0);
    EXPECT_EQ(ZDxFindFile(Path("t/a.txt").wc_str()), 0);
    EXPECT_EQ(ZDxFindFile(Path("t/b.txt").wc_str()), -4);
    EXPECT_EQ(ZDxFindFile(Path("none/*").wc_str()), -4);
    EXPECT_EQ(ZDxFindFile(nullptr), -1);
}

class ContentCompareTest : public FileOperationsTest
{
protected:
    // The sizes are passed apart from the texts, so a test can state a size that the file does not
    // have. Both files are written before they are opened.
    bool Compare(const std::string& a, const std::string& b, uint64_t sizeA, uint64_t sizeB)
    {
        File("a", a);
        File("b", b);
        wxFile fileA(Path("a")), fileB(Path("b"));
        return IsFilesContentIdentical(fileA, fileB, sizeA, sizeB);
    }
};

TEST_F(ContentCompareTest, ComparesExactlyTheGivenSize)
{
    EXPECT_TRUE(Compare("", "", 0, 0));
    EXPECT_FALSE(Compare("12345", "123456", 5, 6));
    EXPECT_TRUE(Compare("12345xyz", "12345abc", 5, 5)); // longer files, equal prefix
    EXPECT_FALSE(Compare("12345", "12845", 5, 5));
    EXPECT_FALSE(Compare("123", "123", 5, 5)); // short read is a difference
}

TEST_F(ContentCompareTest, ComparesAcrossBlockBoundaries)
{
    std::string big(200000, 'q');
    std::string other = big;
    // The one difference lies far into the file, so a comparison of the beginning alone would miss
    // it.
    other[150000] = 'r';
    EXPECT_TRUE(Compare(big, big, big.size(), big.size()));
    EXPECT_FALSE(Compare(big, other, big.size(), other.size()));
}

TEST_F(ContentCompareTest, ClosedFileIsADifference)
{
    File("a", "x");
    wxFile open(Path("a")), closed;
    // With sizes of 0 two open files are identical, so false can come only from the closed one.
    EXPECT_FALSE(IsFilesContentIdentical(open, closed, 0, 0));
}

TEST_F(FileOperationsTest, OpenFileStartsTheOpenerOnlyForAnExistingFile)
{
    // Quotes, spaces and shell signs must reach the opener unchanged within a single argument; a
    // command line put together for a shell would break or run them.
    const std::string name = "name with spaces \"quotes\"; and $(things)";
    File(name);
    std::vector<std::string> seen;
    const auto fake = [&seen](const std::vector<std::string>& argv) {
        seen = argv;
        return true;
    };
    EXPECT_TRUE(OpenFile(Path(name), true, fake));
    EXPECT_EQ(seen, (std::vector<std::string>{"xdg-open", dir_.File(name)}));

    seen.clear();
    EXPECT_FALSE(OpenFile(Path(name), false, fake));
    EXPECT_FALSE(OpenFile(Path("missing"), true, fake));
    Folder("folder");
    EXPECT_FALSE(OpenFile(Path("folder"), true, fake));
    // Still empty, so none of the three refused calls reached the opener: not the one with false,
    // the missing file or the folder.
    EXPECT_TRUE(seen.empty());
    // When the opener itself fails, its answer is passed on.
    EXPECT_FALSE(OpenFile(Path(name), true, [](const auto&) { return false; }));
}

TEST(FixedAnswers, WindowsCallsAnswerAsOnThisPlatform)
{
    EXPECT_EQ(ORV_GetFileAttributes(L"/x"), 0u);
    EXPECT_EQ(ORV_GetLastError(), 0u);
    EXPECT_FALSE(ZD_IsDrive(L"C:"));
}

} // namespace
