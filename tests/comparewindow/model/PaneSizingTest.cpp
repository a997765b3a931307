/*
 * Checks the arithmetic that shares a window's width or height among panes. One table covers
 * layouts with a pane maximised or all evened, another the two-pane drag, and the last the dragged
 * column edges of a folder view. For a two-pane drag the limits come first: PaneLimits turns the
 * window size and a percentage into pixels, and DragPanes holds both panes within them. Expected
 * values are exact whole pixels, so a change in rounding shows up as a failure.
 */
#include "comparewindow/model/PaneSizing.h"
#include "comparewindow/model/FolderSashDrag.h"

#include <gtest/gtest.h>

using Sizes = std::vector<int>;

TEST(PaneSizing, MaximisedAndEvenedLayouts)
{
    // A maximised pane takes 70 percent of the room left after margins and the others share the
    // rest: at width 1000 the text panes divide 980 into 686 and 294, and a 3-way view divides
    // 1200 into 180, 840 and 180. Headers are worked out apart from the panes, so their sums
    // differ. Stacked layouts return no headers, and a pane the view does not have returns two
    // empty lists, which a caller must expect.
    struct Row
    {
        const char* what;
        stMaximizeSizes got;
        Sizes panes;
        Sizes headers;
    } rows[] = {
        {"text 2-way, pane 1, width 1000",
         TextMaximizeSizes(1, false, false, true, false, 1000, 600, 0),
         {686, 294},
         {690, 300}},
        {"text 2-way, restore",
         TextMaximizeSizes(1, true, false, true, false, 1000, 600, 0),
         {490, 490},
         {500, 500}},
        {"text 3-way, pane 2, width 1240",
         TextMaximizeSizes(2, false, true, true, false, 1240, 600, 0),
         {180, 840, 180},
         {186, 858, 186}},
        {"text 2-way, relational lines",
         TextMaximizeSizes(2, false, false, true, true, 1000, 600, 24),
         {289, 676},
         {292, 673}},
        {"text 2-way stacked",
         TextMaximizeSizes(1, false, false, false, false, 1000, 600, 24),
         {389, 166},
         {}},
        {"text 3-way stacked restore",
         TextMaximizeSizes(3, true, true, false, false, 1000, 600, 24),
         {153, 153, 153},
         {}},
        {"text 2-way has no pane 3",
         TextMaximizeSizes(3, false, false, true, false, 1000, 600, 24),
         {},
         {}},
        {"binary, pane 2, width 1020",
         BinaryMaximizeSizes(2, false, true, 1020, 600, 0),
         {300, 700},
         {306, 714}},
        {"binary, restore",
         BinaryMaximizeSizes(2, true, true, 1020, 600, 0),
         {500, 500},
         {510, 510}},
        {"binary stacked", BinaryMaximizeSizes(1, false, false, 1020, 600, 30), {385, 165}, {}},
        {"binary has no pane 3", BinaryMaximizeSizes(3, false, true, 1020, 600, 0), {}, {}},
        {"folder, pane 1, width 1004",
         FolderMaximizeSizes(1, false, false, 1004, 24),
         {700, 300},
         {686, 294}},
        {"folder 3-way, restore",
         FolderMaximizeSizes(1, true, true, 1008, 24),
         {300, 300, 300},
         {288, 288, 288}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.got.panes, row.panes) << row.what;
        EXPECT_EQ(row.got.headers, row.headers) << row.what;
    }
}

TEST(PaneSizing, LimitsAndDrags)
{
    // A pane may shrink to the mode's percentage and grow to 90 percent. Mode 3 gives 1 percent,
    // so 1000 by 600 allows 10 to 900 across and 6 to 540 down.
    const stPaneLimits twoWay = PaneLimits(1000, 600, MinimumPanePercent(3));
    EXPECT_EQ(twoWay.minWidth, 10);
    EXPECT_EQ(twoWay.minHeight, 6);
    EXPECT_EQ(twoWay.maxWidth, 900);
    EXPECT_EQ(twoWay.maxHeight, 540);
    // Mode 4 keeps 5 percent, which is 50 of 1000 and 30 of 600.
    const stPaneLimits threeWay = PaneLimits(1000, 600, MinimumPanePercent(4));
    EXPECT_EQ(threeWay.minWidth, 50);
    EXPECT_EQ(threeWay.minHeight, 30);
    EXPECT_EQ(MinimumPanePercent(5), 1);
    // Truncated toward zero.
    const stPaneLimits odd = PaneLimits(999, 333, 5);
    // 5 percent of 999 is 49.95 and 90 percent is 899.1; the fractions are cut off, so 49 and not
    // 50.
    EXPECT_EQ(odd.minWidth, 49);
    EXPECT_EQ(odd.maxWidth, 899);
    EXPECT_EQ(odd.maxHeight, 299);

    struct Row
    {
        int a, b, delta;
        // Refers to the limits built above, which have to outlive the table.
        const stPaneLimits& limits;
        bool sideBySide;
        int wantA, wantB;
    } rows[] = {
        {490, 490, 100, twoWay, true, 590, 390},
        {490, 490, 5000, twoWay, true, 900, 10}, // far beyond the edge: 90 % and 1 %
        {490, 490, -5000, twoWay, true, 10, 900},
        {290, 290, 5000, twoWay, false, 540, 6},   // stacked: heights
        {300, 300, 5000, threeWay, true, 900, 50}, // 3-way text: 5 %
        {300, 300, 0, threeWay, true, 300, 300},
    };
    // Each pane is held to the limits on its own, so a drag beyond the edge does not keep the
    // total: 490 and 490 moved by 5000 become 900 and 10, which is 910 and no longer 980.
    for (const Row& row : rows) {
        const stDragResult got = DragPanes(row.a, row.b, row.delta, row.limits, row.sideBySide);
        EXPECT_EQ(got.a, row.wantA) << row.a << " " << row.delta;
        EXPECT_EQ(got.b, row.wantB) << row.b << " " << row.delta;
    }
}

namespace {

TEST(FolderSashDrag, TheDraggedColumnTakesTheWidthAndTheMiddleTheRest)
{
    struct Case
    {
        const char* label;
        int sash;
        bool threeWay;
        // The width wanted for the dragged column, not a distance: 300 makes a first column of 500
        // exactly 300 wide.
        int drag;
        int now[3];
        // The third column's width kept from an earlier drag, 0 when there is none yet.
        int remembered;
        // A -1 stands for a column the drag leaves alone.
        int widths[3];
        int rememberedAfter;
    };
    const Case cases[] = {
        {"2-way left edge", 16022, false, 300, {500, 496, 0}, 0, {300, 700, -1}, 0},
        {"2-way, past 90 %", 16022, false, 5000, {500, 496, 0}, 0, {900, 100, -1}, 0},
        {"2-way, below 1 %", 16022, false, 2, {500, 496, 0}, 0, {10, 990, -1}, 0},
        // 3-way: the first drag of the left edge remembers the third column's width.
        {"3-way left edge", 16022, true, 200, {330, 330, 332}, 0, {200, 468, 332}, 332},
        {"3-way left, remembered", 16022, true, 400, {200, 468, 300}, 332, {400, 268, 332}, 332},
        {"3-way middle edge", 16024, true, 500, {200, 468, 332}, 0, {-1, 500, 300}, 300},
        // The middle column never goes below the limit, however wide the others are.
        {"3-way squeezed", 16022, true, 900, {200, 468, 332}, 0, {900, 50, 332}, 332},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // In a 3-way view of 1000, the left edge at 200 with a third column of 332 leaves 468 for
        // the middle. Once 332 is remembered it wins over the current 300, so a drag to 400 leaves
        // 268. At 900 the middle would come to -232 and is held at 50, and the three columns then
        // add up to 1282.
        const stFolderColumns columns =
            FolderSashDrag(c.sash, c.threeWay, 1000, c.drag, c.now, c.remembered);
        EXPECT_TRUE(columns.changed);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(columns.widths[i], c.widths[i]) << "column " << i + 1;
        EXPECT_EQ(columns.rememberedThird, c.rememberedAfter);
    }
    // The right column's own edge and the ids between move nothing.
    for (int sash : {16023, 16025, 16026}) {
        // The remembered width goes in as 7 and has to come back as 7, or touching such an edge
        // would lose it.
        const stFolderColumns columns = FolderSashDrag(sash, true, 1000, 300, {1, 2, 3}, 7);
        EXPECT_FALSE(columns.changed);
        EXPECT_EQ(columns.widths[0], -1);
        EXPECT_EQ(columns.rememberedThird, 7);
    }
}

} // namespace
