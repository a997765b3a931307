/*
 * Checks how the user's home and data folders are found, created and tested for emptiness, on real
 * folders in a temporary tree. The fixture points HOME and XDG_DATA_HOME into that tree before it
 * sets up the paths, which leaves the data folder present and the home folder still missing. Tests
 * that need the data folder gone remove it first.
 */
#include "files/UserDirectories.h"

#include "Config/zdConfig.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t DirModeOf(const std::string& path)
{
    struct stat info
    {
    };
    // Drops the file type bits, so the result compares directly with 0700. A failed stat gives 0,
    // which matches none of the expected modes.
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// A home and data folder of the test's own; the settings paths point there.
class UserDirectoriesTest : public ::testing::Test
{
protected:
    UserDirectoriesTest()
        : home_("HOME", dir_.File("home").c_str()),
          data_("XDG_DATA_HOME", dir_.File("data").c_str())
    {
        zdConfig::SetupPaths(wxString(), wxString());
    }

    std::string DataFolder() const { return dir_.File("data/zandolin"); }
    void RemoveDataFolder() const { ::rmdir(DataFolder().c_str()); }

    // Must stay the first member: the initialisers of the two variables below call dir_.File.
    TempDir dir_;
    ScopedEnv home_;
    ScopedEnv data_;
};

TEST_F(UserDirectoriesTest, FoldersComeFromTheEnvironment)
{
    EXPECT_EQ(GetHomeDirectory(), dir_.File("home"));
    EXPECT_EQ(GetZdxUserDirectoryPath(), DataFolder());
    ScopedEnv noHome("HOME", nullptr);
    EXPECT_EQ(GetHomeDirectory(), "");
}

TEST_F(UserDirectoriesTest, CreatesBothFoldersPrivate)
{
    RemoveDataFolder();
    ASSERT_FALSE(IsExistsZdxUserDirectory());
    EXPECT_TRUE(CreateZdxUserDirectory());
    EXPECT_TRUE(IsExistsZdxUserDirectory());
    EXPECT_EQ(DirModeOf(dir_.File("home/.orv")), 0700u);
    EXPECT_EQ(DirModeOf(DataFolder()), 0700u);
}

TEST_F(UserDirectoriesTest, NothingToCreateIsFalseAndChangesNothing)
{
    ASSERT_TRUE(CreateZdxUserDirectory()); // makes .orv
    // A mode that creation would not choose: a second call that touched the folder again would
    // show as 0700.
    ASSERT_EQ(::chmod(dir_.File("home/.orv").c_str(), 0755), 0);
    EXPECT_FALSE(CreateZdxUserDirectory());
    EXPECT_EQ(DirModeOf(dir_.File("home/.orv")), 0755u);
}

TEST_F(UserDirectoriesTest, FailureIsFalseWithAReason)
{
    RemoveDataFolder();
    // With home and .orv made below, the blocked data folder is the one thing left to fail, so the
    // error must name it.
    TempDir::WriteFile(DataFolder(), "a file in the way");
    ASSERT_EQ(::mkdir(dir_.File("home").c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(dir_.File("home/.orv").c_str(), 0700), 0);
    wxString error;
    EXPECT_FALSE(CreateZdxUserDirectory(&error));
    EXPECT_TRUE(error.Contains(DataFolder())) << error;
}

TEST_F(UserDirectoriesTest, WithoutHomeNoFolderLandsAtTheRoot)
{
    ScopedEnv noHome("HOME", nullptr);
    const bool hadRootFolder = TempDir::Exists("/.orv");
    EXPECT_FALSE(CreateZdxUserDirectory());
    EXPECT_EQ(TempDir::Exists("/.orv"), hadRootFolder);
}

TEST_F(UserDirectoriesTest, EmptinessCountsHiddenEntries)
{
    EXPECT_TRUE(zdxUserDirectoryIsEmpty());
    TempDir::WriteFile(DataFolder() + "/.hidden", "");
    EXPECT_FALSE(zdxUserDirectoryIsEmpty());
    ::unlink((DataFolder() + "/.hidden").c_str());
    ASSERT_EQ(::mkdir((DataFolder() + "/sub").c_str(), 0700), 0);
    EXPECT_FALSE(zdxUserDirectoryIsEmpty());
    ::rmdir((DataFolder() + "/sub").c_str());
    RemoveDataFolder();
    // A missing folder is not an empty one.
    EXPECT_FALSE(zdxUserDirectoryIsEmpty());
}

} // namespace
