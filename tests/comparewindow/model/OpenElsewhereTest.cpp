/*
 * Checks how a session is handed to another program: its settings become an option string, its
 * panes a list of files, and the files an argument vector that is run without a shell. The option
 * strings are compared whole, so the order of the options and the blank after the last one count
 * too. The last test runs a real program on the arguments, since only that shows that odd names
 * arrive unbroken.
 */
#include "comparewindow/model/OpenElsewhere.h"

#include "platform/Process.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

TEST(OpenElsewhere, OptionStrings)
{
    stSessionSettings text;
    text.mode = 3;
    text.ignore.m_ignoreCase = 1;
    text.ignore.m_ignoreWhiteSpace = 1;
    text.ignore.m_ignoreTabs = 1;
    text.showMode = 1;
    EXPECT_EQ(CreateCmdPrms(text, -1, false, false), "-fb -rio -i -b -itb -ne ");
    // With both flags true the ignore options, still set in the session, are left out.
    EXPECT_EQ(CreateCmdPrms(text, -1, true, true), "-ft -a ");
    text.ignore = stTMSIgnoreOptions();
    text.ignore.m_ignoreBlankLines = 1;
    text.ignore.m_ignoreLineTerminators = 1;
    text.showMode = 2;
    EXPECT_EQ(CreateCmdPrms(text, 4, false, false), "-fb -rio -B -lt -m ");

    stSessionSettings folder;
    folder.mode = 7;
    folder.recursive = 1;
    EXPECT_EQ(CreateCmdPrms(folder, -1, true, false), "-r -fb -a ");
    folder.recursive = 0;
    EXPECT_EQ(CreateCmdPrms(folder, -1, false, false), "-fb -a ");
}

TEST(OpenElsewhere, FilesInPaneOrderOnce)
{
    stSessionSettings s;
    s.mode = 4;
    s.panes[0].path = "/a/1";
    s.panes[1].path = "/b/2";
    s.panes[2].path = "/c/3";
    EXPECT_EQ(SessionFilesToOpen(s), (std::vector<wxString>{"/a/1", "/b/2", "/c/3"}));
    // Mode 3 uses two panes, so the third path is left out although it is still set; the emptied
    // first pane is skipped as well.
    s.mode = 3;
    s.panes[0].path.clear();
    EXPECT_EQ(SessionFilesToOpen(s), (std::vector<wxString>{"/b/2"}));
    s.panes[0].path = "/b/2";
    EXPECT_EQ(SessionFilesToOpen(s), (std::vector<wxString>{"/b/2"}));
}

// Every path reaches the program as one argument, whatever it holds.
TEST(OpenElsewhere, PathsWithBlanksAndQuotesStayWhole)
{
    TempDir dir;
    const std::string odd[] = {dir.File("with blank.txt"), dir.File("quote\"d 'x'.txt"),
                               dir.File("semi;colon $(x).txt")};
    std::vector<wxString> files;
    for (const std::string& path : odd) {
        TempDir::WriteFile(path, "x");
        files.push_back(wxString::FromUTF8(path));
    }
    const std::vector<std::string> argv = EditorArguments("/bin/ls", files);
    // The program comes first and the three files follow, so argv[2] is the second file.
    ASSERT_EQ(argv.size(), 4u);
    EXPECT_EQ(argv[2], odd[1]);
    const zdPlatform::ProcessOutput out = zdPlatform::RunProcess(argv);
    EXPECT_EQ(out.exitStatus, 0);
    // ls prints one line for each name when its output is not a terminal; a name split at a blank
    // would change the count or the exit status.
    EXPECT_EQ(out.out.size(), 3u);
}
