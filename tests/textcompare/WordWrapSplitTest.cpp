// Word wrapping of the panes' rows and the lookups through the wrapped-row index.
#include "textcompare/WordWrapSplit.h"

#include <gtest/gtest.h>

#include <new>

#include <cstring>
#include <string>
#include <vector>

namespace {

// One pixel a character, line ends none, "W" ten.
double Width(const char* character, int, double)
{
    return *character == '\r' || *character == '\n' ? 0 : *character == 'W' ? 10 : 1;
}

struct WrapRow
{
    int type;
    std::string text;
};

using Slot = std::vector<WrapRow>;

std::array<WrappedRowIndex, 3> Split(const std::array<Slot, 4>& slots, int mode, bool relational,
                                     double columnWidth)
{
    stWrapInput input;
    input.compareMode = mode;
    input.relational = relational;
    for (std::size_t s = 0; s < 4; ++s) {
        input.rows[s] = static_cast<int>(slots[s].size());
        input.columnWidth[s] = columnWidth;
    }
    // The slots are captured by reference and the returned row only points into them, so they have
    // to stay alive and unchanged until the split is done. The size counts the line end too.
    input.row = [&slots](int slot, int v) {
        const WrapRow& row = slots[static_cast<std::size_t>(slot)][static_cast<std::size_t>(v)];
        return stWrapRow{row.type, row.text.c_str(), row.text.size()};
    };
    input.width = Width;
    return SplitOnWrappedBlocks(input);
}

TEST(WordWrapSplit, ARowEndsBeforeTheCharacterThatWouldPassTheColumn)
{
    // The pairs are half-open byte ranges at a column width of 4. In the first case a to d fill
    // the column, e would make 5 and so opens the next row; the last row holds i, j and the line
    // end, 8 up to 11.
    const struct
    {
        const char* text;
        std::vector<std::pair<int, int>> rows;
    } cases[] = {
        {"abcdefghij\n", {{0, 4}, {4, 8}, {8, 11}}}, // the line end takes no room
        {"abcd\n", {{0, 5}}},
        {"abcde", {{0, 4}, {4, 5}}},
        {"aWbc\r\n", {{0, 1}, {1, 2}, {2, 6}}}, // wider than the column: a row of its own
        {"W", {{0, 1}}},
        {"", {{0, 0}}},
    };
    for (const auto& c : cases) {
        std::vector<stWrappedBlock> rows;
        // Starting at 7 instead of 0 shows that the counter is carried on and not set anew: the
        // first case numbers its rows 7, 8 and 9 and leaves 10.
        int counter = 7;
        const int made =
            SplitLineOnBlocks(rows, {1, c.text, std::strlen(c.text)}, 3, counter, 4, Width);
        ASSERT_EQ(static_cast<int>(c.rows.size()), made) << c.text;
        EXPECT_EQ(7 + made, counter);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(c.rows[i], std::make_pair(rows[i].beginOffset, rows[i].endOffset)) << c.text;
            EXPECT_EQ(3, rows[i].virtualRow);
            EXPECT_EQ(static_cast<int>(7 + i), rows[i].rowIndex);
        }
    }
}

TEST(WordWrapSplit, UnpairedRowsAndRowsWithoutAnItemAreOneEmptyRow)
{
    // The text has ten characters and would fill three rows at width 4, so the single row 0 to 0
    // can only come from the type.
    for (const int type : {2, 3, -1}) {
        std::vector<stWrappedBlock> rows;
        int counter = 0;
        ASSERT_EQ(1, SplitLineOnBlocks(rows, {type, "abcdefghij\n", 11}, 0, counter, 4, Width));
        EXPECT_EQ(0, rows[0].beginOffset);
        EXPECT_EQ(0, rows[0].endOffset);
        EXPECT_EQ(type, rows[0].rowType);
    }
}

TEST(WordWrapSplit, AlignedPanesArePaddedAndRelationalOnesAreNot)
{
    const std::array<Slot, 4> slots = {
        Slot{{1, "abcdefghijklm\n"}, {0, "same\n"}}, Slot{{1, "x\n"}, {0, "same\n"}}, {}, {}};
    // Five characters a row.
    const auto aligned = Split(slots, 3, false, 5);
    // The 13 characters in pane 0 take rows of 5, 5 and 3, and "same" one more. Pane 1 needs 1 + 1
    // rows of its own and gets two of padding, which keeps "same" level in both.
    ASSERT_EQ(4, aligned[0].GetWrappedAllCount());
    ASSERT_EQ(4, aligned[1].GetWrappedAllCount());
    const std::vector<int> padding = {0, 1, 1, 0};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(padding[i], aligned[1].Rows()[i].isPadding) << i;
        EXPECT_EQ(i < 3 ? 0 : 1, aligned[1].Rows()[i].virtualRow) << i;
    }
    EXPECT_FALSE(aligned[2].HasTable());

    const auto relational = Split(slots, 3, true, 5);
    EXPECT_EQ(4, relational[0].GetWrappedAllCount());
    EXPECT_EQ(2, relational[1].GetWrappedAllCount());
}

// Memory that runs out part way leaves no half-built index behind.
TEST(WordWrapSplit, RunningOutOfMemoryGivesNoIndex)
{
    stWrapInput input;
    input.rows = {3, 3, 0, 0};
    input.columnWidth = {5, 5, 0, 0};
    input.width = Width;
    input.row = [](int, int v) -> stWrapRow {
        if (v == 2)
            throw std::bad_alloc();
        return stWrapRow{0, "same line\n", 10};
    };
    std::array<WrappedRowIndex, 3> panes;
    // This pane holds a table beforehand, so the loop below also shows that a failed split drops
    // an older index instead of keeping it.
    panes[0] = Split({Slot{{0, "a\n"}}, Slot{{0, "a\n"}}, {}, {}}, 3, false, 5)[0];
    ASSERT_TRUE(panes[0].HasTable());
    EXPECT_FALSE(SplitOnWrappedBlocksWithin(input, panes));
    for (const WrappedRowIndex& pane : panes)
        EXPECT_FALSE(pane.HasTable());
    input.row = [](int, int) { return stWrapRow{0, "same line\n", 10}; };
    EXPECT_TRUE(SplitOnWrappedBlocksWithin(input, panes));
    EXPECT_EQ(6, panes[0].GetWrappedAllCount());
}

TEST(WordWrapSplit, TheMiddlePaneOfAThreeWayComparisonTakesTheSlotWithMoreRows)
{
    // Relational, so that the slots keep their own counts.
    const std::array<Slot, 4> slots = {Slot{{0, "a\n"}}, Slot{{0, "a\n"}},
                                       Slot{{1, "abcdefghij\n"}}, Slot{{1, "abcdefghij\n"}}};
    const auto panes = Split(slots, 4, true, 4);
    // Slot 2 wraps its ten characters into 4, 4 and 2 while slot 1 needs a single row, so 3 is
    // slot 2's count.
    EXPECT_EQ(3, panes[1].GetWrappedAllCount());
    // Slot 1 shows slot 2's change: its row counts as a difference.
    const auto tie = Split(
        {Slot{{0, "a\n"}}, Slot{{0, "ab\n"}}, Slot{{1, "ab\n"}}, Slot{{1, "a\n"}}}, 4, true, 4);
    ASSERT_EQ(1, tie[1].GetWrappedAllCount());
    // Both slots need one row here, so the count cannot tell them apart; the row type can, as 1 is
    // slot 2's.
    EXPECT_EQ(1, tie[1].Rows()[0].rowType);
}

// Shared index for the tests below. Its display rows are 0 for virtual row 0, 1 to 3 for virtual
// row 1, 4 for virtual row 2, and 5 and 6 for virtual row 3.
class WrappedRowIndexTest : public ::testing::Test
{
protected:
    // Virtual rows: 0 match (1 row), 1 change (3 rows), 2 unpaired (1 row), 3 match (2);
    // five characters a row.
    void SetUp() override
    {
        const std::array<Slot, 4> slots = {
            Slot{{0, "same\n"}, {1, "abcdefghijklm\n"}, {2, ""}, {0, "12345678\n"}}, {}, {}, {}};
        index = Split(slots, 3, false, 5)[0];
        ASSERT_EQ(7, index.GetWrappedAllCount());
    }
    WrappedRowIndex index;
};

TEST_F(WrappedRowIndexTest, TranslatesBetweenDisplayRowsAndVirtualRows)
{
    const std::vector<int> first = {0, 1, 4, 5};
    for (int v = 0; v < 4; ++v)
        EXPECT_EQ(first[static_cast<std::size_t>(v)], index.GetWrappedItemByLine(v));
    const std::vector<int> line = {1, 2, 2, 2, 3, 4, 4};
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(line[static_cast<std::size_t>(r)], index.GetWrappedLineByItem(r)) << r;
    // A number past the end comes back as it went in, without the step to one-based that the lines
    // above have; the index without a table does the same with 4.
    EXPECT_EQ(9, index.GetWrappedItemByLine(9));
    EXPECT_EQ(9, index.GetWrappedLineByItem(9));
    EXPECT_EQ(-1, index.GetWrappedBlockIndex(-1, false));
    EXPECT_EQ(-1, index.GetWrappedBlockIndex(7, false));
    // With true the number is a virtual row, and the answer is its first display row.
    EXPECT_EQ(5, index.GetWrappedBlockIndex(3, true));
    WrappedRowIndex none;
    EXPECT_EQ(4, none.GetWrappedItemByLine(4));
    EXPECT_EQ(4, none.GetWrappedLineByItem(4));
    EXPECT_EQ(0, none.GetWrappedMatchNumByVirtLineNum(1));
}

TEST_F(WrappedRowIndexTest, ListsTheMatchAndDifferenceRows)
{
    EXPECT_EQ(3, index.GetWrappedMatchCount());
    EXPECT_EQ(4, index.GetWrappedDiffAndFakeCount());
    EXPECT_EQ(5, index.GetWrappedBlockIndex_Mutch(1));
    EXPECT_EQ(4, index.GetWrappedBlockIndex_DiffAndFake(3));
    EXPECT_EQ(-1, index.GetWrappedBlockIndex_DiffAndFake(4));
    // True asks for the virtual row, false for the display row: the third match is display row 6,
    // part of virtual row 3.
    EXPECT_EQ(3, index.GetWrappedVirtLineNumByMatchNum(2, true));
    EXPECT_EQ(6, index.GetWrappedVirtLineNumByMatchNum(2, false));
    EXPECT_EQ(2, index.GetWrappedVirtLineNumByDiffAndFakeNum(3, true));
    EXPECT_EQ(-1, index.GetWrappedVirtLineNumByDiffAndFakeNum(-1, true));
    // Here the answers count from one. By virtual row the matches are 0, 3, 3, where 3 first
    // stands second; the differences are 1, 1, 1, 2, where 1 stands first. Row 9 lies past them
    // and gives the full count, 4.
    EXPECT_EQ(2, index.GetWrappedMatchNumByVirtLineNum(3));
    EXPECT_EQ(1, index.GetWrappedDiffAndFakeNumByVirtLineNum(1));
    EXPECT_EQ(4, index.GetWrappedDiffAndFakeNumByVirtLineNum(9));
}

// Each display row is listed by one show mode only, and found back at its list row.
TEST_F(WrappedRowIndexTest, ListsEachDisplayRowInItsShowMode)
{
    // Display rows 0 and 5, 6 match; 1 to 4 differ.
    const int differences[] = {-1, 0, 1, 2, 3, -1, -1};
    const int matches[] = {0, -1, -1, -1, -1, 1, 2};
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(differences[r], index.ShownRowOf(r, 1)) << r;
        EXPECT_EQ(matches[r], index.ShownRowOf(r, 2)) << r;
        if (differences[r] >= 0)
            EXPECT_EQ(r, index.GetWrappedBlockIndex_DiffAndFake(differences[r]));
    }
    EXPECT_EQ(-1, index.ShownRowOf(7, 1));
}

TEST_F(WrappedRowIndexTest, CountsTheRowsOfTheSameLineAroundARow)
{
    int before = 0, after = 0;
    index.GetLinesBeforeAfter(2, before, after, 1, 0, 0);
    EXPECT_EQ(1, before);
    EXPECT_EQ(1, after);
    before = after = 0;
    index.GetLinesBeforeAfter(1, before, after, 1, 0, 0);
    EXPECT_EQ(0, before);
    EXPECT_EQ(2, after);
    // Word mode: a word in the middle row (bytes 6..8) takes only the rows it spans.
    before = after = 0;
    // The middle row holds bytes 5 up to 10, so the word lies wholly within it and no neighbour is
    // counted, unlike in the first call for the same row.
    index.GetLinesBeforeAfter(2, before, after, 2, 6, 8);
    EXPECT_EQ(0, before);
    EXPECT_EQ(0, after);
}

} // namespace
