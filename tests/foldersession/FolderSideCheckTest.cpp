// Which typed paths a side of a folder comparison takes: a folder that opens and an
// archive file the reader opens; a file that is no archive, an archive the reader
// refuses, a missing path, a device and a folder that cannot be read are refused with
// the system's or the reader's reason, and the process's working folder stays. A
// missing path and a plain file are told apart from the other refusals.
#include "foldersession/FolderSideCheck.h"
#include "files/ArchiveKinds.h"
#include "folders/ServedFolderRemoteFiles.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

TEST(FolderSideCheckTest, FoldersAndFilesPassAndTheRestSaysWhy)
{
    TempDir dir;
    ::mkdir(dir.File("folder").c_str(), 0755);
    TempDir::WriteFile(dir.File("folder/inside.txt"), "inside\n");
    ASSERT_NE(ProgramOutput(
                  {"sh", "-c", "cd \"$0\" && zip -q ../file.zip inside.txt", dir.File("folder")}),
              "<failed>");
    TempDir::WriteFile(dir.File("notes.txt"), "text");
    ASSERT_EQ(::symlink(dir.File("folder").c_str(), dir.File("link").c_str()), 0);
    char before[4096] = {};
    ASSERT_NE(::getcwd(before, sizeof before), nullptr);
    TempDir::WriteFile(dir.File("broken.zip"), "no archive");
    ASSERT_EQ(::symlink(dir.File("gone").c_str(), dir.File("dangling").c_str()), 0);
    // missing: nothing is there (the missing-folder message); plain: a file that may be
    // compared as a file instead.
    const struct
    {
        std::string path;
        FolderSideKind kind;
        const char* reason;
        bool missing;
        bool plain;
    } cases[] = {
        {dir.File("folder"), FolderSideKind::Folder, "", false, false},
        {dir.File("folder") + "/.", FolderSideKind::Folder, "", false, false},
        {dir.File("folder") + "//", FolderSideKind::Folder, "", false, false},
        // a root given as a link is its folder
        {dir.File("link"), FolderSideKind::Folder, "", false, false},
        {dir.File("file.zip"), FolderSideKind::File, "", false, false},
        {dir.File("notes.txt"), FolderSideKind::Failed, "it is neither a folder nor an archive",
         false, true},
        {dir.File("broken.zip"), FolderSideKind::Failed, nullptr, false, false},
        {dir.File("missing"), FolderSideKind::Failed, "No such file or directory", true, false},
        {dir.File("dangling"), FolderSideKind::Failed, "No such file or directory", true, false},
        {dir.File("notes.txt") + "/x", FolderSideKind::Failed, "Not a directory", false, false},
        {"/dev/null", FolderSideKind::Failed, "Not a directory", false, false},
        {"", FolderSideKind::Failed, "No such file or directory", true, false},
    };
    for (const auto& c : cases) {
        const FolderSideCheck check = CheckFolderSide(wxString::FromUTF8(c.path));
        EXPECT_EQ(check.kind, c.kind) << c.path;
        if (c.reason)
            EXPECT_EQ(check.reason, c.reason) << c.path;
        EXPECT_EQ(check.missing, c.missing) << c.path;
        EXPECT_EQ(check.plainFile, c.plain) << c.path;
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

// Each kind made by its own tool opens; the same name over bytes that are not that
// kind, and an archive the user may not read, are refused with the reader's reason.
TEST(FolderSideCheckTest, AnArchiveThatCannotBeReadIsRefused)
{
    TempDir dir;
    ::mkdir(dir.File("src").c_str(), 0755);
    TempDir::WriteFile(dir.File("src/a.txt"), "a\n");
    const std::string src = dir.File("src");
    const struct
    {
        const char* name;
        std::vector<std::string> make; // "$0" is the archive, run in src
    } kinds[] = {
        {"a.tar", {"tar", "-cf", "$0", "a.txt"}},
        {"plain.tar", {"tar", "-cf", "$0", "."}},
        {"a.tar.gz", {"tar", "-czf", "$0", "a.txt"}},
        {"a.tgz", {"tar", "-czf", "$0", "a.txt"}},
        {"a.tar.bz2", {"tar", "-cjf", "$0", "a.txt"}},
        {"a.tbz", {"tar", "-cjf", "$0", "a.txt"}},
        {"a.tb2", {"tar", "-cjf", "$0", "a.txt"}},
        {"a.txt.gz", {"sh", "-c", "gzip -c a.txt > \"$1\"", "-", "$0"}},
        {"a.txt.bz2", {"sh", "-c", "bzip2 -c a.txt > \"$1\"", "-", "$0"}},
        {"a.zip", {"zip", "-q", "$0", "a.txt"}},
        {"a.jar", {"zip", "-q", "$0", "a.txt"}},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::string good = dir.File(kind.name);
        std::vector<std::string> make = {"sh", "-c", "cd \"$1\" && shift 2 && exec \"$@\"",
                                         "-",  src,  "-"};
        for (const std::string& arg : kind.make)
            make.push_back(arg == "$0" ? good : arg);
        ASSERT_NE(ProgramOutput(make), "<failed>");
        const FolderSideCheck opened = CheckFolderSide(wxString::FromUTF8(good));
        EXPECT_EQ(opened.kind, FolderSideKind::File) << opened.reason;
        EXPECT_NE(opened.archiveType, 0u);

        const std::string bad = dir.File(std::string("text-") + kind.name);
        TempDir::WriteFile(bad, std::string(2000, 'x') + "\nnot an archive at all\n");
        const FolderSideCheck refused = CheckFolderSide(wxString::FromUTF8(bad));
        EXPECT_EQ(refused.kind, FolderSideKind::Failed);
        EXPECT_EQ(refused.archiveType, 0u);
        EXPECT_FALSE(refused.reason.empty());
        EXPECT_NE(refused.reason, "it is neither a folder nor an archive");
        EXPECT_TRUE(FolderSideFailureText(wxString::FromUTF8(bad), refused)
                        .StartsWith("The folder \"" + wxString::FromUTF8(bad) +
                                    "\" cannot be "
                                    "opened: " +
                                    refused.reason))
            << refused.reason;

        ASSERT_EQ(::chmod(good.c_str(), 0), 0);
        EXPECT_TRUE(RunUnprivileged(
            [&] {
                const FolderSideCheck locked = CheckFolderSide(wxString::FromUTF8(good));
                return locked.kind == FolderSideKind::Failed &&
                       locked.reason == "Permission denied";
            },
            dir.Path()));
    }
}

TEST(FolderSideCheckTest, ARemoteAddressIsTakenWhenAnAccountServesIt)
{
    ServedFolderRemoteFiles served("/nonexistent");
    struct Case
    {
        const char* path;
        orv::RemoteFiles* files;
        FolderSideKind kind;
        const char* reason;
    };
    const Case cases[] = {
        {"sftp://served/srv/tree", &served, FolderSideKind::Remote, ""},
        {"sftp://nobody@127.0.0.1:2222/srv", &served, FolderSideKind::Failed,
         "no remote account serves this address"},
        {"ftp://127.0.0.1/srv", nullptr, FolderSideKind::Failed,
         "remote files cannot be reached: the remote-files manager is not running"},
        {"ftps://127.0.0.1/srv", nullptr, FolderSideKind::Failed,
         "remote files cannot be reached: the remote-files manager is not running"},
        {"FTP::ftp://127.0.0.1/srv", nullptr, FolderSideKind::Failed,
         "remote files cannot be reached: the remote-files manager is not running"},
        {"ftp://usr:Sec/r3t@127.0.0.1/srv", &served, FolderSideKind::Failed,
         "its user part cannot be told apart from its server"},
    };
    for (const Case& c : cases) {
        const FolderSideCheck check = CheckFolderSide(c.path, c.files);
        EXPECT_EQ(check.kind, c.kind) << c.path;
        EXPECT_EQ(check.reason, c.reason) << c.path;
    }
    EXPECT_EQ(CheckFolderSide("sftp://served/srv/tree", &served).remote.path, "/srv/tree");
    // A password typed into the address is never shown.
    const FolderSideCheck refused = CheckFolderSide("sftp://me:hunter2@127.0.0.1/srv", nullptr);
    EXPECT_EQ(FolderSideFailureText("sftp://me:hunter2@127.0.0.1/srv", refused).Find("hunter2"),
              wxNOT_FOUND);
}
