// The Places & Sessions pane slid out from its bar, and pinned to dock, shows every
// tab's title and its filter whole.
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"

#include <gtest/gtest.h>

namespace {

class PlacesPaneJourney : public ::testing::Test
{
protected:
    // The program started and the pane slid out from its tab on the left bar.
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        ASSERT_TRUE(desktop.Start({}));
        desktop.Click(210, 210);
        ASSERT_TRUE(desktop.WaitSettled());
    }
    // The tab strip's line at x, y, width wide names every tab.
    void ExpectTabsWhole(int x, int y, int width, const char* picture)
    {
        const std::string tabs = ScreenLine(desktop, x, y, width, 20);
        for (const char* title : {"Places", "Session", "Remote"})
            EXPECT_NE(tabs.find(title), std::string::npos) << title << " in: " << tabs;
        if (HasFailure())
            desktop.Shot(std::string(::testing::TempDir()) + "/" + picture);
    }

    DesktopProgram desktop;
};

TEST_F(PlacesPaneJourney, ThePlacesPaneOpensWithItsTabsWhole)
{
    ExpectTabsWhole(226, 165, 400, "places-pane.png");
}

TEST_F(PlacesPaneJourney, PinnedThePlacesPaneKeepsItsTabsAndFilterWhole)
{
    desktop.Click(431, 152); // the pin of the slid-out pane
    ASSERT_TRUE(desktop.WaitSettled());
    const std::string filter = ScreenLine(desktop, 206, 243, 130, 22);
    EXPECT_NE(filter.find("(*)"), std::string::npos) << filter;
    ExpectTabsWhole(204, 212, 226, "places-pane-docked.png");
}

} // namespace
