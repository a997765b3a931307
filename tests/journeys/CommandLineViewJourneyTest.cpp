// What the command line asks of the first comparison's view, as a person sees it: pane
// titles stand in the path boxes (of text and binary sessions) and on the tab for the
// files a later Refresh compares again, and a show switch is the report type the
// comparison's summary names.
#include "journeys/CopiedOutputWindow.h"
#include "journeys/ScreenText.h"
#include "journeys/StatusBarStop.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The binary panes' path boxes (centres) and the session's tab, on the screen.
constexpr int kTitledBinaryBoxY = 237, kTitledFirstBoxX = 402, kTitledSecondBoxX = 888;
constexpr int kTitledTabX = 228, kTitledTabY = 195, kTitledTabWidth = 200, kTitledTabHeight = 22;

std::string TitledBoxText(DesktopProgram& desktop, int centreX)
{
    return ScreenLine(desktop, centreX - 170, kTitledBinaryBoxY - 12, 340, 24);
}

// count bytes of no pattern a comparison could align by chance, byte at flipped.
std::string TitledBinaryBytes(int count, int flipped)
{
    std::string bytes;
    unsigned value = 7;
    for (int at = 0; at < count; ++at) {
        value = value * 1103515245u + 12345u;
        bytes += static_cast<char>((value >> 16) ^ (at == flipped ? 0x5a : 0));
    }
    return bytes;
}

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

// A binary session's boxes and tab show the titles; the summary still names the
// files, and Refresh compares the files again, changed since, with no box about a title.
TEST(CommandLineViewJourney, BinaryPanesShowTheTitlesOfTheFilesTheyCompare)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/left.bin";
    const std::string right = desktop.Home() + "/right.bin";
    TempDir::WriteFile(left, TitledBinaryBytes(3000, -1));
    TempDir::WriteFile(right, TitledBinaryBytes(3000, 100));
    ASSERT_TRUE(desktop.Start({"-p", "-title1", "Old Copy", "-title2", "New Copy", left, right}))
        << desktop.Output();
    ASSERT_TRUE(WaitStatusSummary(desktop, "1:1Byte(s)diff")) << StatusSummary(desktop);
    std::string first, second;
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] {
            first = TitledBoxText(desktop, kTitledFirstBoxX);
            second = TitledBoxText(desktop, kTitledSecondBoxX);
            return first.find("Old Copy") != std::string::npos &&
                   second.find("New Copy") != std::string::npos;
        },
        std::chrono::seconds(20)))
        << first << " | " << second;
    const std::string tab =
        ScreenLine(desktop, kTitledTabX, kTitledTabY, kTitledTabWidth, kTitledTabHeight);
    EXPECT_NE(tab.find("Old Copy"), std::string::npos) << tab;
    EXPECT_NE(tab.find("New Copy"), std::string::npos) << tab;

    std::string changed = TitledBinaryBytes(3000, 100);
    changed[2000] = static_cast<char>(changed[2000] ^ 0x01);
    TempDir::WriteFile(right, changed);
    desktop.Keys({"ctrl+r"});
    EXPECT_TRUE(WaitStatusSummary(desktop, "2:2Byte(s)diff")) << StatusSummary(desktop);
    EXPECT_EQ(desktop.WindowCount(), 1u) << FrontBoxText(desktop);
    const std::string output = CopiedOutputWindow(desktop);
    EXPECT_NE(output.find("First file name: " + left), std::string::npos) << output;
    EXPECT_NE(output.find("Second file name: " + right), std::string::npos) << output;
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
