/*
 * Checks the arithmetic behind toolbar painting on plain rectangles, with no window or drawing
 * context. Rectangles are x, y, width and height, and the positions that come back are absolute,
 * so they include the rectangle's own offset. The tests share no state and may run in any order.
 */
#include "ORVThemes/ToolBarGeometry.h"

#include <gtest/gtest.h>

namespace {

using namespace orvThemes;

TEST(ToolBarGeometry, ToolsPlaceBitmapAndLabelByTheTextOrientation)
{
    // In the first case the bitmap sits at x 10 + 3 = 13 and y 12 - 8 = 4, and the label at x 13 +
    // 16 + 3 = 32 and y 12 - 5 = 7. Left and Top get no layout: both points stay (0, 0) even
    // though the rectangle starts at (10, 10).
    const struct
    {
        const char* name;
        PaintRect rect;
        // Narrower than the rectangle for drop-down tools. It centres the bitmap only: at 30 the
        // bitmap moves from x 12 to 7, while the label stays at 11.
        int buttonWidth;
        ToolTextSide side;
        int textWidth, textHeight;
        double bitmapWidth, bitmapHeight;
        ToolLayout expected;
    } cases[] = {
        {"right", {10, 0, 40, 24}, 40, ToolTextSide::Right, 20, 10, 16, 16, {{13, 4}, {32, 7}}},
        {"right, odd bitmap",
         {10, 0, 40, 24},
         40,
         ToolTextSide::Right,
         20,
         10,
         15,
         15,
         {{13, 4}, {31, 7}}},
        // 2 - 7.5 is -5.5, truncated toward zero rather than down.
        {"right, bitmap taller than the tool",
         {0, 0, 40, 4},
         40,
         ToolTextSide::Right,
         0,
         0,
         15,
         15,
         {{3, -5}, {21, 2}}},
        {"below", {0, 0, 40, 40}, 40, ToolTextSide::Bottom, 20, 10, 16, 16, {{12, 7}, {11, 29}}},
        {"below, drop-down tool",
         {0, 0, 40, 40},
         30,
         ToolTextSide::Bottom,
         20,
         10,
         16,
         16,
         {{7, 7}, {11, 29}}},
        {"below, no text style",
         {4, 2, 24, 24},
         24,
         ToolTextSide::Bottom,
         0,
         0,
         16,
         16,
         {{8, 6}, {17, 25}}},
        {"left", {10, 10, 40, 24}, 40, ToolTextSide::Left, 20, 10, 16, 16, {{0, 0}, {0, 0}}},
        {"top", {10, 10, 40, 24}, 40, ToolTextSide::Top, 20, 10, 16, 16, {{0, 0}, {0, 0}}},
    };
    for (const auto& c : cases) {
        const ToolLayout layout = ToolItemLayout(c.rect, c.buttonWidth, c.side, c.textWidth,
                                                 c.textHeight, c.bitmapWidth, c.bitmapHeight);
        EXPECT_EQ(layout.bitmap, c.expected.bitmap) << c.name;
        EXPECT_EQ(layout.label, c.expected.label) << c.name;
    }
}

TEST(ToolBarGeometry, DropDownToolsSplitElevenPixelsOffTheRightSharingAColumn)
{
    // The widths 30 and 11 make 41, one more than the tool's, because both parts contain column
    // 34.
    const DropDownParts parts = DropDownToolParts({5, 2, 40, 24});
    EXPECT_EQ(parts.button, (PaintRect{5, 2, 30, 24}));
    EXPECT_EQ(parts.dropDown, (PaintRect{34, 2, 11, 24}));
    // 40 - 6 - 2.5 and 12 - 1.5, both truncated.
    EXPECT_EQ(DropDownArrowPosition({0, 0, 40, 24}, 5, 3), (PaintPoint{31, 10}));
}

TEST(ToolBarGeometry, SeparatorsCrossTheMiddleAcrossTheToolBar)
{
    const auto horizontal = ToolBarSeparatorLine({10, 0, 7, 24}, false);
    EXPECT_EQ(horizontal[0], (PaintPoint{13, 0}));
    EXPECT_EQ(horizontal[1], (PaintPoint{13, 23}));
    const auto vertical = ToolBarSeparatorLine({0, 10, 24, 7}, true);
    EXPECT_EQ(vertical[0], (PaintPoint{0, 13}));
    EXPECT_EQ(vertical[1], (PaintPoint{23, 13}));
}

TEST(ToolBarGeometry, GripperDotsEveryFiveDownOrEveryFourAcross)
{
    // The last dot stops short of the end: 27 would fit in 30 rows but is left out, as 7 is in the
    // 12 rows below.
    EXPECT_EQ(ToolBarGripperDots({0, 0, 7, 30}, false),
              (std::vector<PaintPoint>{{3, 7}, {3, 12}, {3, 17}, {3, 22}}));
    EXPECT_EQ(ToolBarGripperDots({0, 0, 30, 7}, true),
              (std::vector<PaintPoint>{{6, 3}, {10, 3}, {14, 3}, {18, 3}, {22, 3}}));
    EXPECT_TRUE(ToolBarGripperDots({0, 0, 7, 12}, false).empty());
}

TEST(ToolBarGeometry, OverflowArrowPointsDownFromTheMiddle)
{
    // m = 16, a = 7, b = 3: top edge (midX - 2 .. midX + 4, midY - 2), tip (midX + 1, midY + 4).
    const auto square = OverflowArrow({0, 0, 16, 16});
    // The middle works out as 7, half of the last column 15 rounded down, and not as 8.
    EXPECT_EQ(square[0], (PaintPoint{5, 5}));
    EXPECT_EQ(square[1], (PaintPoint{11, 5}));
    EXPECT_EQ(square[2], (PaintPoint{8, 11}));
    // The last point repeats the first, closing the outline.
    EXPECT_EQ(square[3], square[0]);
    // The smaller side sizes the arrow; the rectangle's middle places it.
    const auto tall = OverflowArrow({10, 0, 16, 20});
    EXPECT_EQ(tall[0], (PaintPoint{15, 7}));
    EXPECT_EQ(tall[2], (PaintPoint{18, 13}));
}

} // namespace
