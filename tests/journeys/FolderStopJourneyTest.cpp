// A long comparison by content is stopped from the status bar: its progress field says
// how far the run is and shows Stop, read off the screen; a click on Stop ends the run,
// the field says so, and the program is idle and compares again when asked.
#include "journeys/FolderRowMark.h"
#include "journeys/LongFolderPair.h"
#include "journeys/ScreenReading.h"
#include "journeys/StatusBarStop.h"
#include "journeys/ToolbarWord.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

TEST(FolderStopJourney, TheStatusBarStopButtonEndsALongComparison)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    ASSERT_TRUE(StartOnLongFolderPair(desktop, "small.txt"));

    // Without waiting for a run that only Stop ends.
    ASSERT_TRUE(ClickToolbarWord(desktop, "Refresh", false)) << "no Refresh";
    std::vector<ScreenWord> words;
    const ScreenWord* progress = nullptr;
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] {
            words = StatusWords(desktop);
            progress = FindWord(words, "Comparison");
            return progress != nullptr;
        },
        std::chrono::seconds(30)))
        << ScreenText(words);
    EXPECT_NE(ScreenText(words).find("Directories Comparison"), std::string::npos)
        << ScreenText(words);
    EXPECT_EQ(ScreenText(words).find("100%"), std::string::npos) << ScreenText(words);
    // Stop: the light button after the progress text, on its line.
    const ScreenBox line = LineAfter(desktop, *progress);
    const auto stopShown = [&] { return StopOn(desktop, line); };
    const ScreenBox stop = stopShown();
    ASSERT_TRUE(stop.Found()) << "no button beside the progress";
    // A button still being painted reads in part for a moment.
    std::string label;
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] {
            label =
                ScreenText(ReadScreenWords(desktop, stop.x, stop.y, stop.width, stop.height, true));
            return label == "Stop";
        },
        std::chrono::seconds(10)))
        << label;

    desktop.Click(stop.CentreX(), stop.CentreY());
    // The bar says how the run ended once it has.
    ASSERT_TRUE(
        DesktopProgram::WaitFor([&] { return !stopShown().Found(); }, std::chrono::seconds(20)))
        << "the run goes on";
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] {
            words = StatusWords(desktop);
            return FindWord(words, "Aborted") != nullptr;
        },
        std::chrono::seconds(20)))
        << "the run goes on: " << ScreenText(words);
    // The stopped run's last work is let end before the next run starts.
    ASSERT_TRUE(desktop.WaitSettled());
    std::string said;
    EXPECT_FALSE(stopShown().Found()) << "Stop stays";
    ASSERT_TRUE(desktop.Running());
    EXPECT_EQ(desktop.WindowCount(), 1u);

    // Usable: the pair, now short and different, is compared again by content. One time
    // for both: written apart on a loaded machine they could fall in two seconds, and the
    // pair would show as newer and older instead.
    BuildTree(desktop.Home() + "/L", {TreeFile("small.txt", "aaaa")});
    BuildTree(desktop.Home() + "/R", {TreeFile("small.txt", "bbbb")});
    ASSERT_TRUE(ClickToolbarWord(desktop, "Refresh", true));
    WaitForStatusWords(desktop, "Complete", said);
    words = StatusWords(desktop);
    EXPECT_TRUE(FindWord(words, "Complete")) << ScreenText(words);
    EXPECT_FALSE(stopShown().Found()) << "Stop stays";
    // The row is painted once the run has ended; a loaded machine paints it later.
    DesktopProgram::WaitFor([&] { return FolderRowMark(desktop, 0, 1) == RowMark::Different; },
                            std::chrono::seconds(20));
    EXPECT_EQ(RowMarkName(FolderRowMark(desktop, 0, 1)), RowMarkName(RowMark::Different));
}

} // namespace
