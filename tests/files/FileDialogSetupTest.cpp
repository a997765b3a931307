/*
 * Tests the helpers that prepare a file dialog: titles, wildcards, the extension of a saved name,
 * the fixed path buffer, and the folder and name a dialog starts with. The first tests work on
 * strings alone. Those on DialogStartTest need real files, because the start depends on what
 * exists on disk.
 */
#include "files/FileDialogSetup.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include <sys/stat.h>

namespace {

TEST(FileDialogSetupTest, TitlesAndWildcards)
{
    EXPECT_EQ(OpenDialogTitle(1), "Open First File");
    EXPECT_EQ(OpenDialogTitle(3), "Open Third File");
    EXPECT_EQ(SaveDialogTitle(2), "Save Second File");
    // Numbers outside 1 to 3 give an empty title, up to the largest an unsigned char holds.
    for (unsigned char which : {0, 4, 255}) {
        EXPECT_EQ(OpenDialogTitle(which), "");
        EXPECT_EQ(SaveDialogTitle(which), "");
    }
    EXPECT_EQ(OpenDialogWildcard(), "All files (*.*)|*|Text files (*.txt)|*.txt");
    EXPECT_EQ(SaveDialogWildcard(""), "All files (*.*)|*");
    // The label keeps its capitals while the pattern is put in lower case.
    EXPECT_EQ(SaveDialogWildcard("TXT"), "Files (*.TXT)|*.txt");
}

TEST(FileDialogSetupTest, SaveExtension)
{
    EXPECT_EQ(SaveDialogLabelExtension("/d/a.txt"), "TXT");
    // The dot belongs to the folder's name, so the file has no extension.
    EXPECT_EQ(SaveDialogLabelExtension("/d.x/a"), "");
    EXPECT_EQ(SaveDialogLabelExtension(""), "");
    EXPECT_EQ(SaveDialogLabelExtension("/d/a.tar.Gz"), "GZ");
    EXPECT_EQ(SaveDialogLabelExtension("/d/a." + wxString('e', 300)).length(), 257u);
}

TEST(FileDialogSetupTest, SavedNameGetsTheExtensionOnlyWhenItHasNone)
{
    EXPECT_EQ(CompleteSavedPath("/d/b", "TXT"), "/d/b.TXT");
    EXPECT_EQ(CompleteSavedPath("/d/b.log", "TXT"), "/d/b.log");
    EXPECT_EQ(CompleteSavedPath("/d/b", ""), "/d/b");
    // The slash makes this 782 characters, the longest path kept, so the extension is left off
    // whole.
    const wxString longName = "/" + wxString('n', 781);
    EXPECT_EQ(CompleteSavedPath(longName, "TXT"), longName);
    // 780 characters and ".TXT" would make 784; the result is cut to 782.
    EXPECT_EQ(CompleteSavedPath("/" + wxString('n', 779), "TXT").length(), 782u);
}

TEST(FileDialogSetupTest, PathBufferKeeps782Characters)
{
    wchar_t buffer[zdxFILE_DIALOG_BUFFER];
    // Filled with a letter so that the lengths below can come only from a terminator the call
    // wrote.
    std::fill_n(buffer, zdxFILE_DIALOG_BUFFER, L'x');
    CopyToPathBuffer(buffer, wxString('a', 900));
    EXPECT_EQ(wcslen(buffer), 782u);
    CopyToPathBuffer(buffer, "/a/b");
    EXPECT_STREQ(buffer, L"/a/b");
}

class DialogStartTest : public ::testing::Test
{
protected:
    DialogStartTest()
    {
        ::mkdir(dir.File("sub").c_str(), 0700);
        TempDir::WriteFile(dir.File("sub/a.txt"), "a");
        // Needed by the last step of FromAFileOrAFolder, which looks for "sub" inside sub.
        TempDir::WriteFile(dir.File("sub/sub"), "same name as its folder");
    }

    TempDir dir;
};

TEST_F(DialogStartTest, FromAFileOrAFolder)
{
    const wxString file = dir.File("sub/a.txt");
    const zdxFileDialogStart open = OpenDialogStart(file);
    EXPECT_EQ(open.folder, dir.File("sub"));
    EXPECT_EQ(open.name, "a.txt");
    const zdxFileDialogStart save = SaveDialogStart(file);
    EXPECT_EQ(save.folder, dir.File("sub"));
    EXPECT_EQ(save.name, "a.txt");

    const zdxFileDialogStart folder = OpenDialogStart(dir.File("sub"));
    EXPECT_EQ(folder.folder, dir.File("sub"));
    EXPECT_EQ(folder.name, "");
    EXPECT_EQ(SaveDialogStart(dir.File("sub")).folder, "");

    // A file named as the folder in the current folder becomes the default name.
    const wxString before = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(dir.File("sub")));
    const zdxFileDialogStart named = OpenDialogStart(dir.File("sub"));
    // The current folder belongs to the whole process, so it is put back before the expectation.
    wxSetWorkingDirectory(before);
    EXPECT_EQ(named.name, "sub");
}

TEST_F(DialogStartTest, EmptyMissingAndRemotePathsStartNowhere)
{
    for (const wxString& path : {wxString(), wxString(dir.File("missing")),
                                 wxString("ftp://host/sub/a.txt"), wxString("sftp://host/a")}) {
        SCOPED_TRACE(path);
        const zdxFileDialogStart open = OpenDialogStart(path);
        EXPECT_EQ(open.folder, "");
        EXPECT_EQ(open.name, "");
        EXPECT_EQ(SaveDialogStart(path).name, "");
    }
}

} // namespace
