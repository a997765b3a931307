// The status bar's field widths against the texts they show, on bars of the smallest
// main window's width.
#include "mainframe/StatusFieldWidths.h"

#include <gtest/gtest.h>

TEST(StatusFieldWidths, EveryTextKeepsItsRoomWhereTheBarHasIt)
{
    const StatusWidths folder = {-1, 5, 150, 200, 180};
    const StatusWidths binary = {-3, 5, -1, 5, 180};
    const struct
    {
        const char* name;
        StatusWidths widths, needs;
        int bar;
        StatusWidths fitted;
    } cases[] = {
        {"the mode's widths where the texts fit", folder, {80, 0, 110, 140, 150}, 1000, folder},
        {"a long summary widens its field",
         folder,
         {80, 0, 110, 140, 560},
         1000,
         {-1, 5, 150, 200, 560}},
        {"a long filter text widens its field",
         folder,
         {80, 0, 260, 140, 300},
         1000,
         {-1, 5, 260, 200, 300}},
        // 1000 - 5 - 150 - 200 - 600 leaves 45 of the 80 "Complete" takes: the empty
        // field gives its 5, the filters 30 of the 40 past their text.
        {"the first field keeps its word beside a longer summary",
         folder,
         {80, 0, 110, 140, 600},
         1000,
         {-1, 0, 120, 200, 600}},
        {"the fixed fields' spare room goes before another field's",
         folder,
         {80, 0, 110, 100, 640},
         1000,
         {-1, 0, 110, 170, 640}},
        // A quarter of 810 is 202, short of the difference's 220.
        {"the binary difference keeps its room",
         binary,
         {80, 0, 220, 0, 120},
         1000,
         {-3, 5, 220, 5, 180}},
        {"both shared fields' texts on a narrow bar",
         binary,
         {600, 0, 220, 0, 120},
         1000,
         {-3, 0, 220, 0, 180}},
        {"a long first text leaves the other shared field its own",
         binary,
         {700, 0, 50, 0, 120},
         1000,
         {-3, 5, 50, 5, 180}},
        {"an empty shared field gives all its room",
         binary,
         {700, 0, 0, 0, 120},
         1000,
         {-3, 5, 0, 5, 180}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitStatusWidths(c.widths, c.needs, c.bar), c.fitted) << c.name;
}

// What no width can show whole: the summary grown past its least width is cut rather
// than the first field's word lost beside it.
TEST(StatusFieldWidths, ABarTooNarrowForAllTheTextsCutsTheGrownSummary)
{
    const StatusWidths folder = {-1, 190, 150, 200, 180};
    EXPECT_EQ(FitStatusWidths(folder, {80, 190, 110, 140, 560}, 1000),
              (StatusWidths{-1, 190, 110, 140, 480}));
    // Not below its least width.
    EXPECT_EQ(FitStatusWidths(folder, {80, 190, 150, 200, 900}, 700),
              (StatusWidths{-1, 190, 150, 200, 180}));
}
