/*
 * Checks that work below a root folder stays there, even when links are planted in it. The fixture
 * makes two sibling folders, opens "root" through OpenRoot and leaves "outside" as the place that
 * must stay untouched. Folders are entered by a single name from an open folder, and a file is
 * written under a temporary name and then renamed to its final one.
 */
#include "platform/ConfinedFolder.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class ConfinedFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::mkdir(dir_.File("root").c_str(), 0700);
        ::mkdir(dir_.File("outside").c_str(), 0700);
        std::string error;
        // The tests use root_ without checking it again; a failure here keeps the test body from
        // running.
        ASSERT_TRUE(root_.OpenRoot(dir_.File("root"), &error)) << error;
    }

    TempDir dir_;
    zdPlatform::ConfinedFolder root_;
};

TEST_F(ConfinedFolderTest, MakesAndEntersFolders)
{
    zdPlatform::ConfinedFolder sub;
    std::string error;
    ASSERT_TRUE(root_.EnterOrMake("a", sub, &error)) << error;
    EXPECT_TRUE(std::filesystem::is_directory(dir_.File("root/a")));
    zdPlatform::ConfinedFolder again;
    EXPECT_TRUE(root_.Enter("a", again, &error)) << error;
    // Enter does not make what is missing; that is left to EnterOrMake.
    EXPECT_FALSE(root_.Enter("missing", again, &error));
}

// A link planted where a folder is expected is never followed.
TEST_F(ConfinedFolderTest, RefusesALinkOrAFileInAFoldersPlace)
{
    ASSERT_EQ(::symlink(dir_.File("outside").c_str(), dir_.File("root/link").c_str()), 0);
    TempDir::WriteFile(dir_.File("root/file"), "x");
    zdPlatform::ConfinedFolder sub;
    std::string error;
    EXPECT_FALSE(root_.EnterOrMake("link", sub, &error));
    EXPECT_FALSE(root_.EnterOrMake("file", sub, &error));
    // Had the link been followed, this folder would be the likely place for a trace of it.
    EXPECT_TRUE(std::filesystem::is_empty(dir_.File("outside")));
}

TEST_F(ConfinedFolderTest, WritesANewFileAndRenamesItIntoPlace)
{
    std::string temp;
    std::string error;
    // The caller gets both the open descriptor and the temporary name: it writes and closes the
    // one and hands the other to RenameInto.
    const int fd = root_.CreateTemp(temp, &error);
    ASSERT_GE(fd, 0) << error;
    ASSERT_EQ(::write(fd, "data", 4), 4);
    ::close(fd);
    // A link at the final name is replaced, not written through.
    ASSERT_EQ(::symlink(dir_.File("outside/victim").c_str(), dir_.File("root/name").c_str()), 0);
    ASSERT_TRUE(root_.RenameInto(temp, "name", &error)) << error;
    EXPECT_EQ(TempDir::ReadFile(dir_.File("root/name")), "data");
    EXPECT_FALSE(std::filesystem::is_symlink(dir_.File("root/name")));
    // The link pointed at a file that does not exist, so writing through it would have created the
    // file here.
    EXPECT_FALSE(TempDir::Exists(dir_.File("outside/victim")));
    EXPECT_GT(root_.FreeBytes(), 0u);

    const int read = root_.OpenFile("name");
    EXPECT_GE(read, 0);
    ::close(read);
    ::symlink("name", dir_.File("root/alias").c_str());
    // Even a link to a good file in the same folder is refused, shown by a negative descriptor.
    EXPECT_LT(root_.OpenFile("alias"), 0);
}

} // namespace
