// The drawing arithmetic of the text view, case by case.
#include "textcompare/PaneLayout.h"

#include <gtest/gtest.h>

namespace {

using namespace PaneLayout;

// Checks the view's layout functions as plain arithmetic on numbers, with no window created. Where
// a case struct is declared, its test loops over a table of inputs and expected results, and the
// failure text carries the case's name or inputs so that the bad row can be found. The remaining
// tests call the functions directly. No state passes from one test to another, so cases can be
// added or reordered freely.
struct MapWidthCase
{
    const char* name;
    MapWidthInput in;
    int width;
};

// Fills the input by position; five flags stand in a row, so their order needs care when a case is
// added. The scroll bar is fixed at 15, which is the gap between the two nonzero widths below, 28
// + 15 = 43.
MapWidthInput Map(int pane, int showMode, bool files, bool scaled, bool list, bool inited,
                  bool wrap, int visible, int rowsA, int rowsB)
{
    MapWidthInput in;
    in.pane = pane;
    in.showMode = showMode;
    in.pairHasFiles = files;
    in.scaledScroll = scaled;
    in.hasMapList = list;
    in.storeInited = inited;
    in.wordWrap = wrap;
    in.visibleRows = visible;
    in.rowsA = rowsA;
    in.rowsB = rowsB;
    in.scrollBarWidth = 15;
    return in;
}

TEST(PaneLayoutTest, MapWidthFollowsModeFilesAndScrolling)
{
    // Without wrapping, the larger row count decides: 40 rows in 40 visible keep 28, 41 give 43. A
    // pair without files gives 0 even when scaled, so that check outranks scaling, while pane 2 in
    // mode 0 keeps 28 with no files.
    const MapWidthCase cases[] = {
        {"all rows fit", Map(1, 0, true, false, true, true, false, 40, 30, 40), 28},
        {"must scroll", Map(1, 0, true, false, true, true, false, 40, 41, 10), 43},
        {"pair 2-3 must scroll", Map(3, 0, true, false, true, true, false, 10, 5, 11), 43},
        {"differences only", Map(1, 1, true, false, true, true, false, 40, 100, 100), 0},
        {"matches only", Map(3, 2, true, false, true, true, false, 40, 100, 100), 0},
        {"other pane in mode 1", Map(2, 1, true, false, true, true, false, 0, 0, 0), 0},
        {"pane without file", Map(1, 0, false, false, true, true, false, 0, 100, 100), 0},
        {"pair 2-3 without file", Map(3, 0, false, true, true, true, false, 0, 100, 100), 0},
        {"scaled", Map(1, 0, true, true, true, true, false, 0, 100, 100), 28},
        {"no map list", Map(1, 0, true, false, false, true, false, 0, 100, 100), 28},
        {"store not inited", Map(1, 0, true, false, true, false, false, 0, 100, 100), 28},
        // Pair 2-3 does not look at the list of pair 1-2 nor at the store.
        {"pair 2-3 not inited", Map(3, 0, true, false, false, false, false, 0, 100, 1), 43},
        {"wrapping always scrolls", Map(1, 0, true, false, true, true, true, 400, 1, 1), 43},
        {"any other pane", Map(2, 0, false, false, false, false, false, 0, 100, 100), 28},
    };
    for (const MapWidthCase& c : cases)
        EXPECT_EQ(c.width, DiffMapWidth(c.in)) << c.name;
}

struct RectCase
{
    const char* name;
    Rect rect;
    Rect expected;
};

TEST(PaneLayoutTest, PageRectanglesMarkTheVisibleRows)
{
    // Top row 10, 20 rows long. With map top 4 and 2 pixels a row, the top edge is (10 - 4) * 2 =
    // 12 and the bottom 12 + 20 * 2 = 52. Above the map's top the result goes negative and is not
    // clipped: (10 - 15) * 3 = -15.
    const ListPage page{10, 20};
    const RectCase cases[] = {
        // Relation mode: the map list's halves, from its top row 4, rows 2 pixels high.
        {"left half", RelationPageRect(0, 27, 2, 4, page), {1, 12, 12, 52}},
        {"right half", RelationPageRect(1, 27, 2, 4, page), {13, 12, 26, 52}},
        {"pair 1-2", AlignedPageRect(1, 27, 2, 4, page), {1, 12, 26, 52}},
        {"pair 2-3", AlignedPageRect(2, 27, 2, 4, page), {1, 12, 27, 52}},
        {"scrolled past the page", AlignedPageRect(1, 27, 3, 15, page), {1, -15, 26, 45}},
        {"grown", GrownByRow({1, 12, 26, 52}, 2), {1, 10, 26, 54}},
    };
    for (const RectCase& c : cases)
        EXPECT_EQ(c.expected, c.rect) << c.name;
}

TEST(PaneLayoutTest, ColumnWidths)
{
    EXPECT_EQ(30, NumberColumnWidth(24, true));
    EXPECT_EQ(0, NumberColumnWidth(24, false));
    EXPECT_EQ(500 - 30 - 14 - 2, TextColumnWidth(500, 30, 14, 2));
    EXPECT_EQ(300 - 30 - 10, BottomTextColumnWidth(300, 30));
    // Widths in characters: truncated, plus 5; unknown without a character width.
    EXPECT_EQ(67, WidthInChars(499, 8));
    // Less than one whole character still gives 0 + 5, whereas 499 / 8 truncates to 62 and gives
    // 67.
    EXPECT_EQ(5, WidthInChars(7, 8));
    EXPECT_EQ(-1, WidthInChars(499, 0));
    EXPECT_EQ(-1, WidthInChars(499, -3));
}

struct RowsCase
{
    const char* name;
    int rows[3];
    bool files[3];
    bool threeWay;
    int expected[3];
};

TEST(PaneLayoutTest, PanesWithFilesShareTheLargestRowCount)
{
    // In a 2-way compare the third pane neither counts nor changes: its 77 stays while the others
    // rise to 9. A pane without a file keeps its own count too, even when the rest grow to 12.
    const RowsCase cases[] = {
        {"2-way", {5, 9, 77}, {true, true, true}, false, {9, 9, 77}},
        {"3-way", {5, 9, 12}, {true, true, true}, true, {12, 12, 12}},
        {"pane without file", {5, 0, 12}, {true, false, true}, true, {12, 0, 12}},
        {"only one file", {7, 0, 0}, {true, false, false}, false, {7, 0, 0}},
    };
    for (const RowsCase& c : cases) {
        // EqualizeRowCounts writes into the array it is given, so it works on a copy of the const
        // case.
        int rows[3] = {c.rows[0], c.rows[1], c.rows[2]};
        EqualizeRowCounts(rows, c.files, c.threeWay);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(c.expected[i], rows[i]) << c.name << " pane " << i + 1;
    }
}

struct PageCase
{
    int clientWidth, columns, clientLeft, scrollBar, charWidth;
    std::uint64_t longest;
    int page;
};

TEST(PaneLayoutTest, HorizontalPagesFollowTheCharacterWidth)
{
    // With character width 0 the page does not grow steadily with the longest line: 200 gives 10
    // but 300 gives 2. The last case has a width and agrees with (500 - 40 - 5 - 15) / 8 = 55.
    const PageCase cases[] = {
        {500, 40, 0, 15, 0, 300, 2},
        {500, 40, 0, 15, 0, 100, 5},
        {500, 40, 0, 15, 0, 200, 10},
        {500, 40, 5, 15, 8, 100, 55},
    };
    for (const PageCase& c : cases)
        EXPECT_EQ(c.page, HorizontalPage(c.clientWidth, c.columns, c.clientLeft, c.scrollBar,
                                         c.charWidth, c.longest))
            << c.charWidth << " " << c.longest;
}

struct ScrollCase
{
    int code;
    int track;
    // Empty means the request moves nothing, which must stay distinct from a move to position 0.
    std::optional<int> target;
};

TEST(PaneLayoutTest, HorizontalScrollRequestsMoveTheBar)
{
    // Position 40 in a range of 0 to 200 with a page of 25, so page-down lands on 40 + 25 = 65.
    // The track value counts for thumb tracking alone; the release carries 123 as well and still
    // yields no target.
    const ScrollBarState bar{40, 0, 200, 25};
    const ScrollCase cases[] = {
        {kHScrollLineUp, 0, 39},
        {kHScrollEventLineUp, 0, 39},
        {kHScrollLineDown, 0, 41},
        {kHScrollEventLineDown, 0, 41},
        {kHScrollTop, 0, 0},
        {kHScrollEventTop, 0, 0},
        {kHScrollBottom, 0, 200},
        {kHScrollEventBottom, 0, 200},
        {kHScrollTenForward, 0, 50},
        {kHScrollTenBack, 0, 30},
        // Page-up moves one position, page-down a whole page.
        {kHScrollEventPageUp, 0, 39},
        {kHScrollEventPageDown, 0, 65},
        {kHScrollEventThumbTrack, 123, 123},
        {kHScrollEventThumbRelease, 123, std::nullopt},
        {kHScrollEnd, 0, std::nullopt},
        {2, 0, std::nullopt},
        {5, 0, std::nullopt},
    };
    for (const ScrollCase& c : cases)
        EXPECT_EQ(c.target, HScrollTarget(c.code, bar, c.track)) << "code " << c.code;
}

TEST(PaneLayoutTest, MirroredPositionsKeepTheFraction)
{
    // The second argument belongs to the bar being set and the third to the one being followed: 40
    // * 50 / 100 = 20. A followed range of 0 gives 0 instead of a division by zero, and fractions
    // are cut, 100 / 3 to 33.
    EXPECT_EQ(20, MirroredPosition(40, 50, 100));
    EXPECT_EQ(80, MirroredPosition(40, 200, 100));
    EXPECT_EQ(0, MirroredPosition(40, 200, 0));
    EXPECT_EQ(33, MirroredPosition(1, 100, 3));
    // Long lines: the product exceeds 32 bits.
    EXPECT_EQ(150000, MirroredPosition(300000, 500000, 1000000));
}

} // namespace
