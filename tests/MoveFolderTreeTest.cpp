/*
 * Runs ORV_MoveDir on real folders below a temporary directory and judges it by what is on disk
 * afterwards, since the calls use no result. Each test builds its tree with Folder and
 * TempDir::WriteFile, moves it, then looks at both sides. The cases cover nested and hidden files,
 * symbolic links, a target inside the source, and empty paths.
 */
#include "MoveFolderTree.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class MoveFolderTreeTest : public ::testing::Test
{
protected:
    void Folder(const std::string& name) const
    {
        // A failed ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_EQ(::mkdir(dir_.File(name).c_str(), 0700), 0);
    }
    bool Exists(const std::string& name) const
    {
        struct stat info;
        // lstat does not follow links, so a link counts as existing even if its target is gone.
        return ::lstat(dir_.File(name).c_str(), &info) == 0;
    }
    wxString Path(const std::string& name) const { return wxString(dir_.File(name)); }

    TempDir dir_;
};

TEST_F(MoveFolderTreeTest, MovesTheTreeAndKeepsTheTopFolder)
{
    Folder("src");
    Folder("src/a");
    Folder("src/a/b");
    TempDir::WriteFile(dir_.File("src/top.txt"), "t");
    TempDir::WriteFile(dir_.File("src/a/b/deep.txt"), "d");
    TempDir::WriteFile(dir_.File("src/.hidden"), "h");
    Folder("dst");
    // A file of the same name already waits in the target, so the move has to replace "old" with
    // "t".
    TempDir::WriteFile(dir_.File("dst/top.txt"), "old");

    ORV_MoveDir(Path("src/"), Path("dst/"), nullptr);

    EXPECT_EQ(TempDir::ReadFile(dir_.File("dst/top.txt")), "t");
    EXPECT_EQ(TempDir::ReadFile(dir_.File("dst/a/b/deep.txt")), "d");
    EXPECT_EQ(TempDir::ReadFile(dir_.File("dst/.hidden")), "h");
    EXPECT_TRUE(Exists("src"));
    EXPECT_FALSE(Exists("src/a"));
    EXPECT_FALSE(Exists("src/top.txt"));
}

TEST_F(MoveFolderTreeTest, LinksMoveAsLinksAndWhatTheyPointToStays)
{
    Folder("outside");
    TempDir::WriteFile(dir_.File("outside/keep"), "k");
    Folder("src");
    ASSERT_EQ(::symlink(dir_.File("outside").c_str(), dir_.File("src/link").c_str()), 0);
    Folder("dst");

    ORV_MoveDir(Path("src/"), Path("dst/"), nullptr);

    struct stat info;
    ASSERT_EQ(::lstat(dir_.File("dst/link").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    // Had the move followed the link, this file could have been moved or deleted with the source.
    EXPECT_EQ(TempDir::ReadFile(dir_.File("outside/keep")), "k");
    EXPECT_FALSE(Exists("src/link"));
}

TEST_F(MoveFolderTreeTest, TargetInsideTheSourceIsRefused)
{
    Folder("src");
    Folder("src/inner");
    TempDir::WriteFile(dir_.File("src/f"), "f");
    ORV_MoveDir(Path("src/"), Path("src/inner/"), nullptr);
    EXPECT_TRUE(Exists("src/f"));
    // A folder moved into itself would show up as a copy of inner inside inner.
    EXPECT_FALSE(Exists("src/inner/inner"));
}

TEST_F(MoveFolderTreeTest, EmptyArgumentsDoNothing)
{
    Folder("src");
    TempDir::WriteFile(dir_.File("src/f"), "f");
    ORV_MoveDir(Path("src/"), "", nullptr);
    ORV_MoveDir("", Path("dst/"), nullptr);
    EXPECT_TRUE(Exists("src/f"));
}

} // namespace
