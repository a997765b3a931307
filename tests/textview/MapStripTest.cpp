// The scrollable map strip's rows over real comparisons, and how it follows the panes.
#include "textview/model/MapStrip.h"

#include "textcompare/CTextModesMergeFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace textview;

using MapStripTest = CTextModesMergeFixture;

// Line d of the first file has nothing opposite it in the second, yet row 3 is still a Difference.
// Rows count from 0, so with four rows index 4 is the first one past the end.
TEST_F(MapStripTest, EachRowTakesThePairsColours)
{
    Start("a\nb\nc\nd\n", "a\nB\nc\n");
    const RowOptions options;
    ASSERT_EQ(4, MapStripRowCount(*modes, 1)); // a row a line of the longer file
    EXPECT_EQ(RowColour::Match, ReadMapStripRow(*modes, 1, 0, options).style.fills[0].colour);
    EXPECT_EQ(RowColour::Difference, ReadMapStripRow(*modes, 1, 1, options).style.fills[0].colour);
    EXPECT_EQ(RowColour::Difference, ReadMapStripRow(*modes, 1, 3, options).style.fills[0].colour);
    EXPECT_FALSE(ReadMapStripRow(*modes, 1, 4, options).painted) << "past the rows";
    EXPECT_FALSE(ReadMapStripRow(*modes, 1, -1, options).painted);
    EXPECT_FALSE(ReadMapStripRow(*modes, 2, 0, options).painted) << "no pair 2-3 in 2-way";
    // Set last because row 1, painted as a Difference above, comes back unpainted in this mode.
    host->showMode = 1;
    EXPECT_FALSE(ReadMapStripRow(*modes, 1, 1, options).painted) << "all lines only";
}

TEST(MapStripScroll, TheStripKeepsThePanesPageInView)
{
    struct Case
    {
        const char* name;
        int top, stripRows, pageTop, pageRows, rowCount, expected;
    };
    // A page lying wholly inside the strip leaves the top alone: 70 + 30 just reaches row 100. One
    // row further down the strip centres the page, 71 - (100 - 30) / 2 = 36, and the result is
    // then held between 0 and rowCount - stripRows. Page 980 would give 940 but stops at 900.
    const Case cases[] = {
        {"page inside stays", 0, 100, 10, 30, 1000, 0},
        {"page touching the bottom stays", 0, 100, 70, 30, 1000, 0},
        {"page below centres", 0, 100, 71, 30, 1000, 36},
        {"page above centres", 500, 100, 100, 30, 1000, 65},
        {"no room above the first row", 50, 100, 10, 30, 1000, 0},
        {"no room below the last", 0, 100, 980, 20, 1000, 900},
        {"a strip taller than the rows", 30, 100, 0, 30, 60, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, MapStripTop(c.top, c.stripRows, c.pageTop, c.pageRows, c.rowCount))
            << c.name;
}

} // namespace
