// Which typed paths a side of a folder comparison takes: a folder that opens and a
// file (an archive to be); a missing path, a device and a folder that cannot be read
// are refused with the system's reason, and the process's working folder stays.
#include "foldersession/FolderSideCheck.h"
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
