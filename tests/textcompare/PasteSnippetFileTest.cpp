// The file pasted text is compared from: private, new, never through a link.
#include "textcompare/PasteSnippetFile.h"

#include "support/TempDir.h"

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
