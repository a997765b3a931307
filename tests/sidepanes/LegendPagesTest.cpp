// The legend pane's page for each compare mode, and its show-mode radio buttons.
#include "sidepanes/model/LegendPages.h"

#include <gtest/gtest.h>

namespace {

using namespace zdLegend;

// Checks the legend's lookup functions against tables, without a window: from compare mode to
// page, from show mode to radio buttons, and between button and view command in both directions.
// Modes 1, 2 and 7 share the folder page and 3 to 6 the text and binary page, while the values
// just outside, 0 and 8, and -1 have no page.
TEST(LegendPages, EachModeHasItsPage)
{
    struct Row
    {
        int mode, page;
    } const rows[] = {{1, kFolderPage},     {2, kFolderPage},     {3, kTextBinaryPage},
                      {4, kTextBinaryPage}, {5, kTextBinaryPage}, {6, kTextBinaryPage},
                      {7, kFolderPage},     {-1, kNoPage},        {0, kNoPage},
                      {8, kNoPage}};
    for (const Row& row : rows)
        EXPECT_EQ(PageForMode(row.mode), row.page) << row.mode;
}

TEST(LegendPages, RadioButtonsFollowTheShowMode)
{
    struct Row
    {
        int showMode;
        bool all, differences, matching, enabled;
    } const rows[] = {{0, true, false, false, true},
                      {1, false, true, false, true},
                      {2, false, false, true, true},
                      {-1, false, false, false, false}};
    for (const Row& row : rows) {
        // Show modes 0 to 2 check exactly one button, the one with the same index. With -1 none is
        // checked and the buttons are disabled.
        const ShowModeButtons buttons = ButtonsForShowMode(row.showMode);
        EXPECT_EQ(buttons.checked[0], row.all) << row.showMode;
        EXPECT_EQ(buttons.checked[1], row.differences) << row.showMode;
        EXPECT_EQ(buttons.checked[2], row.matching) << row.showMode;
        EXPECT_EQ(buttons.enabled, row.enabled) << row.showMode;
    }
}

TEST(LegendPages, ButtonsAndViewCommandsMatch)
{
    for (int button = 0; button < 3; ++button) {
        EXPECT_EQ(ShowModeCommand(button), 30032 + button);
        // Going to the command and back must give the same button, so the two functions have to
        // change together: button 2 gives 30034, which gives 2.
        EXPECT_EQ(ButtonOfCommand(ShowModeCommand(button)), button);
    }
    // The neighbours on both sides of 30032 to 30034 belong to no button. The answer is -1 because
    // 0 is a button.
    EXPECT_EQ(ButtonOfCommand(30035), -1);
    EXPECT_EQ(ButtonOfCommand(30031), -1);
}

} // namespace
