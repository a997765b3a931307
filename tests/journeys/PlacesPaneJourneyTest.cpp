// The Places & Sessions pane slid out from its bar, and pinned to dock, shows every
// tab's title and its filter whole; its Set Filters dialog works on the row a person
// clicks, also when that row was chosen with others.
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/ReadingWaits.h"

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
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "the pane does not slide out";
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
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the pane is not pinned";
    std::string filter;
    WaitUntilReads([&] { return ScreenLine(desktop, 206, 243, 130, 22); }, "(*)", filter);
    EXPECT_NE(filter.find("(*)"), std::string::npos) << filter;
    ExpectTabsWhole(204, 212, 226, "places-pane-docked.png");
}

// In the Set Filters dialog from its window's corner (negative: from the right or
// bottom edge): the two fields, New Filter, the first row, Delete Filter and OK.
constexpr int kFieldsY = 54, kDescriptionX = 106, kPatternX = 261, kNewFilterX = 381;
constexpr int kFirstFilterX = 36, kFirstFilterY = 126, kDeleteFilterX = 386, kDeleteFilterY = 108;
constexpr int kFiltersOkX = -62, kFiltersOkY = -22;

// New Filter leaves every row chosen; a click on one of them makes it the row the fields
// edit and Delete Filter deletes, as a click on any row does.
TEST_F(PlacesPaneJourney, SetFiltersDeletesTheRowClickedAmongTheChosen)
{
    const char kDialog[] = "Set Filters";
    desktop.Click(405, 207); // the pane's Set Filters button
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return desktop.ActiveTitle() == kDialog; },
                                        std::chrono::seconds(20)));
    const auto click = [&](int x, int y) { ASSERT_TRUE(desktop.ClickInWindow(kDialog, x, y)); };
    click(kDescriptionX, kFieldsY);
    desktop.Type("Src");
    click(kPatternX, kFieldsY);
    desktop.Type("*.c");
    click(kNewFilterX, kFieldsY); // rows "All files" and "Src", both chosen
    click(kFirstFilterX, kFirstFilterY);
    click(kDeleteFilterX, kDeleteFilterY);
    click(kFiltersOkX, kFiltersOkY);
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    desktop.Click(210, 210); // the pane again, which the dialog sent back
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "the pane does not slide out";
    // The pane's filter choice offers the filters left, the first shown.
    std::string filter;
    WaitUntilReads([&] { return ScreenLine(desktop, 230, 196, 150, 24); }, "(*.c)", filter);
    EXPECT_NE(filter.find("(*.c)"), std::string::npos) << filter;
    EXPECT_EQ(filter.find("(*)"), std::string::npos) << filter;
}

} // namespace
