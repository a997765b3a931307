// The Places & Sessions pane slid out from its bar, and pinned to dock, shows every
// tab's title and its filter whole.
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"

#include <gtest/gtest.h>

namespace {

TEST(PlacesPaneJourney, ThePlacesPaneOpensWithItsTabsWhole)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    ASSERT_TRUE(desktop.Start({}));
    desktop.Click(210, 210); // the pane's tab on the left bar
    ASSERT_TRUE(desktop.WaitSettled());
    const std::string tabs = ScreenLine(desktop, 226, 165, 400, 20);
    for (const char* title : {"Places", "Session", "Remote"})
        EXPECT_NE(tabs.find(title), std::string::npos) << title << " in: " << tabs;
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/places-pane.png");
}

TEST(PlacesPaneJourney, PinnedThePlacesPaneKeepsItsTabsAndFilterWhole)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    ASSERT_TRUE(desktop.Start({}));
    desktop.Click(210, 210); // the pane's tab on the left bar
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Click(431, 152); // its pin
    ASSERT_TRUE(desktop.WaitSettled());
    const std::string tabs = ScreenLine(desktop, 204, 212, 226, 20);
    for (const char* title : {"Places", "Session", "Remote"})
        EXPECT_NE(tabs.find(title), std::string::npos) << title << " in: " << tabs;
    const std::string filter = ScreenLine(desktop, 206, 243, 130, 22);
    EXPECT_NE(filter.find("(*)"), std::string::npos) << filter;
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/places-pane-docked.png");
}

} // namespace
