/*
 * Checks the functions that create missing folders, each test in a temporary folder of its own.
 * make_redir takes a whole path, creates each prefix that ends in "/" and returns 0 or -1, with
 * the failing folder named in an optional text. AddIntermediateFolders works below a base and
 * AddIntermediateFoldersNew on the folder part of a path; these two are judged by what is on the
 * disk afterwards.
 */
#include "files/FolderCreation.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// stat follows links, so a link to a folder counts as a folder too.
bool IsFolder(const std::string& path)
{
    struct stat info
    {
    };
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Keeps just the permission bits; a path that cannot be read gives 0, which no test here expects
// as a mode.
mode_t ModeOf(const std::string& path)
{
    struct stat info
    {
    };
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

class FolderCreationTest : public ::testing::Test
{
protected:
    wxString Path(const std::string& name) const { return wxString(dir_.File(name)); }
    TempDir dir_;
};

TEST_F(FolderCreationTest, MakeRedirCreatesEveryPrefixEndingInSlash)
{
    // Without a final "/" the last part counts as a file name: "a/b/c" makes a and a/b, and
    // "a/b/c/" below adds c.
    EXPECT_EQ(make_redir(Path("a/b/c").wc_str()), 0);
    EXPECT_TRUE(IsFolder(dir_.File("a/b")));
    EXPECT_FALSE(TempDir::Exists(dir_.File("a/b/c")));
    EXPECT_EQ(make_redir(Path("a/b/c/").wc_str()), 0);
    EXPECT_TRUE(IsFolder(dir_.File("a/b/c")));
    // With no "/" there is no prefix to create, and that is success.
    EXPECT_EQ(make_redir(L"no-separator"), 0);
    EXPECT_FALSE(TempDir::Exists("no-separator"));
}

TEST_F(FolderCreationTest, MakeRedirReportsTheFolderItCouldNotCreate)
{
    ::mkdir(dir_.File("a").c_str(), 0700);
    // A plain file at a/b means that the folder a/b/ cannot be made, so the walk has to stop
    // before c.
    TempDir::WriteFile(dir_.File("a/b"), "file in the way");
    wxString error;
    EXPECT_EQ(make_redir(Path("a/b/c/").wc_str(), 0777, &error), -1);
    EXPECT_TRUE(error.Contains(Path("a/b/"))) << error;
    EXPECT_FALSE(TempDir::Exists(dir_.File("a/b/c")));
}

TEST_F(FolderCreationTest, MakeRedirHandlesPathsBeyondTheOldBuffer)
{
    // The 40 parts add 10 * 14 + 30 * 15 = 590 characters to the base path.
    std::string deep = dir_.Path();
    for (int i = 0; i < 40; ++i)
        deep += "/folder-name-" + std::to_string(i);
    ASSERT_GT(deep.size(), 300u);
    EXPECT_EQ(make_redir(wxString(deep + "/").wc_str()), 0);
    EXPECT_TRUE(IsFolder(deep));
}

TEST_F(FolderCreationTest, MakeRedirUsesThePrivateModeWhenAsked)
{
    // The umask belongs to the whole process, so it is fixed for the two calls and then put back.
    // 022 takes nothing from 0700, and it limits the folder made without a mode to 0755.
    const mode_t old = ::umask(022);
    EXPECT_EQ(make_redir(Path("p/q/").wc_str(), 0700), 0);
    EXPECT_EQ(make_redir(Path("o/").wc_str()), 0);
    ::umask(old);
    EXPECT_EQ(ModeOf(dir_.File("p/q")), 0700u);
    EXPECT_EQ(ModeOf(dir_.File("o")), 0755u);
}

} // namespace

namespace {

class IntermediateFoldersTest : public ::testing::Test
{
protected:
    std::string Base() const { return dir_.Path() + "/"; }
    TempDir dir_;
};

// Below a base: each part in turn, to the end or to a doubled "/"; a leading "/" is
// passed over.
TEST_F(IntermediateFoldersTest, AddIntermediateFoldersMakesThePartsUpToAnEmptyOne)
{
    AddIntermediateFolders(wxString(Base()), "x/y");
    EXPECT_TRUE(IsFolder(dir_.File("x/y")));
    // The empty part between the two slashes ends the walk, so p is made and q is not.
    AddIntermediateFolders(wxString(Base()), "p//q");
    EXPECT_TRUE(IsFolder(dir_.File("p")));
    EXPECT_FALSE(TempDir::Exists(dir_.File("p/q")));
    AddIntermediateFolders(wxString(Base()), "/lead/in");
    EXPECT_TRUE(IsFolder(dir_.File("lead/in")));
    AddIntermediateFolders(wxString(Base()), "");
    // The exact list also shows that the empty path before it made nothing.
    EXPECT_EQ(TempDir::Names(dir_.Path()), (std::set<std::string>{"lead", "p", "x"}));
}

// A link planted below the base is not gone through, and a file in the way ends the
// walk; nothing is made outside the base.
TEST_F(IntermediateFoldersTest, AddIntermediateFoldersNeverGoesThroughALink)
{
    // The link's target is a real, writable folder, so a walk that followed the link would succeed
    // and leave "made" in it.
    const std::string outside = dir_.File("outside");
    ::mkdir(outside.c_str(), 0755);
    ::mkdir(dir_.File("base").c_str(), 0755);
    ASSERT_EQ(::symlink(outside.c_str(), dir_.File("base/link").c_str()), 0);
    TempDir::WriteFile(dir_.File("base/file"), "in the way");
    AddIntermediateFolders(wxString(dir_.File("base/")), "link/made");
    AddIntermediateFolders(wxString(dir_.File("base/")), "file/made");
    EXPECT_TRUE(TempDir::Names(outside).empty());
    EXPECT_EQ(TempDir::Names(dir_.File("base")), (std::set<std::string>{"file", "link"}));
}

// The folder part of a file's path, with its parents; a path ending in "/" whole.
TEST_F(IntermediateFoldersTest, AddIntermediateFoldersNewMakesTheFolderPartOfAPath)
{
    // With no umask in the way, the 0755 checked below is the mode the function itself asks for.
    const mode_t old = ::umask(0);
    AddIntermediateFoldersNew(wxString(dir_.File("t/a/b.txt")));
    ::umask(old);
    EXPECT_TRUE(IsFolder(dir_.File("t/a")));
    EXPECT_FALSE(TempDir::Exists(dir_.File("t/a/b.txt")));
    EXPECT_EQ(ModeOf(dir_.File("t/a")), 0755u);
    AddIntermediateFoldersNew(wxString(dir_.File("t/a/b/")));
    EXPECT_TRUE(IsFolder(dir_.File("t/a/b")));
    // An empty path has no folder part; the call just has to return.
    AddIntermediateFoldersNew(wxString());
}

} // namespace
