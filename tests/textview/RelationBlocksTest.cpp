// The blocks a link pane joins in relational lines mode, over real comparisons laid
// out with each pane showing only its own lines.
#include "textview/model/RelationBlocks.h"

#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModesMergeFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace textview;

class RelationBlocksTest : public CTextModesMergeFixture
{
protected:
    // Compared once more, laid out in relational lines mode.
    void StartRelational(const std::string& first, const std::string& second)
    {
        Start(first.c_str(), second.c_str());
        host->rowHost.relationLines = true;
        host->session.relationLines = true;
        ASSERT_TRUE(RunCommand([this] { modes->Compare(0, 0, false, false); }));
    }
    std::vector<BlockRows> Blocks(int topA = 0, int topB = 0, int count = 40)
    {
        return VisibleRelationBlocks(*modes, 1, topA, topB, count);
    }
};

} // namespace

namespace textview {
void PrintTo(const BlockRows& r, std::ostream* out)
{
    *out << "{" << r.firstA << "-" << r.lastA << ", " << r.firstB << "-" << r.lastB << "}";
}
} // namespace textview

namespace {

struct KindCase
{
    const char* name;
    const char* first;
    const char* second;
    BlockRows rows;
};

class RelationBlockKindTest : public RelationBlocksTest,
                              public ::testing::WithParamInterface<KindCase>
{
};

TEST_P(RelationBlockKindTest, EachKindOfBlockGetsTheRowsOfBothSides)
{
    const KindCase& c = GetParam();
    StartRelational(c.first, c.second);
    EXPECT_EQ(std::vector<BlockRows>{c.rows}, Blocks()) << c.name;
}

// A side without lines starts one row below its last: a line between two rows.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RelationBlockKindTest,
    ::testing::Values(KindCase{"changed", "a\nb\nc\nd\n", "a\nX\nY\nZ\nd\n", {2, 3, 2, 4}},
                      KindCase{"deleted", "a\nb\nc\nd\n", "a\nd\n", {2, 3, 2, 1}},
                      KindCase{"added", "a\nd\n", "a\nb\nc\nd\n", {2, 1, 2, 3}},
                      KindCase{"at the start", "x\na\n", "a\n", {1, 1, 1, 0}}));

TEST_F(RelationBlocksTest, OnlyBlocksOnTheVisibleRowsAndOnlyInRelationalMode)
{
    std::string a, b;
    for (int i = 1; i <= 200; ++i) {
        a += "line " + std::to_string(i) + "\n";
        b += (i == 10 || i == 150 ? "other " : "line ") + std::to_string(i) + "\n";
    }
    StartRelational(a, b);
    EXPECT_EQ((std::vector<BlockRows>{{10, 10, 10, 10}}), Blocks(0, 0, 40));
    EXPECT_EQ((std::vector<BlockRows>{{150, 150, 150, 150}}), Blocks(120, 120, 40));
    EXPECT_TRUE(Blocks(20, 20, 40).empty());
    // One pane's rows are enough to bring a block in.
    EXPECT_EQ((std::vector<BlockRows>{{10, 10, 10, 10}}), Blocks(100, 0, 40));

    host->showMode = 1;
    EXPECT_TRUE(Blocks().empty()) << "differences only";
    host->showMode = 0;
    host->session.relationLines = false;
    EXPECT_TRUE(Blocks().empty()) << "relational lines off";
}

} // namespace

namespace {

// A pane of 20 rows scrolls over 200 lines whose lines 100 to 104 became ten others:
// the partner keeps the block level, takes the pane's top before the block comes into
// view and moves as far as the pane after it.
TEST_F(RelationBlocksTest, ThePartnerKeepsTheBlockInViewLevel)
{
    std::string a, b;
    for (int i = 1; i <= 200; ++i) {
        a += "line " + std::to_string(i) + "\n";
        b += i < 100 || i > 104 ? "line " + std::to_string(i) + "\n"
                                : "new " + std::to_string(i) + "\nmore " + std::to_string(i) + "\n";
    }
    StartRelational(a, b);
    const std::vector<BlockRows> blocks = Blocks(80, 80, 40);
    ASSERT_EQ(1u, blocks.size());
    const BlockRows block = blocks[0];
    const auto partner = [&](bool sideB, int top, int partnerTop, int step) {
        return RelationalPartnerTop(*modes, 1, sideB, top, partnerTop, 20, step);
    };
    EXPECT_EQ(std::nullopt, partner(false, 3, 0, 3)) << "the first block below the page";
    EXPECT_EQ(std::optional<int>(143), partner(false, 150, 140, 3))
        << "only rows after the last block: as far as the pane";
    // Rows before the block name it: below the middle its first rows come level.
    const std::optional<int> below = partner(false, 85, 80, 3);
    ASSERT_TRUE(below);
    EXPECT_EQ(block.firstA - 85, block.firstB - *below);
    // Above the middle its last rows come level, from either side.
    const int topA = block.lastA - 5;
    const std::optional<int> above = partner(false, topA, topA, 3);
    ASSERT_TRUE(above) << block.lastA;
    EXPECT_EQ(block.lastA - topA, block.lastB - *above);
    const int topB = block.lastB - 5;
    const std::optional<int> fromB = partner(true, topB, topA - 5, 3);
    ASSERT_TRUE(fromB) << block.lastB;
    EXPECT_EQ(block.lastB - topB, block.lastA - *fromB);
    // Against the scroll's way the partner waits.
    EXPECT_EQ(std::optional<int>(topA), partner(false, topA, topA, -3));

    host->session.relationLines = false;
    EXPECT_EQ(std::nullopt, partner(false, 85, 80, 3)) << "relational lines off";
}

} // namespace

namespace {

// Which rows of each side carry a block border: the first row's top and the last
// row's bottom; a side without lines carries the block's one line under the row
// before it and over the row after it. Nothing outside relational lines mode.
TEST_P(RelationBlockKindTest, TheBlocksFirstRowCarriesItsTopAndItsLastRowItsBottom)
{
    const KindCase& c = GetParam();
    StartRelational(c.first, c.second);
    for (const bool sideB : {false, true}) {
        const int first = sideB ? c.rows.firstB : c.rows.firstA;
        const int last = sideB ? c.rows.lastB : c.rows.lastA;
        for (int row = 0; row < 6; ++row) {
            const RowBorders borders = BordersOfRow(*modes, sideB ? 2 : 1, row, true);
            EXPECT_EQ(row + 1 == first, borders.top)
                << c.name << ", side " << sideB << ", row " << row;
            EXPECT_EQ(row + 1 == last, borders.bottom)
                << c.name << ", side " << sideB << ", row " << row;
        }
    }
    host->session.relationLines = false;
    EXPECT_FALSE(BordersOfRow(*modes, 1, c.rows.firstA - 1, true).top);
}

// The partner of a changed row two blocks down, where the sides' rows no longer meet:
// the first file's changed line 150 stands opposite the second's line 150, whatever
// rows the sides' padding gives them; a matching row keeps its types.
TEST_F(RelationBlocksTest, AChangedRowTakesItsPartnersRowType)
{
    std::string a, b;
    for (int i = 1; i <= 200; ++i) {
        a += "line " + std::to_string(i) + "\n";
        if (i == 10)
            b += "extra one\nextra two\nextra three\n";
        b += (i == 150 ? "other " : "line ") + std::to_string(i) + "\n";
    }
    StartRelational(a, b);
    CMainTextWrapper& access = *modes->m_pTextWrapper;
    const int rowA = access.GetVirtualLineNum(0, 150) - 1;
    const int rowB = access.GetVirtualLineNum(1, 150 + 3) - 1;
    ASSERT_NE(rowA, rowB);
    for (const auto& [slot, row] : {std::pair{0, rowA}, std::pair{1, rowB}}) {
        int typeA = -1, typeB = -1, partner = -1;
        GetHLine(*modes, row, slot, typeA, typeB, 0, partner, 1);
        EXPECT_EQ(1, typeA) << "slot " << slot;
        EXPECT_EQ(1, typeB) << "slot " << slot;
        EXPECT_EQ(slot == 0 ? 1 : 0, partner) << "slot " << slot;
    }
    int typeA = -1, typeB = -1, partner = -1;
    EXPECT_EQ(rowA + 5, GetHLine(*modes, rowA + 5, 0, typeA, typeB, 0, partner, 1));
    EXPECT_EQ(0, typeA);
    host->session.relationLines = false;
    EXPECT_EQ(0, GetHLine(*modes, rowA, 0, typeA, typeB, 0, partner, 1));
}

} // namespace
