/*
 * Checks how LayOutFolderPrintColumns divides a share of the page among columns, each given as a
 * column number and the width of its text. The result is a list of unscaled widths and one scale
 * for them all. Fixed columns get their text plus kPrintTextMargin, column 1, the name, takes what
 * is left or is cut, and the scale makes the total fit.
 */
#include "reports/FolderPrintColumns.h"

#include <gtest/gtest.h>

namespace {

constexpr int M = kPrintTextMargin;

// Name, size, date and action of one side, as a synchronisation prints them.
std::vector<FolderPrintColumn> SyncColumns(int name)
{
    return {{1, name}, {2, 60}, {3, 120}, {5, 50}};
}

TEST(FolderPrintColumns, FixedColumnsFitTheirTextsAndTheNameTakesTheRest)
{
    // In each case the sum of the widths times the scale gives the share. At share 300 and scale
    // 0.6 there are 500 units to divide: the three fixed columns take 230 + 3 * M, and the name of
    // 300 is cut to the rest.
    const struct
    {
        const char* what;
        int name, share;
        std::vector<int> widths;
        double scale;
    } cases[] = {
        {"room to spare: the name takes it",
         80,
         500,
         {500 - (60 + M) - (120 + M) - (50 + M), 60 + M, 120 + M, 50 + M},
         1.0},
        {"a very long name: all shrink to the least scale, then it is cut",
         600,
         500,
         {int(500 / kPrintLeastScale) - (60 + M) - (120 + M) - (50 + M), 60 + M, 120 + M, 50 + M},
         500.0 / int(500 / kPrintLeastScale)},
        {"narrow: all shrink alike round the whole name",
         100,
         300,
         {100 + M, 60 + M, 120 + M, 50 + M},
         300.0 / (100 + M + 60 + M + 120 + M + 50 + M)},
        {"too narrow for whole names at the least scale: the name is cut",
         300,
         300,
         {500 - (60 + M) - (120 + M) - (50 + M), 60 + M, 120 + M, 50 + M},
         0.6},
        {"far too narrow: all shrink alike round a name at the floor",
         600,
         200,
         {kPrintNameFloor, 60 + M, 120 + M, 50 + M},
         200.0 / (kPrintNameFloor + 60 + M + 120 + M + 50 + M)},
        {"too narrow, short names: round the widest name",
         40,
         200,
         {40 + M, 60 + M, 120 + M, 50 + M},
         200.0 / (40 + M + 60 + M + 120 + M + 50 + M)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FolderPrintLayout layout = LayOutFolderPrintColumns(SyncColumns(c.name), c.share);
        EXPECT_EQ(layout.widths, c.widths);
        EXPECT_DOUBLE_EQ(layout.scale, c.scale);
    }
}

TEST(FolderPrintColumns, WithoutANameColumnTheOthersKeepTheirWidths)
{
    // With no column 1 to take it, the spare room stays unused.
    const FolderPrintLayout layout = LayOutFolderPrintColumns({{2, 60}, {3, 120}}, 400);
    EXPECT_EQ(layout.widths, (std::vector<int>{60 + M, 120 + M}));
    EXPECT_DOUBLE_EQ(layout.scale, 1.0);
}

TEST(FolderPrintColumns, NoRoomAtAllShrinksToNothingAndNeverBelow)
{
    // A share below zero counts as zero, so the scale does not turn negative.
    for (const int share : {0, -30}) {
        const FolderPrintLayout layout = LayOutFolderPrintColumns(SyncColumns(100), share);
        EXPECT_DOUBLE_EQ(layout.scale, 0.0) << share;
        for (const int width : layout.widths)
            EXPECT_GE(width, 0) << share;
    }
    EXPECT_TRUE(LayOutFolderPrintColumns({}, 300).widths.empty());
}

} // namespace
