// A folder row chosen with the keys is seen at once: its fill stands out from the
// striped rows above and below it on the screen, in the default theme. Rows added to
// the choice with Shift and Ctrl are chosen in the other pane too, whichever pane was
// clicked: both panes show what a command will act on.
#include "journeys/FolderPaneInput.h"
#include "journeys/FolderRowFill.h"
#include "journeys/StatusBarStop.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(FolderSelectionJourney, TheSelectedRowStandsOutFromTheRowsAroundIt)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/A";
    const std::string right = desktop.Home() + "/B";
    for (const std::string& root : {left, right})
        BuildTree(root, {TreeFile("a.txt", "a"), TreeFile("b.txt", "b"), TreeFile("c.txt", "c"),
                         TreeFile("d.txt", "d")});
    ASSERT_TRUE(desktop.Start({left, right}));
    std::string status;
    WaitForStatusWords(desktop, "Number of lines", status);
    // Rows: the root, a.txt ... d.txt; b.txt and c.txt lie on the two stripes, so the
    // rows around them show both.
    std::set<std::string> stripes;
    for (int row : {2, 3}) {
        ChooseRow(desktop, kLeftPaneX, row);
        DesktopProgram::WaitFor([&] { return RowStandsOut(desktop, row, 560); },
                                std::chrono::seconds(20));
        const std::string selected = RowFill(desktop, row);
        for (const int around : {row - 1, row + 1}) {
            const std::string fill = RowFill(desktop, around);
            stripes.insert(fill);
            EXPECT_GE(std::abs(Brightness(selected) - Brightness(fill)), kStandsOut)
                << "row " << row << ": " << selected << " against " << fill;
        }
    }
    EXPECT_EQ(stripes.size(), 2u) << "both stripes were looked at";
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/selected-row.png");
}

// A click on the row with a key held (xdotool's name: "shift", "ctrl"); row 0 the root.
void ClickRowWith(DesktopProgram& desktop, const char* key, int paneX, int row)
{
    const int fillX = 560 + paneX - kLeftPaneX;
    const std::string before = RowFill(desktop, row, fillX);
    desktop.Tool({"xdotool", "mousemove", std::to_string(paneX), std::to_string(296 + row * 39 / 2),
                  "keydown", key, "click", "1", "keyup", key});
    // The row clicked is shown chosen.
    DesktopProgram::WaitFor([&] { return RowFill(desktop, row, fillX) != before; },
                            std::chrono::seconds(20));
}

// Each row of the left pane is filled as the same row of the right pane is.
void ExpectBothPanesAlike(DesktopProgram& desktop, int rows)
{
    for (int row = 0; row < rows; ++row)
        EXPECT_EQ(RowFill(desktop, row), RowFill(desktop, row, 560 + kRightPaneX - kLeftPaneX))
            << "row " << row;
}

TEST(FolderSelectionJourney, RowsAddedInOnePaneAreChosenInTheOther)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/A";
    const std::string right = desktop.Home() + "/B";
    std::vector<TreeEntry> files;
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt", "f.txt"})
        files.push_back(TreeFile(name, name));
    BuildTree(left, files);
    BuildTree(right, files);
    ASSERT_TRUE(desktop.Start({left, right}));
    std::string status;
    WaitForStatusWords(desktop, "Number of lines", status);
    // Rows: the root, a.txt ... f.txt.
    ChooseRow(desktop, kLeftPaneX, 1);
    DesktopProgram::WaitFor([&] { return RowStandsOut(desktop, 1, 560); },
                            std::chrono::seconds(20));
    ClickRowWith(desktop, "shift", kLeftPaneX, 4);
    const std::string chosen = RowFill(desktop, 2);
    ASSERT_NE(chosen, RowFill(desktop, 5)) << "b.txt is not shown chosen";
    {
        SCOPED_TRACE("Shift+click on the left");
        ExpectBothPanesAlike(desktop, 7);
    }
    ClickRowWith(desktop, "ctrl", kRightPaneX, 6);
    {
        SCOPED_TRACE("Ctrl+click on the right");
        EXPECT_EQ(RowFill(desktop, 2), chosen) << "the left pane dropped its rows";
        EXPECT_NE(RowFill(desktop, 6), RowFill(desktop, 5)) << "f.txt is not chosen";
        ExpectBothPanesAlike(desktop, 7);
    }
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/added-rows.png");
}

} // namespace
