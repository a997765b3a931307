// A folder row chosen with the keys is seen at once: its fill stands out from the
// striped rows above and below it on the screen, in the default theme.
#include "journeys/FolderPaneInput.h"
#include "journeys/FolderRowFill.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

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
    ASSERT_TRUE(desktop.WaitSettled());
    // Rows: the root, a.txt ... d.txt; b.txt and c.txt lie on the two stripes, so the
    // rows around them show both.
    std::set<std::string> stripes;
    for (int row : {2, 3}) {
        ChooseRow(desktop, kLeftPaneX, row);
        ASSERT_TRUE(desktop.WaitSettled());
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

} // namespace
