// The aligned rows of a smart comparison, from its blocks: every run of shared bytes
// and every block begins a row, a side without bytes in a row is a gap, and a byte's
// row is where its run put it. Blocks that describe no alignment give no layout.
#include "binary/zdxBinaryRowLayout.h"
#include "services/change_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Block
{
    char kind;
    std::int64_t f0, l0, f1, l1; // positions from 1
};

// The blocks as the comparer links them, ended by a block of kind 0.
std::optional<zdxBinaryRowLayout> Layout(const std::vector<Block>& blocks, std::uint64_t size1,
                                         std::uint64_t size2)
{
    std::vector<change_info> chain(blocks.size() + 1);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        chain[i].m_kind = blocks[i].kind;
        chain[i].m_first0 = blocks[i].f0;
        chain[i].m_last0 = blocks[i].l0;
        chain[i].m_first1 = blocks[i].f1;
        chain[i].m_last1 = blocks[i].l1;
        chain[i].m_next = &chain[i + 1];
    }
    return zdxBinaryRowLayout::Aligned(&chain[0], size1, size2);
}

// Each row as "first+count|first+count" (count 0 for a gap).
std::vector<std::string> Spans(const zdxBinaryRowLayout& layout)
{
    std::vector<std::string> out;
    for (std::uint64_t row = 0; row < layout.Rows(); ++row) {
        std::string text;
        for (int side = 0; side < 2; ++side) {
            std::uint64_t first = 0;
            int count = 0;
            EXPECT_TRUE(layout.Span(row, side, first, count));
            text += (side ? "|" : "") + std::to_string(first) + "+" + std::to_string(count);
        }
        out.push_back(text);
    }
    return out;
}

TEST(BinaryRowLayout, RunsAndBlocksBeginRowsAndGapsStandOppositeOneSidedBytes)
{
    // 20 shared, 3 bytes changed into 18, 5 shared, 2 only on side 1, 10 shared, 4 only
    // on side 2 at the end.
    const std::optional<zdxBinaryRowLayout> layout =
        Layout({{'c', 21, 23, 21, 38}, {'d', 29, 30, 0, 0}, {'a', 0, 0, 54, 57}}, 40, 57);
    ASSERT_TRUE(layout);
    EXPECT_EQ(Spans(*layout),
              (std::vector<std::string>{"0+16|0+16", "16+4|16+4", "20+3|20+16", "23+0|36+2",
                                        "23+5|38+5", "28+2|43+0", "30+10|43+10", "40+0|53+4"}));
    EXPECT_EQ(layout->RowOf(0, 0), 0u);
    EXPECT_EQ(layout->RowOf(0, 19), 1u);
    EXPECT_EQ(layout->RowOf(1, 37), 3u);
    EXPECT_EQ(layout->RowOf(0, 29), 5u);
    EXPECT_EQ(layout->RowOf(1, 43), 6u);
    EXPECT_EQ(layout->RowOf(1, 56), 7u);
    EXPECT_EQ(layout->RowOf(0, 39), 6u);
    std::uint64_t first = 0;
    int count = 0;
    EXPECT_FALSE(layout->Span(8, 0, first, count));
}

TEST(BinaryRowLayout, BytesOnlyOneSideHasAtTheStartAndAFileEmptied)
{
    const std::optional<zdxBinaryRowLayout> start = Layout({{'a', 0, 0, 1, 3}}, 5, 8);
    ASSERT_TRUE(start);
    EXPECT_EQ(Spans(*start), (std::vector<std::string>{"0+0|0+3", "0+5|3+5"}));
    EXPECT_EQ(start->RowOf(0, 0), 1u);
    const std::optional<zdxBinaryRowLayout> emptied = Layout({{'d', 1, 33, 0, 0}}, 33, 0);
    ASSERT_TRUE(emptied);
    EXPECT_EQ(Spans(*emptied), (std::vector<std::string>{"0+16|0+0", "16+16|0+0", "32+1|0+0"}));
}

TEST(BinaryRowLayout, BlocksThatAlignNothingGiveNoLayout)
{
    struct Case
    {
        const char* label;
        std::vector<Block> blocks;
        std::uint64_t size1, size2;
    };
    const Case cases[] = {
        {"overlapping", {{'c', 8, 10, 8, 10}, {'c', 9, 12, 9, 9}}, 40, 40},
        {"shared runs of two lengths", {{'c', 5, 5, 7, 7}}, 10, 12},
        {"past the end", {{'d', 38, 45, 0, 0}}, 40, 32},
        {"trailing runs of two lengths", {{'c', 1, 1, 1, 1}}, 10, 12},
        {"no bytes", {{'c', 0, 0, 0, 0}}, 4, 4},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(Layout(c.blocks, c.size1, c.size2)) << c.label;
}

} // namespace
