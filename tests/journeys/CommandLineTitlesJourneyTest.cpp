// Pane titles named on the command line, as a person uses them: the path boxes show the
// titles, and the files behind them are what a later Refresh compares again.
#include "journeys/ScreenText.h"
#include "journeys/StatusBarStop.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The files change on disk after the first comparison; Refresh (Ctrl+R) compares them
// again under their titles, no box saying a title cannot be read.
TEST(CommandLineTitlesJourney, RefreshComparesTheFilesBehindTheTitles)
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

} // namespace
