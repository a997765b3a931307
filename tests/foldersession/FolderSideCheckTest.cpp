// Which typed paths a side of a folder comparison takes: a folder that opens and an
// archive file; a file that is no archive, a missing path, a device and a folder that cannot be
// read are refused with the system's reason, and the process's working folder stays.
#include "foldersession/FolderSideCheck.h"
#include "files/ArchiveKinds.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

TEST(FolderSideCheckTest, FoldersAndFilesPassAndTheRestSaysWhy)
{
    TempDir dir;
    ::mkdir(dir.File("folder").c_str(), 0755);
    TempDir::WriteFile(dir.File("file.zip"), "PK");
    TempDir::WriteFile(dir.File("notes.txt"), "text");
    ASSERT_EQ(::symlink(dir.File("folder").c_str(), dir.File("link").c_str()), 0);
    char before[4096] = {};
    ASSERT_NE(::getcwd(before, sizeof before), nullptr);
    const struct
    {
        std::string path;
        FolderSideKind kind;
        const char* reason;
    } cases[] = {
        {dir.File("folder"), FolderSideKind::Folder, ""},
        {dir.File("folder") + "/.", FolderSideKind::Folder, ""},
        {dir.File("folder") + "//", FolderSideKind::Folder, ""},
        {dir.File("link"), FolderSideKind::Folder, ""}, // a root given as a link is its folder
        {dir.File("file.zip"), FolderSideKind::File, ""},
        {dir.File("notes.txt"), FolderSideKind::Failed, "it is neither a folder nor an archive"},
        {dir.File("missing"), FolderSideKind::Failed, "No such file or directory"},
        {"/dev/null", FolderSideKind::Failed, "Not a directory"},
        {"", FolderSideKind::Failed, "No such file or directory"},
    };
    for (const auto& c : cases) {
        const FolderSideCheck check = CheckFolderSide(wxString::FromUTF8(c.path));
        EXPECT_EQ(check.kind, c.kind) << c.path;
        EXPECT_EQ(check.reason, c.reason) << c.path;
    }
    char after[4096] = {};
    ASSERT_NE(::getcwd(after, sizeof after), nullptr);
    EXPECT_STREQ(before, after);
    EXPECT_EQ(FolderSideFailureText("/x", CheckFolderSide("/nonexistent/x")),
              "The folder \"/x\" cannot be opened: No such file or directory.");
}

TEST(FolderSideCheckTest, AFolderThatCannotBeReadIsRefused)
{
    TempDir dir;
    const std::string locked = dir.File("locked");
    ::mkdir(locked.c_str(), 0);
    EXPECT_TRUE(RunUnprivileged([&] {
        const FolderSideCheck check = CheckFolderSide(wxString::FromUTF8(locked));
        return check.kind == FolderSideKind::Failed && check.reason == "Permission denied";
    }));
}

TEST(FolderSideCheckTest, AnArchiveSideGetsTheTypeCodeOfItsName)
{
    const struct
    {
        const char* path;
        uint64_t type;
    } cases[] = {
        {"/x/a.zip", ZD_ARCHIVE_ZIP},
        {"/x/A.ZIP", ZD_ARCHIVE_ZIP},
        {"/x/a.jar", ZD_ARCHIVE_JAR},
        {"/x/a.tar", ZD_ARCHIVE_TAR},
        {"/x/a.tar.gz", ZD_ARCHIVE_TAR_GZ},
        {"/x/a.tgz", ZD_ARCHIVE_TAR_GZ},
        {"/x/a.tar.bz2", ZD_ARCHIVE_TAR_BZ2},
        {"/x/a.rar", ZD_ARCHIVE_RAR},
        {"/x/a.txt", 0},
        {"/x/zip", 0},
        {"/x.zip/a", 0}, // the folder's name is not the file's
    };
    for (const auto& c : cases)
        EXPECT_EQ(ArchiveTypeOfSide(c.path), c.type) << c.path;
}
