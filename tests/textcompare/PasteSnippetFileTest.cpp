// The file pasted text is compared from: private, new, never through a link.
#include "textcompare/PasteSnippetFile.h"

#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

unsigned Mode(const wxString& path)
{
    struct stat status;
    return ::lstat(path.fn_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

TEST(PasteSnippetFile, EachPasteGetsANewFileReadableByTheUserAlone)
{
    TempDir dir;
    const mode_t before = ::umask(0);
    const wxString first = WritePasteSnippet("first\n", wxString(dir.Path()));
    const wxString second = WritePasteSnippet("second\n", wxString(dir.Path()));
    ::umask(before);
    EXPECT_EQ(wxString(dir.File("Edit.txt")), first);
    EXPECT_EQ(wxString(dir.File("Edit1.txt")), second);
    EXPECT_EQ("first\n", TempDir::ReadFile(first.ToStdString()));
    EXPECT_EQ("second\n", TempDir::ReadFile(second.ToStdString()));
    EXPECT_EQ(0600u, Mode(first));
    EXPECT_EQ(0600u, Mode(second));
}

// A link planted under the name is not written through: the next free name is taken.
TEST(PasteSnippetFile, ALinkUnderTheNameIsPassedOverAndItsTargetUntouched)
{
    TempDir dir;
    const std::string target = dir.File("victim");
    TempDir::WriteFile(target, "keep");
    ASSERT_EQ(0, ::symlink(target.c_str(), dir.File("Edit.txt").c_str()));
    const wxString path = WritePasteSnippet("pasted", wxString(dir.Path()));
    EXPECT_EQ(wxString(dir.File("Edit1.txt")), path);
    EXPECT_EQ("keep", TempDir::ReadFile(target));
}

TEST(PasteSnippetFile, AFolderThatCannotBeWrittenGivesNoFile)
{
    TempDir dir;
    EXPECT_TRUE(WritePasteSnippet("x", wxString(dir.File("missing"))).empty());
}

} // namespace

namespace {

// A folder that cannot be written, or named with "/." and "..": the snippet lands in
// the folder itself or nowhere.
TEST(PasteSnippetFile, DotsInTheFolderNameAndALockedFolder)
{
    TempDir dir;
    const std::string sub = dir.File("sub");
    ASSERT_EQ(0, ::mkdir(sub.c_str(), 0700));
    EXPECT_EQ(wxString(sub + "/./Edit.txt"), WritePasteSnippet("a", wxString(sub + "/.")));
    EXPECT_EQ(wxString(sub + "/../sub/Edit1.txt"),
              WritePasteSnippet("b", wxString(sub + "/../sub")));
    EXPECT_EQ("b", TempDir::ReadFile(sub + "/Edit1.txt"));
    const std::string locked = dir.File("locked");
    ASSERT_EQ(0, ::mkdir(locked.c_str(), 0500));
    EXPECT_TRUE(RunUnprivileged(
        [&] {
            return WritePasteSnippet("c", wxString(locked)).empty() &&
                   !TempDir::Exists(locked + "/Edit.txt");
        },
        dir.Path()));
}

} // namespace
