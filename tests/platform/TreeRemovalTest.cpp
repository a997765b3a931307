#include "platform/TreeRemoval.h"

#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

void MakeFolder(const std::string& path)
{
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0) << path;
}

TEST(TreeRemoval, RemovesTreeWithHiddenEntries)
{
    TempDir dir;
    MakeFolder(dir.File("x"));
    MakeFolder(dir.File("x/.hidden"));
    MakeFolder(dir.File("x/a"));
    TempDir::WriteFile(dir.File("x/a/f"), "1");
    TempDir::WriteFile(dir.File("x/.dot"), "2");
    EXPECT_TRUE(zdPlatform::RemoveTree(dir.File("x/")));
    EXPECT_FALSE(TempDir::Exists(dir.File("x")));
}

TEST(TreeRemoval, LinksAreRemovedNotFollowed)
{
    TempDir dir;
    MakeFolder(dir.File("outside"));
    TempDir::WriteFile(dir.File("outside/keep"), "k");
    MakeFolder(dir.File("x"));
    ASSERT_EQ(::symlink(dir.File("outside").c_str(), dir.File("x/link").c_str()), 0);
    ASSERT_EQ(::symlink(dir.File("outside").c_str(), dir.File("toplink").c_str()), 0);

    EXPECT_TRUE(zdPlatform::RemoveTree(dir.File("x")));
    // Named with a trailing "/", the link itself is still what goes.
    EXPECT_TRUE(zdPlatform::RemoveTree(dir.File("toplink/")));
    EXPECT_FALSE(TempDir::Exists(dir.File("x")));
    EXPECT_FALSE(TempDir::Exists(dir.File("toplink")));
    EXPECT_EQ(TempDir::ReadFile(dir.File("outside/keep")), "k");
}

TEST(TreeRemoval, MissingPathIsDone)
{
    TempDir dir;
    EXPECT_TRUE(zdPlatform::RemoveTree(dir.File("none")));
    EXPECT_TRUE(zdPlatform::RemoveTree(""));
}

// As an ordinary user, so that a regression could not take the machine with it.
TEST(TreeRemovalUnprivileged, RootIsRefused)
{
    EXPECT_TRUE(RunUnprivileged(
        [] { return !zdPlatform::RemoveTree("/") && !zdPlatform::RemoveTree("//"); }));
}

TEST(TreeRemoval, FileIsRemoved)
{
    TempDir dir;
    TempDir::WriteFile(dir.File("f"), "x");
    EXPECT_TRUE(zdPlatform::RemoveTree(dir.File("f")));
    EXPECT_FALSE(TempDir::Exists(dir.File("f")));
}

} // namespace

TEST(TreeRemovalUnprivileged, GoesOnPastEntriesItCannotRemove)
{
    TempDir dir;
    const std::string top = dir.File("x");
    MakeFolder(top);
    MakeFolder(top + "/locked");
    TempDir::WriteFile(top + "/locked/f", "f");
    TempDir::WriteFile(top + "/a", "a");
    TempDir::WriteFile(top + "/z", "z");
    ASSERT_EQ(::chmod((top + "/locked").c_str(), 0500), 0);
    const bool asExpected = RunUnprivileged(
        [&top] {
            return !zdPlatform::RemoveTree(top) && !TempDir::Exists(top + "/a") &&
                   !TempDir::Exists(top + "/z") && TempDir::Exists(top + "/locked/f");
        },
        dir.Path());
    EXPECT_TRUE(asExpected);
}
