// The ".bak" copy made before a saved file replaces the one on disk.
#include "textcompare/FileBackup.h"

#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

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

TEST_F(FileBackupTest, TheBackupHasTheFilesBits)
{
    const mode_t old = ::umask(077);
    ASSERT_EQ(0, ::chmod(file.c_str(), 0644));
    EXPECT_EQ(1, CreateBackUp(wxString(file), {}));
    ::umask(old);
    struct stat info = {};
    ASSERT_EQ(0, ::stat((file + ".bak").c_str(), &info));
    EXPECT_EQ(info.st_mode & 07777, 0644u);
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

namespace {

// Paths a backup folder can hold or a setting can name: a link under the backup's
// name pointing out of the folder, "/." and ".." in the folder setting, a folder
// that cannot be written.
TEST_F(FileBackupTest, HostilePathsAreNeitherWrittenThroughNorLeftHalfDone)
{
    TempDir outside;
    const std::string victim = outside.File("victim.txt");
    TempDir::WriteFile(victim, "keep\n");
    const std::string folder = dir.File("backups");
    ASSERT_TRUE(wxMkdir(folder));
    for (const std::string& link : {file + ".bak", folder + "/notes.txt.bak"})
        ASSERT_EQ(0, ::symlink(victim.c_str(), link.c_str()));
    struct Case
    {
        const char* label;
        std::string setting;
        std::string backup; // where the copy lands
    };
    const Case cases[] = {
        {"beside the file", "", dir.File("notes.txt1.bak")},
        {"in the folder", folder, folder + "/notes.txt1.bak"},
        {"folder given with /.", folder + "/.", folder + "/./notes.txt1.bak"},
        {"folder given with ..", folder + "/../backups", folder + "/../backups/notes.txt1.bak"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::remove(c.backup.c_str());
        EXPECT_EQ(1, CreateBackUp(wxString(file), {true, wxString(c.setting)}));
        EXPECT_EQ("original\n", TempDir::ReadFile(c.backup));
        EXPECT_EQ("keep\n", TempDir::ReadFile(victim));
    }
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(FileBackupTest, AFolderThatCannotBeWrittenIsSaidAndTheFileStays)
{
    const std::string folder = dir.File("locked");
    ASSERT_TRUE(wxMkdir(folder));
    ASSERT_EQ(0, ::chmod(folder.c_str(), 0500));
    prompts.AnswerBox(zdxANSWER_OK);
    EXPECT_TRUE(RunUnprivileged(
        [&] {
            const bool refused = CreateBackUp(wxString(file), {true, wxString(folder)}) == 0;
            return refused && prompts.boxes.size() == 1 &&
                   TempDir::ReadFile(file) == "original\n" &&
                   !TempDir::Exists(folder + "/notes.txt.bak") &&
                   !TempDir::Exists(folder + "/notes.txt.bak.SBK");
        },
        dir.Path()));
    ::chmod(folder.c_str(), 0700);
}

} // namespace
