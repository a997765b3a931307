// Copying a file over another, as Save As of a binary pane does: the copy is cmp-equal
// to its source, goes over an existing file and through a link to what it points at,
// and a copy that cannot be finished (no such source, a folder that cannot be written,
// a full disk) leaves the target as it was, with nothing beside it.
#include "textcompare/FileCopy.h"

#include "Config/SettingsSandbox.h"
#include "files/TempFiles.h"
#include "support/Cmp.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string Bytes(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131 + i / 7) % 256);
    return bytes;
}

std::vector<wxString> Entries(const std::string& folder)
{
    std::vector<wxString> names;
    wxDir dir(folder);
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name))
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

class FileCopyTest : public ::testing::Test
{
protected:
    TempDir dir;
};

TEST_F(FileCopyTest, TheCopyIsCmpEqualOverAFileAndThroughALink)
{
    // Three blocks of the copy's buffer and a little more, and an empty file.
    for (const std::size_t size : {std::size_t(3 << 20) + 17, std::size_t(0)}) {
        SCOPED_TRACE(size);
        const std::string source = dir.File("source \"one\".bin");
        TempDir::WriteFile(source, Bytes(size));
        const std::string target = dir.File("-target 'two'.bin");
        TempDir::WriteFile(target, "old bytes");
        ASSERT_EQ(0, ::chmod(target.c_str(), 0640));
        ASSERT_TRUE(CopyFileOver(wxString::FromUTF8(source), wxString::FromUTF8(target)));
        EXPECT_EQ(CmpFirstDifference(source, target), -1);
        struct stat info = {};
        ASSERT_EQ(0, ::stat(target.c_str(), &info));
        EXPECT_EQ(info.st_mode & 0777, 0640u);
        // Through a link the file it points at takes the copy; the link stays.
        const std::string link = dir.File("link.bin");
        ::unlink(link.c_str());
        ASSERT_EQ(0, ::symlink(target.c_str(), link.c_str()));
        TempDir::WriteFile(source, "new");
        ASSERT_TRUE(CopyFileOver(wxString::FromUTF8(source), wxString::FromUTF8(link)));
        EXPECT_EQ(TempDir::ReadFile(target), "new");
        struct stat linkInfo = {};
        ASSERT_EQ(0, ::lstat(link.c_str(), &linkInfo));
        EXPECT_TRUE(S_ISLNK(linkInfo.st_mode));
    }
}

// A new file made by a copy has its source's bits, not the private ones of a file the
// program makes for itself; a copy of one of the run's own private files has the
// bits of any new file.
TEST_F(FileCopyTest, ANewCopyTakesItsSourcesBits)
{
    const mode_t old = ::umask(022);
    for (const int bits : {0644, 0755, 0640}) {
        SCOPED_TRACE(bits);
        const std::string source = dir.File("source.sh");
        TempDir::WriteFile(source, "echo\n");
        ASSERT_EQ(0, ::chmod(source.c_str(), static_cast<mode_t>(bits)));
        const std::string target = dir.File("copy-" + std::to_string(bits));
        ASSERT_TRUE(CopyFileOver(wxString::FromUTF8(source), wxString::FromUTF8(target)));
        struct stat info = {};
        ASSERT_EQ(0, ::stat(target.c_str(), &info));
        EXPECT_EQ(info.st_mode & 07777, static_cast<mode_t>(bits));
    }
    SettingsSandbox sandbox;
    sandbox.Settings();
    const wxString own = CreateEmptyTempFile();
    ASSERT_FALSE(own.empty());
    const std::string kept = dir.File("kept page.html");
    ASSERT_TRUE(CopyFileOver(own, wxString::FromUTF8(kept)));
    ::wxRemoveFile(own);
    ::umask(old);
    struct stat info = {};
    ASSERT_EQ(0, ::stat(kept.c_str(), &info));
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

TEST_F(FileCopyTest, AFailedCopyLeavesTheTargetAsItWas)
{
    const std::string source = dir.File("source.bin");
    TempDir::WriteFile(source, Bytes(200000));
    const std::string folder = dir.File("out");
    ASSERT_EQ(0, ::mkdir(folder.c_str(), 0700));
    const std::string target = folder + "/target.bin";
    TempDir::WriteFile(target, "kept");
    const std::vector<wxString> before = Entries(folder);

    EXPECT_FALSE(CopyFileOver(wxString::FromUTF8(dir.File("missing.bin")), target));
    EXPECT_FALSE(CopyFileOver(wxString(), target));

    // A folder the user may not write to.
    ASSERT_EQ(0, ::chmod(folder.c_str(), 0500));
    EXPECT_TRUE(RunUnprivileged([&] { return !CopyFileOver(source, target); }, dir.Path()));
    ::chmod(folder.c_str(), 0700);

    // A full disk: the copy stops at a file-size limit, in a child.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = {4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(CopyFileOver(source, target) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    EXPECT_EQ(TempDir::ReadFile(target), "kept");
    EXPECT_EQ(Entries(folder), before);
}

} // namespace
