// The pixel rows of a block's borders and the link a link pane draws between them.
#include "textview/model/RelationLink.h"

#include <gtest/gtest.h>

namespace {

using namespace textview;

// Rows count from 1 and the tops from 0, so a border starts at (first - 1 - top) * height and ends
// at (last - top) * height - 1. Row 10 with top 5 and height 12 covers 48 to 59. An empty side
// thus ends one pixel above its start, and rows above the page stay negative instead of being
// clipped.
TEST(RelationLink, BlockBordersInPixelsFromTheFirstVisibleRows)
{
    struct Case
    {
        const char* name;
        BlockRows rows;
        int topA, topB, height;
        BlockPixels pixels;
    };
    const Case cases[] = {
        {"rows 3-4 against 3-5 from the top", {3, 4, 3, 5}, 0, 0, 10, {20, 39, 20, 49}},
        {"scrolled by two rows", {3, 4, 3, 5}, 2, 2, 10, {0, 19, 0, 29}},
        {"panes at different tops", {10, 10, 4, 4}, 5, 1, 12, {48, 59, 24, 35}},
        // A deleted block: side B has no lines, its top one row below its last row.
        {"empty side", {3, 5, 3, 2}, 0, 0, 10, {20, 49, 20, 19}},
        {"above the page", {1, 2, 1, 1}, 4, 4, 10, {-40, -21, -40, -31}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.pixels, BlockBorderPixels(c.rows, c.topA, c.topB, c.height)) << c.name;
}

TEST(RelationLink, BracketsHugBlocksOfThreePixelsOrMore)
{
    struct Case
    {
        const char* name;
        BlockPixels block;
        int x, width;
        std::vector<LinkSegment> segments;
    };
    // Segments run from x to x + width - 1, in drawing order. A bracketed side is joined at its
    // middle, (40 + 69) / 2 = 54, and a side without a bracket at its top. The empty side shows
    // the difference: it joins at 20, where the middle of 20 and 19 would truncate to 19.
    const Case cases[] = {
        {"one pixel row on both sides: edge to edge", {10, 10, 30, 30}, 0, 16, {{0, 10, 15, 30}}},
        {"both sides bracketed (k = 3)",
         {0, 19, 40, 69},
         0,
         16,
         {{0, 0, 3, 0},
          {3, 0, 3, 19},
          {3, 19, 0, 19},
          {3, 9, 12, 54},
          {15, 40, 12, 40},
          {12, 40, 12, 69},
          {12, 69, 15, 69}}},
        {"left only (width 11, k = 2)",
         {0, 199, 50, 51},
         5,
         11,
         {{5, 0, 7, 0}, {7, 0, 7, 199}, {7, 199, 5, 199}, {7, 99, 15, 50}}},
        {"an empty side is one line",
         {20, 49, 20, 19},
         0,
         16,
         {{0, 20, 3, 20}, {3, 20, 3, 49}, {3, 49, 0, 49}, {3, 34, 15, 20}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.segments, RelationLinkSegments(c.block, c.x, c.width)) << c.name;
}

} // namespace
