/*
 * Works through the arithmetic of the binary view on plain numbers, without a window: column
 * widths, row rectangles and the page of rows on show. A page is written as its top row, its last,
 * the row count and the rows that fit. The functions under test change it in place, so a test sets
 * one up, calls one and reads top and last back.
 */
#include "binary/BinaryViewLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(BinaryViewLayout, ColumnsAndRowRectangles)
{
    // Each width is the text plus a margin: 72 + 4, 376 + 23 and 128 + 8. A hidden offset column
    // loses its margin too, so the row is narrower by 76.
    const BinaryColumns shown = MeasureColumns(72, 376, 128, true);
    EXPECT_EQ(shown.offset, 76);
    EXPECT_EQ(shown.hex, 399);
    EXPECT_EQ(shown.chars, 136);
    const BinaryColumns hidden = MeasureColumns(72, 376, 128, false);
    EXPECT_EQ(hidden.offset, 0);
    EXPECT_EQ(shown.Row() - hidden.Row(), 76);
    // Row 12 with row 10 on top stands at 2 * 15 = 30. From the scrolled left edge at -8, hex
    // starts at -8 + 76 = 68 and the characters at 68 + 399 = 467.
    const BinaryRowRects rects = RowRects(shown, -8, 12, 10, 15);
    EXPECT_EQ(rects.row, (BinaryRect{-8, 30, 611, 15}));
    EXPECT_EQ(rects.hex, (BinaryRect{68, 30, 399, 15}));
    EXPECT_EQ(rects.chars, (BinaryRect{467, 30, 136, 15}));
}

struct ScrollCase
{
    const char* name;
    BinaryPage before;
    BinaryScroll type;
    int position;
    bool moved;
    int top, last;
};

TEST(BinaryViewLayout, ScrollEvents)
{
    // The end key leaves last at 99, one below the count, while a line down or the thumb can take
    // it to 100. A page down on a short file reports a move although the page stays at 0 to 3.
    const ScrollCase cases[] = {
        {"line up at the top", {0, 10, 100, 10}, BinaryScroll::kLineUp, 0, false, 0, 10},
        {"line up", {5, 15, 100, 10}, BinaryScroll::kLineUp, 0, true, 4, 14},
        {"home", {50, 60, 100, 10}, BinaryScroll::kTop, 0, true, 0, 10},
        {"end", {0, 10, 100, 10}, BinaryScroll::kBottom, 0, true, 89, 99},
        {"end without rows", {0, 0, 0, 10}, BinaryScroll::kBottom, 0, false, 0, 0},
        {"line down one past the data",
         {90, 99, 100, 10},
         BinaryScroll::kLineDown,
         0,
         true,
         91,
         100},
        {"line down stops", {91, 100, 100, 10}, BinaryScroll::kLineDown, 0, false, 91, 100},
        {"page up clamped", {5, 15, 100, 10}, BinaryScroll::kPageUp, 0, true, 0, 10},
        {"page up", {30, 40, 100, 10}, BinaryScroll::kPageUp, 0, true, 20, 30},
        {"page down", {0, 10, 100, 10}, BinaryScroll::kPageDown, 0, true, 10, 20},
        {"page down on a short file", {0, 3, 3, 10}, BinaryScroll::kPageDown, 0, true, 0, 3},
        {"thumb", {0, 10, 100, 10}, BinaryScroll::kThumb, 40, true, 40, 50},
        {"thumb at the end", {0, 10, 100, 10}, BinaryScroll::kThumb, 95, true, 90, 100},
    };
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.name);
        BinaryPage page = c.before;
        EXPECT_EQ(ScrollPage(page, c.type, c.position), c.moved);
        EXPECT_EQ(page.top, c.top);
        EXPECT_EQ(page.last, c.last);
    }
}

TEST(BinaryViewLayout, WheelAndJumps)
{
    BinaryPage page{0, 10, 100, 10};
    EXPECT_TRUE(WheelPage(page, true));
    EXPECT_EQ(page.top, 20);
    page = {85, 95, 100, 10};
    WheelPage(page, true);
    EXPECT_EQ(page.last, 99);
    EXPECT_EQ(page.top, 90);
    WheelPage(page, false);
    EXPECT_EQ(page.top, 70);
    page = {10, 20, 100, 10};
    WheelPage(page, false);
    EXPECT_EQ(page.top, 0);
    EXPECT_EQ(page.last, 10);
    BinaryPage few{0, 3, 3, 10};
    EXPECT_FALSE(WheelPage(few, true));

    page = {0, 10, 100, 10};
    // The target lies half a page past the row, 50 + 5 = 55; with 55 as the last row, top is 45
    // and row 50 stands in the middle. Row 41 is in the upper half of 40 to 50, so its target is
    // 41 - 5 = 36.
    EXPECT_EQ(CenterTarget(page, 50), 55);
    EXPECT_TRUE(EnsureRowVisible(page, 55));
    EXPECT_EQ(page.last, 55);
    EXPECT_EQ(page.top, 45);
    page = {0, 10, 100, 10};
    EXPECT_EQ(CenterTarget(page, 0), 0);
    EXPECT_FALSE(EnsureRowVisible(page, 0));
    page = {40, 50, 100, 10};
    EXPECT_EQ(CenterTarget(page, 41), 36);
    EXPECT_TRUE(EnsureRowVisible(page, 36));
    EXPECT_EQ(page.top, 36);
    EXPECT_EQ(page.last, 46);

    BinaryPage fresh{0, 0, 3, 10};
    FitPage(fresh);
    EXPECT_EQ(fresh.last, 3);
}

} // namespace
