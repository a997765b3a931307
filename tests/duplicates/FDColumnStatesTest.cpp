#include "duplicates/FDColumnStates.h"

#include <gtest/gtest.h>

namespace {

TEST(FDColumnStates, HiddenColumnsAreNarrowAndComeBackAtTheirWidth)
{
    FDColumnStates columns;
    for (int width : {250, 80, 130})
        columns.Add(true, width);
    std::vector<int> widths = {300, 90, 130};
    widths = columns.ShowColumn(1, false, widths);
    EXPECT_EQ(widths, (std::vector<int>{300, 0, 130}));
    widths = columns.ShowColumn(0, false, widths);
    EXPECT_EQ(widths, (std::vector<int>{FDColumnStates::kHiddenPathWidth, 0, 130}));
    widths = columns.ShowColumn(2, false, widths);
    EXPECT_EQ(widths, (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(columns.IsAnyColumnVisible());
    widths = columns.ShowColumn(1, true, widths);
    EXPECT_EQ(widths, (std::vector<int>{FDColumnStates::kHiddenPathWidth, 90, 0}));
    widths = columns.ShowColumn(0, true, widths);
    EXPECT_EQ(widths, (std::vector<int>{300, 90, 0}));
    EXPECT_EQ(columns.ShowColumn(7, true, widths), widths); // no such column
}

} // namespace
