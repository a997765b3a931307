// The summary at the end of a folder comparison's unattended report holds exactly its
// own lines in their order: the report type, the file counts (one-sided files on the
// "First only Directory" and "Second only" lines), the folder counts; no line names the
// compare method, which the window's status bar tells.
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FolderSummaryLinesJourney, TheSummaryHoldsItsOwnLinesInTheirOrder)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/L", right = desktop.Home() + "/R";
    BuildTree(left, {TreeFile("same.txt", "same\n"), TreeFile("diff.txt", "newer text\n"),
                     TreeFile("left.txt", "l\n"), TreeFolder("sub"), TreeFolder("lonely")});
    BuildTree(right, {TreeFile("same.txt", "same\n"), TreeFile("diff.txt", "old\n", 1500000000),
                      TreeFile("right.txt", "r\n"), TreeFolder("sub")});
    const std::string report = desktop.Home() + "/report.txt";
    ASSERT_EQ(desktop.RunToEnd({"-o", report, "-r", left, right}), 0) << desktop.Output();
    const std::string text = TempDir::ReadFile(report);
    const std::string summary = "Report type:All (Matching and Differences)\n \n"
                                "\nFiles:\n"
                                "Identical Files: 1  1\n"
                                "Different: 1  1\n"
                                "First only Directory: 1\n"
                                "Second only: 1\n"
                                "\n \n"
                                "\nDirectories:\n"
                                "recursive\n"
                                "First Only Directory: 1\n";
    EXPECT_NE(text.find("\r\n" + summary + "-"), std::string::npos) << text;
    EXPECT_EQ(text.find("Compare method"), std::string::npos) << text;
}

} // namespace
