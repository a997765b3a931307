// The columns, tab columns and extra bytes left of a horizontal scroll position, and
// which pane and side a scroll bar reads.
#include "textview/model/HorizontalOffset.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace textview;

TEST(HorizontalOffset, WalkToColumn)
{
    struct Case
    {
        const char* name;
        std::string line;
        int position;
        int tabSize;
        bool marks;
        bool reached;
        // When the line ends before the position, the columns stay 0 and the shown text stays
        // empty, yet the two counters below still report what the walk passed: "abc" and a tab,
        // asked for column 9, gives one tab column.
        int columns;
        std::wstring shown;
        // Counts the bytes after the first in each character: two 3-byte characters give 2 * 2 =
        // 4. A sequence cut short by the line's end counts with the bytes it has, so two bytes
        // give 1.
        int extraBytes;
        // The full width of a tab counts even when the position falls inside it: position 2 in a
        // 4-column tab shows 2 columns but reports 4.
        int tabColumns;
    };
    const Case cases[] = {
        {"tab ends at the position", "ab\tc", 4, 4, true, true, 4, L"ab\u00bb ", 0, 2},
        {"tab at the start is a whole tab wide", "\tx", 4, 4, false, true, 4, L"    ", 0, 4},
        {"tab at column 3 takes one column", "abc\tx", 4, 4, false, true, 4, L"abc ", 0, 1},
        {"position inside a tab", "\tx", 2, 4, true, true, 2, L"\u00bb ", 0, 4},
        {"blanks and NUL marked", std::string("a \0b", 4), 4, 4, true, true, 4, L"a\u00b7\u00a4b",
         0, 0},
        {"blanks plain", std::string("a \0b", 4), 3, 4, false, true, 3, L"a  ", 0, 0},
        {"two 3-byte characters", "\xe2\x82\xac\xe2\x82\xac", 2, 4, false, true, 2, L"\u20ac\u20ac",
         4, 0},
        {"position beyond the line", "abc\t", 9, 4, false, false, 0, L"", 0, 1},
        {"empty line", "", 1, 4, false, false, 0, L"", 0, 0},
        {"truncated sequence at the end", "a\xe2\x82", 2, 4, false, false, 0, L"", 1, 0},
    };
    for (const Case& c : cases) {
        // The length goes in separately because a line may hold a NUL and must be read past it.
        const ColumnWalk walk = WalkToColumn(c.line.data(), static_cast<int>(c.line.size()),
                                             c.position, c.tabSize, c.marks);
        EXPECT_EQ(c.reached, walk.reached) << c.name;
        EXPECT_EQ(c.columns, walk.columns) << c.name;
        EXPECT_EQ(c.shown, walk.shown) << c.name;
        EXPECT_EQ(c.extraBytes, walk.extraBytes) << c.name;
        EXPECT_EQ(c.tabColumns, walk.tabColumns) << c.name;
    }
}

TEST(HorizontalOffset, ReadOffset)
{
    const HScrollOffsets offsets{70, 10, 0, 0};
    EXPECT_EQ((ColumnsAndPixels{0, 0}), ReadOffset(offsets, true, true, 12));
    EXPECT_EQ((ColumnsAndPixels{0, 0}), ReadOffset(offsets, true, false, 12));
    // Once the first flag is false, the second one takes the columns from the last argument
    // instead of the stored 10, with a negative argument held at 0. The pixels stay 70 either way.
    EXPECT_EQ((ColumnsAndPixels{12, 70}), ReadOffset(offsets, false, true, 12));
    EXPECT_EQ((ColumnsAndPixels{0, 70}), ReadOffset(offsets, false, true, -3));
    EXPECT_EQ((ColumnsAndPixels{10, 70}), ReadOffset(offsets, false, false, 12));
}

TEST(HorizontalOffset, PaneAndSideOfABar)
{
    struct Case
    {
        int side, pair, pane;
        // Side 4 leaves the choice to the pane, which must belong to the pair: panes 1 and 2 for
        // pair 1, panes 2 and 3 for pair 2. Pane 2 therefore has two sources, told apart by the
        // pair.
        std::optional<BarSource> source;
    };
    const Case cases[] = {
        {1, 1, 1, BarSource{1, 0}}, {1, 2, 3, BarSource{1, 0}}, {2, 1, 1, BarSource{2, 1}},
        {2, 2, 3, BarSource{2, 2}}, {3, 1, 1, BarSource{3, 3}}, {4, 1, 1, BarSource{1, 0}},
        {4, 1, 2, BarSource{2, 1}}, {4, 2, 2, BarSource{2, 2}}, {4, 2, 3, BarSource{3, 3}},
        {4, 1, 3, std::nullopt},    {4, 2, 1, std::nullopt},    {0, 1, 1, std::nullopt},
        {5, 1, 1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.source, BarSourceOf(c.side, c.pair, c.pane))
            << c.side << " pair " << c.pair << " pane " << c.pane;
}

} // namespace
