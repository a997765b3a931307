/*
 * Checks which home, data and temporary folders follow from the environment, and how private
 * folders are made on disk. The first tests set the variables through ScopedEnv objects; the
 * others create folders inside a temporary one.
 */
#include "platform/UserFolders.h"

#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(UserFolders, DataFolderFollowsXdgThenHome)
{
    // The trailing "/" must not appear in the results below.
    ScopedEnv home("HOME", "/home/someone/");
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(zdPlatform::HomeFolder(), "/home/someone");
        EXPECT_EQ(zdPlatform::UserDataFolder(), "/home/someone/.local/share");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/");
        EXPECT_EQ(zdPlatform::UserDataFolder(), "/data");
    }
    {
        // Relative values are not allowed by the XDG rules and are ignored.
        ScopedEnv xdg("XDG_DATA_HOME", "relative");
        EXPECT_EQ(zdPlatform::UserDataFolder(), "/home/someone/.local/share");
    }
}

TEST(UserFolders, TempFolderDefaultsToTmp)
{
    ScopedEnv tmp("TMPDIR", nullptr);
    EXPECT_EQ(zdPlatform::TempFolder(), "/tmp");
    ScopedEnv other("TMPDIR", "/var/tmp/");
    EXPECT_EQ(zdPlatform::TempFolder(), "/var/tmp");
}

TEST(UserFolders, PrivateFoldersAreCreatedWithParents)
{
    TempDir dir;
    const std::string deep = dir.File("a/b/c");
    ASSERT_TRUE(zdPlatform::CreatePrivateFolders(deep));
    // A folder that exists already is a success here, unlike with CreateNewPrivateFolder.
    ASSERT_TRUE(zdPlatform::CreatePrivateFolders(deep));
    struct stat info
    {
    };
    ASSERT_EQ(::stat(deep.c_str(), &info), 0);
    // The mask drops the file type bits, leaving the permissions of the deepest folder, c.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // A plain file under the name cannot serve as the folder, so the call fails and gives a
    // reason.
    TempDir::WriteFile(dir.File("file"), "x");
    std::string error;
    EXPECT_FALSE(zdPlatform::CreatePrivateFolders(dir.File("file"), &error));
    EXPECT_FALSE(error.empty());
}

TEST(UserFolders, NewPrivateFolderRefusesAnExistingOne)
{
    TempDir dir;
    EXPECT_TRUE(zdPlatform::CreateNewPrivateFolder(dir.File("x")));
    EXPECT_FALSE(zdPlatform::CreateNewPrivateFolder(dir.File("x")));
}

} // namespace
