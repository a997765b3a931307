/*
 * Backs up archives on real files in a temporary folder and judges the outcome by what is on disk
 * as well as by the returned values. CreateZipBackUp moves an archive to a backup name and hands
 * back that name and whether it moved; ArchiveBackupPath is tested alone for the naming, and
 * MoveArchive for plain moves and deletions. The settings decide whether a backup lands beside its
 * archive or in a shared folder, and whether an older one may be replaced. A refused backup must
 * leave the archive where it was.
 */
#include "ArchivesModule/ArchiveBackup.h"

#include "Config/SettingsSandbox.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives a test two empty folders: "d" for the archives and "m" as the shared merge backup folder.
// The framework builds a new fixture for each test, so no backup from one test can change the
// names expected in another.
class ArchiveBackupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::mkdir(dir_.File("d").c_str(), 0700);
        ::mkdir(dir_.File("m").c_str(), 0700);
    }

    wxString Path(const std::string& name) const { return dir_.File(name); }

    // An empty merge backup path means the archive's own folder.
    ArchiveBackupSettings Beside(bool keep) const { return {wxString(), keep}; }
    ArchiveBackupSettings Shared(bool keep) const { return {dir_.File("m"), keep}; }

    TempDir dir_;
};

struct NameCase
{
    const char* archive;
    const char* backup;
};

class ArchiveBackupNameTest : public ::testing::TestWithParam<NameCase>
{
};

// Only the name is computed here, so the paths in the table need not exist. The default settings
// have no merge backup path, which keeps the folder unchanged.
TEST_P(ArchiveBackupNameTest, NamesTheBackupByNameBakAndSuffix)
{
    EXPECT_EQ(ArchiveBackupPath(GetParam().archive, {}), GetParam().backup);
}

// "Bak" goes before the extension, and .tar.gz and .tar.bz2 count as one extension. In
// notes.txt.gz only .gz does, so .txt stays in front of "Bak". A name without an extension gets it
// at the end.
INSTANTIATE_TEST_SUITE_P(Table, ArchiveBackupNameTest,
                         ::testing::Values(NameCase{"/d/data.zip", "/d/data.Bak.zip"},
                                           NameCase{"/d/src.tar.gz", "/d/src.Bak.tar.gz"},
                                           NameCase{"/d/src.tar.bz2", "/d/src.Bak.tar.bz2"},
                                           NameCase{"/d/src.tar", "/d/src.Bak.tar"},
                                           NameCase{"/d/notes.txt.gz", "/d/notes.txt.Bak.gz"},
                                           NameCase{"/d/x.jar", "/d/x.Bak.jar"},
                                           NameCase{"/d/README", "/d/README.Bak"}));

TEST_F(ArchiveBackupTest, MovesTheArchiveBesideItself)
{
    TempDir::WriteFile(dir_.File("d/data.zip"), "zip bytes");
    // Both outputs start with the wrong value, so the checks pass only if the call sets them.
    wxString backup = "stale";
    bool moved = false;
    ASSERT_TRUE(CreateZipBackUp(Path("d/data.zip"), backup, moved, Beside(false)));
    EXPECT_TRUE(moved);
    EXPECT_EQ(backup, Path("d/data.Bak.zip"));
    EXPECT_FALSE(TempDir::Exists(dir_.File("d/data.zip")));
    EXPECT_EQ(TempDir::ReadFile(dir_.File("d/data.Bak.zip")), "zip bytes");
}

TEST_F(ArchiveBackupTest, MovesTheArchiveIntoTheMergeBackupFolder)
{
    TempDir::WriteFile(dir_.File("d/data.zip"), "zip bytes");
    wxString backup;
    bool moved = false;
    ASSERT_TRUE(CreateZipBackUp(Path("d/data.zip"), backup, moved, Shared(false)));
    EXPECT_EQ(backup, Path("m/data.Bak.zip"));
    EXPECT_EQ(TempDir::ReadFile(dir_.File("m/data.Bak.zip")), "zip bytes");
}

TEST_F(ArchiveBackupTest, KeepingBackupsReplacesTheArchivesOwnOlderOne)
{
    TempDir::WriteFile(dir_.File("d/data.zip"), "new");
    TempDir::WriteFile(dir_.File("d/data.Bak.zip"), "old");
    wxString backup;
    bool moved = false;
    ASSERT_TRUE(CreateZipBackUp(Path("d/data.zip"), backup, moved, Beside(true)));
    EXPECT_EQ(TempDir::ReadFile(dir_.File("d/data.Bak.zip")), "new");
}

// With keeping off, an existing backup of the same archive blocks the new one. The outputs start
// as if a backup had been made, so the checks show that a failure resets them: no name, not moved.
TEST_F(ArchiveBackupTest, AnOlderBackupWithoutKeepingFailsAndLeavesTheArchive)
{
    TempDir::WriteFile(dir_.File("d/data.zip"), "new");
    TempDir::WriteFile(dir_.File("d/data.Bak.zip"), "old");
    wxString backup = "x";
    bool moved = true;
    EXPECT_FALSE(CreateZipBackUp(Path("d/data.zip"), backup, moved, Beside(false)));
    EXPECT_FALSE(moved);
    EXPECT_TRUE(backup.empty());
    EXPECT_EQ(TempDir::ReadFile(dir_.File("d/data.zip")), "new");
    EXPECT_EQ(TempDir::ReadFile(dir_.File("d/data.Bak.zip")), "old");
}

// Archives of one name from different folders share the merge backup folder; the
// second backup must not delete (keeping on) or block (keeping off) the first.
TEST_F(ArchiveBackupTest, SameNamedArchivesKeepTheirOwnBackupsInTheSharedFolder)
{
    for (bool keep : {true, false}) {
        SCOPED_TRACE(keep);
        // A new folder for each pass; otherwise the second pass would find the first one's backups
        // and get other numbers.
        TempDir dir;
        ::mkdir(dir.File("a").c_str(), 0700);
        ::mkdir(dir.File("b").c_str(), 0700);
        ::mkdir(dir.File("m").c_str(), 0700);
        TempDir::WriteFile(dir.File("a/data.zip"), "first");
        TempDir::WriteFile(dir.File("b/data.zip"), "second");
        const ArchiveBackupSettings shared{dir.File("m"), keep};
        wxString first, second;
        bool moved = false;
        ASSERT_TRUE(CreateZipBackUp(dir.File("a/data.zip"), first, moved, shared));
        ASSERT_TRUE(CreateZipBackUp(dir.File("b/data.zip"), second, moved, shared));
        EXPECT_EQ(first, dir.File("m/data.Bak.zip"));
        // The name data.Bak.zip is taken by the other folder's archive, so the second gets the
        // next free one, data.Bak1.zip. That holds for both values of keep, unlike a clash with
        // the archive's own older backup.
        EXPECT_EQ(second, dir.File("m/data.Bak1.zip"));
        EXPECT_EQ(TempDir::ReadFile(dir.File("m/data.Bak.zip")), "first");
        EXPECT_EQ(TempDir::ReadFile(dir.File("m/data.Bak1.zip")), "second");
    }
}

TEST_F(ArchiveBackupTest, MissingArchiveOrUnwritableFolderFails)
{
    wxString backup = "x";
    bool moved = true;
    EXPECT_FALSE(CreateZipBackUp(Path("d/missing.zip"), backup, moved, Beside(false)));
    EXPECT_TRUE(backup.empty());
    EXPECT_FALSE(moved);

    TempDir::WriteFile(dir_.File("d/data.zip"), "bytes");
    const std::string folder = dir_.File("m");
    // Root ignores permission bits, so the refusal can only be seen without those rights. Mode
    // 0500 lets the folder be entered and listed but not take a new file.
    const bool refused = RunUnprivileged(
        [&] {
            ::chmod(folder.c_str(), 0500);
            wxString out;
            bool done = true;
            const bool ok = CreateZipBackUp(Path("d/data.zip"), out, done, Shared(false));
            ::chmod(folder.c_str(), 0700);
            // The write permission is back by now, and the outcome is folded into one value for
            // the check outside.
            return !ok && !done && out.empty() && TempDir::Exists(dir_.File("d/data.zip"));
        },
        dir_.Path());
    EXPECT_TRUE(refused);
    EXPECT_EQ(TempDir::ReadFile(dir_.File("d/data.zip")), "bytes");
}

TEST_F(ArchiveBackupTest, MoveArchiveModes)
{
    // Mode 0 moves the first path to the second, and mode 1 deletes the first. An empty source in
    // mode 0 counts as success with nothing to do, while deleting a missing file fails.
    EXPECT_TRUE(MoveArchive(0, wxString(), Path("d/x")));
    EXPECT_FALSE(MoveArchive(1, Path("d/missing.zip"), wxString()));

    TempDir::WriteFile(dir_.File("d/a.zip"), "a");
    // An empty destination is refused for a real source, and the file stays.
    EXPECT_FALSE(MoveArchive(0, Path("d/a.zip"), wxString()));
    EXPECT_TRUE(TempDir::Exists(dir_.File("d/a.zip")));

    // Never over an existing file.
    TempDir::WriteFile(dir_.File("d/b.zip"), "b");
    EXPECT_FALSE(MoveArchive(0, Path("d/a.zip"), Path("d/b.zip")));
    EXPECT_EQ(TempDir::ReadFile(dir_.File("d/b.zip")), "b");
    EXPECT_EQ(TempDir::ReadFile(dir_.File("d/a.zip")), "a");

    ::chmod(dir_.File("d/a.zip").c_str(), 0640);
    // The permissions must travel with the file, so they were set to 0640 before the move.
    ASSERT_TRUE(MoveArchive(0, Path("d/a.zip"), Path("m/a.zip")));
    EXPECT_FALSE(TempDir::Exists(dir_.File("d/a.zip")));
    EXPECT_EQ(TempDir::ReadFile(dir_.File("m/a.zip")), "a");
    struct stat info;
    ASSERT_EQ(::stat(dir_.File("m/a.zip").c_str(), &info), 0);
    // The mask drops the file type bits: a regular file's 0100640 becomes 0640.
    EXPECT_EQ(info.st_mode & 0777, 0640u);

    EXPECT_TRUE(MoveArchive(1, Path("m/a.zip"), wxString()));
    EXPECT_FALSE(TempDir::Exists(dir_.File("m/a.zip")));
}

TEST(ArchiveBackupSettingsTest, TakesTheBackupSaveSettings)
{
    SettingsSandbox sandbox;
    zdConfig& config = sandbox.Settings();
    // Untouched settings give no merge folder and no keeping, the same as Beside(false). The
    // settings are converted again after the change so that the new values are seen.
    EXPECT_TRUE(ArchiveBackupSettings::FromConfig(config).mergeBackupPath.empty());
    EXPECT_FALSE(ArchiveBackupSettings::FromConfig(config).keepBackupCopy);
    config.m_mergeBackupPath = "/m";
    config.m_createABackupCopyOfZipArchive = true;
    EXPECT_EQ(ArchiveBackupSettings::FromConfig(config).mergeBackupPath, "/m");
    EXPECT_TRUE(ArchiveBackupSettings::FromConfig(config).keepBackupCopy);
}

} // namespace
