// The ".bak" copy made before a saved file replaces the one on disk.
#include "textcompare/FileBackup.h"

#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>

namespace {

class FileBackupTest : public ::testing::Test
{
protected:
    TempDir dir;
    ScriptedPrompts prompts;
    std::string file = dir.File("notes.txt");
    void SetUp() override { TempDir::WriteFile(file, "original\n"); }
};

TEST_F(FileBackupTest, TheBackupLiesBesideTheFileOrInTheBackupFolder)
{
    EXPECT_EQ(1, CreateBackUp(wxString(file), {}));
    EXPECT_EQ("original\n", TempDir::ReadFile(file + ".bak"));

    const std::string folder = dir.File("backups");
    ASSERT_TRUE(wxMkdir(folder));
    EXPECT_EQ(1, CreateBackUp(wxString(file), {true, wxString(folder)}));
    EXPECT_EQ("original\n", TempDir::ReadFile(folder + "/notes.txt.bak"));
    // A backup folder that does not exist puts it beside the file.
    EXPECT_EQ(wxString(file + ".bak"), BackupName(wxString(file), {true, wxS("/no/such/dir")}));
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(FileBackupTest, NoBackupWantedOrNoFile)
{
    EXPECT_EQ(1, CreateBackUp(wxString(file), {false, wxString()}));
    EXPECT_FALSE(TempDir::Exists(file + ".bak"));
    EXPECT_EQ(0, CreateBackUp(wxString(dir.File("missing.txt")), {}));
    EXPECT_TRUE(prompts.boxes.empty());
}

// A folder where the backup's name should be: the next free name takes the copy.
TEST_F(FileBackupTest, ATakenNameGivesTheNextFreeOne)
{
    ASSERT_TRUE(wxMkdir(file + ".bak"));
    EXPECT_EQ(1, CreateBackUp(wxString(file), {}));
    EXPECT_EQ("original\n", TempDir::ReadFile(dir.File("notes.txt1.bak")));
}

} // namespace
