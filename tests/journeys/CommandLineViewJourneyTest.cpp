// What the command line asks of the first comparison's view, as a person sees it: pane
// titles stand in the path boxes for the files a later Refresh compares again, and a
// show switch is the report type the comparison's summary names.
#include "journeys/CopiedOutputWindow.h"
#include "journeys/ScreenText.h"
#include "journeys/StatusBarStop.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The files change on disk after the first comparison; Refresh (Ctrl+R) compares them
// again under their titles, no box saying a title cannot be read.
TEST(CommandLineViewJourney, RefreshComparesTheFilesBehindTheTitles)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/left.txt";
    const std::string right = desktop.Home() + "/right.txt";
    TempDir::WriteFile(left, "one\ntwo\nthree\nfour\nfive\nsix\nseven\n");
    TempDir::WriteFile(right, "one\n2\nthree\nfour\nfive\nsix\nseven\n");
    ASSERT_TRUE(desktop.Start({"-t", "-title1", "Old Copy", "-title2", "New Copy", left, right}))
        << desktop.Output();
    std::string status;
    ASSERT_TRUE(WaitForStatusWords(desktop, "1 Block(s) diff", status)) << status;

    TempDir::WriteFile(right, "one\n2\nthree\nfour\nfive\n6\nseven\n");
    desktop.Keys({"ctrl+r"});
    EXPECT_TRUE(WaitForStatusWords(desktop, "2 Block(s) diff", status)) << status;
    EXPECT_EQ(desktop.WindowCount(), 1u) << FrontBoxText(desktop);
}

// -ne shows only the differing lines: the summary of the comparison says so, as the
// summary of a Refresh does.
TEST(CommandLineViewJourney, TheSummaryNamesTheShowSwitchAsItsReportType)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/left.txt";
    const std::string right = desktop.Home() + "/right.txt";
    TempDir::WriteFile(left, "one\ntwo\nthree\n");
    TempDir::WriteFile(right, "one\n2\nthree\n");
    ASSERT_TRUE(desktop.Start({"-t", "-ne", left, right})) << desktop.Output();
    std::string status;
    ASSERT_TRUE(WaitForStatusWords(desktop, "1 Block(s) diff", status)) << status;
    const std::string output = CopiedOutputWindow(desktop);
    EXPECT_NE(output.find("Report type:Just Differences"), std::string::npos) << output;
    EXPECT_EQ(output.find("Report type:All"), std::string::npos) << output;
}

} // namespace
