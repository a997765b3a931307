#include "duplicates/FDColumnStates.h"

#include <gtest/gtest.h>

namespace {

TEST(FDColumnStates, HiddenColumnsAreNarrowAndComeBackAtTheirWidth)
{
    FDColumnStates columns;
    for (int width : {250, 80, 130})
        columns.Add(true, width);
    std::vector<int> widths = {300, 90, 130};
    // The Path column takes the hidden column's room.
    widths = columns.ShowColumn(1, false, widths);
    EXPECT_EQ(widths, (std::vector<int>{390, 0, 130}));
    widths = columns.ShowColumn(1, true, widths);
    EXPECT_EQ(widths, (std::vector<int>{300, 90, 130}));
    widths = columns.ShowColumn(1, false, widths);
    widths = columns.ShowColumn(0, false, widths);
    EXPECT_EQ(widths, (std::vector<int>{FDColumnStates::kHiddenPathWidth, 0, 130}));
    widths = columns.ShowColumn(2, false, widths);
    EXPECT_EQ(widths, (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(columns.IsAnyColumnVisible());
    widths = columns.ShowColumn(1, true, widths);
    EXPECT_EQ(widths, (std::vector<int>{FDColumnStates::kHiddenPathWidth, 90, 0}));
    widths = columns.ShowColumn(0, true, widths);
    EXPECT_EQ(widths, (std::vector<int>{390, 90, 0}));
    EXPECT_EQ(columns.ShowColumn(7, true, widths), widths); // no such column

    // A column shown while the Path column is at its least width leaves it as it is.
    FDColumnStates narrow;
    for (int width : {450, 200})
        narrow.Add(true, width);
    widths = narrow.LaidOut(1000, 0, {450, 200});
    widths = narrow.ShowColumn(1, false, widths);
    EXPECT_EQ(widths, (std::vector<int>{650, 0}));
    widths[0] = 500;
    EXPECT_EQ(narrow.ShowColumn(1, true, widths), (std::vector<int>{500, 200}));
}

// After a resize a shown column keeps a width above its share; otherwise a nudge of 1
// or 2 pixels gives it its share, and any other change the width given to it last.
TEST(FDColumnStates, AResizeGivesColumnsTheirSharesOrTheWidthsTheyWereGiven)
{
    struct Case
    {
        int change;
        std::vector<int> expected;
    };
    // A list 1000 wide: shares 450, 100, 250, 250, 200, 200.
    const Case cases[] = {
        {1, {500, 100, 250, 0, 200, 200}},
        {-2, {500, 100, 250, 0, 200, 200}},
        {0, {500, 60, 180, 0, 200, 200}},
        {40, {500, 60, 180, 0, 200, 200}},
    };
    for (const Case& c : cases) {
        FDColumnStates columns;
        for (int width : {500, 60, 180, 130, 90, 70})
            columns.Add(true, width);
        columns.ShowColumn(3, false, {500, 60, 180, 130, 90, 70});
        columns.Remember(1, 60);
        columns.Remember(2, 180);
        EXPECT_EQ(columns.LaidOut(1000, c.change, {500, 60, 180, 0, 90, 70}), c.expected)
            << c.change;
    }
    FDColumnStates locked;
    locked.Add(true, 80);
    locked.ToggleLock();
    locked.Remember(0, 80);
    EXPECT_EQ(locked.LaidOut(1000, 10, {80}), (std::vector<int>{450})) << "nothing remembered";
}

// A window opened small and then maximised: the columns no one sized take their shares
// of the wider list, a column the person sized keeps its width.
TEST(FDColumnStates, AWindowMadeLargerWidensTheColumnsTheLayoutGave)
{
    FDColumnStates columns;
    for (int width : {100, 50, 100})
        columns.Add(true, width);
    std::vector<int> widths = columns.LaidOut(478, 478, {100, 50, 100});
    EXPECT_EQ(widths, (std::vector<int>{215, 50, 119}));
    columns.Remember(1, 70);
    widths[1] = 70;
    EXPECT_EQ(columns.LaidOut(1300, 822, widths), (std::vector<int>{585, 70, 325}));
}

} // namespace
