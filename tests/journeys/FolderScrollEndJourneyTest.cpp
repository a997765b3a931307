// The two panes of a folder comparison scrolled to their ends together, as a person
// turns the wheel over one of them until it stops: the other follows all the way, so
// the last rows stand side by side, whichever pane is turned. A file on one side only
// gives the other a placeholder row, as a real comparison has.
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

namespace {

// Which pixel lines of a pane's name column over its last rows, above the panes'
// bottom, hold text: the same lines in both panes when their last rows stand side by
// side.
std::vector<bool> LastRowsTextLines(DesktopProgram& desktop, int nameX)
{
    constexpr int kTop = 620, kWidth = 70, kHeight = 90;
    const ScreenImage band = desktop.Grab(nameX, kTop, kWidth, kHeight);
    std::vector<bool> lines;
    for (int y = kTop; y < kTop + kHeight; ++y) {
        int bright = 0;
        for (int x = nameX; x < nameX + kWidth; ++x) {
            const unsigned long rgb = band.Holds(x, y) ? band.At(x, y) : 0;
            bright += ((rgb >> 16) & 0xff) + ((rgb >> 8) & 0xff) + (rgb & 0xff) > 300 ? 1 : 0;
        }
        lines.push_back(bright > 2);
    }
    return lines;
}

// Whether the rows' names read f59 last, the last file of both sides.
bool ShowsTheLastRow(DesktopProgram& desktop, int nameX)
{
    const std::string line = ScreenLine(desktop, nameX - 8, 685, 90, 19);
    return line.find("59") != std::string::npos;
}

TEST(FolderScrollEnd, BothPanesReachTheirLastRowsTogether)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    std::vector<TreeEntry> files;
    for (int i = 10; i < 60; ++i)
        files.push_back(TreeFile("f" + std::to_string(i) + ".txt", std::to_string(i)));
    BuildTree(desktop.Home() + "/A", files);
    BuildTree(desktop.Home() + "/B", files);
    TempDir::WriteFile(desktop.Home() + "/A/a.txt", "left only\n");
    ASSERT_TRUE(desktop.Start({desktop.Home() + "/A", desktop.Home() + "/B"}));
    for (const int wheelX : {450, 920}) {
        SCOPED_TRACE(wheelX);
        ASSERT_TRUE(desktop.WheelInWindow("ZandolinX", wheelX - 197, 400, 5, 40));
        const bool reached = DesktopProgram::WaitFor(
            [&] { return ShowsTheLastRow(desktop, 283) && ShowsTheLastRow(desktop, 757); },
            std::chrono::seconds(20));
        ASSERT_TRUE(reached) << "the panes do not show their last rows";
        EXPECT_TRUE(LastRowsTextLines(desktop, 283) == LastRowsTextLines(desktop, 757))
            << "the last rows do not stand side by side";
        ASSERT_TRUE(desktop.WheelInWindow("ZandolinX", wheelX - 197, 400, 4, 40));
    }
}

} // namespace
