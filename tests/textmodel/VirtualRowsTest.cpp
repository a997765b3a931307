// Full layouts of 2-way comparisons from change lists written by hand.
#include "textmodel/VirtualRowsFixture.h"

using rows::Layout;
using rows::Record;
using Strings = std::vector<std::string>;

namespace {

struct LayoutCase
{
    const char* name;
    Strings first;
    Strings second;
    std::vector<change_info> records;
    Strings rows0;
    Strings rows1;
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

class TwoWay : public Layout, public ::testing::WithParamInterface<LayoutCase>
{
};

std::vector<LayoutCase> TwoWayCases()
{
    return {
        {"Identical",
         {"a", "b", "c"},
         {"a", "b", "c"},
         {},
         {"1.0", "2.0", "3.0"},
         {"1.0", "2.0", "3.0"}},
        {"OneChangedLine",
         {"a", "b", "c"},
         {"a", "x", "c"},
         {Record('c', 2, 2, 2, 2)},
         {"1.0", "2.1c", "3.0"},
         {"1.0", "2.1c", "3.0"}},
        {"AddedLine",
         {"a", "c"},
         {"a", "b", "c"},
         {Record('a', 1, 1, 2, 2)},
         {"1.0b", "-.2", "2.0"},
         {"1.0", "2.1a", "3.0"}},
        {"AddedBeforeTheFirstLine",
         {"c"},
         {"a", "b", "c"},
         {Record('a', 0, 0, 1, 2)},
         {"-.2", "-.2", "1.0"},
         {"1.1a", "2.1a", "3.0"}},
        {"DeletedLines",
         {"a", "b", "c", "d"},
         {"a", "d"},
         {Record('d', 2, 3, 1, 1)},
         {"1.0", "2.1d", "3.1d", "4.0"},
         {"1.0e", "-.3", "-.3", "2.0"}},
        {"ChangedBlockOfUnequalSides",
         {"a", "p", "q", "z"},
         {"a", "r", "z"},
         {Record('c', 2, 3, 2, 2)},
         {"1.0", "2.1c", "3.1c", "4.0"},
         {"1.0", "2.1c", "-.3", "3.0"}},
        {"UnpairedLineOfTheFirstSide",
         {"a", "p", "q", "z"},
         {"a", "r", "z"},
         {Record('c', 2, 3, 2, 2, {2})},
         {"1.0", "2.1c", "3.1c", "4.0"},
         {"1.0", "-.3", "2.1c", "3.0"}},
        {"UnpairedLineOfTheSecondSide",
         {"a", "p", "z"},
         {"a", "r", "s", "z"},
         {Record('c', 2, 2, 2, 3, {}, {2})},
         {"1.0", "-.2", "2.1c", "3.0"},
         {"1.0", "2.1c", "3.1c", "4.0"}},
        {"IgnoredBlankLineOfTheFirstSide",
         {"x", "", "y"},
         {"x", "y"},
         {Record('f', 2, 2, 1, 1)},
         {"1.0", "2.0", "3.0"},
         {"1.0", "-.6", "2.0"}},
        {"IgnoredBlankLineOfTheSecondSide",
         {"x", "y"},
         {"x", "", "y"},
         {Record('g', 1, 1, 2, 2)},
         {"1.0", "-.5", "2.0"},
         {"1.0", "2.0", "3.0"}},
        {"IgnoredBlankLineBeforeTheFirstLine",
         {"x"},
         {"", "x"},
         {Record('g', 0, 0, 1, 1)},
         {"-.5", "1.0"},
         {"1.0", "2.0"}},
        // An empty file has no table, but its padding rows are in the maps.
        {"SecondFileEmpty",
         {"a", "b"},
         {},
         {Record('d', 1, 2, 0, 0)},
         {"1.1d", "2.1d"},
         {"-.3", "-.3"}},
        {"SeveralBlocks",
         {"a", "b", "c", "d", "e"},
         {"a", "B", "c", "e", "f"},
         {Record('c', 2, 2, 2, 2), Record('d', 4, 4, 3, 3), Record('a', 5, 5, 5, 5)},
         {"1.0", "2.1c", "3.0", "4.1d", "5.0b", "-.2"},
         {"1.0", "2.1c", "3.0e", "-.3", "4.0", "5.1a"}},
    };
}

TEST_P(TwoWay, RowsKindsAndLetters)
{
    const LayoutCase& c = GetParam();
    rows::Fill(*store, 0, c.first);
    rows::Fill(*store, 1, c.second);
    for (const change_info& r : c.records)
        Add(*list1, r);
    EXPECT_EQ(LayOut(), c.records.empty() ? 0 : 1);
    EXPECT_EQ(Rows(0), c.rows0);
    EXPECT_EQ(Rows(1), c.rows1);
    EXPECT_EQ(store->GetInited(), 1);
    for (int slot = 0; slot < 2; ++slot)
        ExpectMapsRoundTrip(slot);
}

INSTANTIATE_TEST_SUITE_P(VirtualRows, TwoWay, ::testing::ValuesIn(TwoWayCases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

TEST_F(Layout, CountsAndMapsOfOneChangedLine)
{
    rows::Fill(*store, 0, {"a", "b", "c"});
    rows::Fill(*store, 1, {"a", "x", "c"});
    Add(*list1, Record('c', 2, 2, 2, 2));
    ASSERT_EQ(LayOut(), 1);
    for (int slot = 0; slot < 2; ++slot) {
        EXPECT_EQ(store->GetAllCount(slot), 3);
        EXPECT_EQ(store->GetDiffCount(slot), 1);
        EXPECT_EQ(store->GetMatchCount(slot), 2);
        EXPECT_EQ(store->GetVirtLineNumByDiffAndFakeNum(slot, 1), 2);
        EXPECT_EQ(store->GetDiffAndFakeNumByVirtLineNum(slot, 2), 2);
        EXPECT_EQ(store->GetVirtLineNumByMatchNum(slot, 2), 3);
        // Beyond the last entry the lookups stay on it; negative ones answer nothing.
        EXPECT_EQ(store->GetVirtLineNumByDiffAndFakeNum(slot, 9), 2);
        EXPECT_EQ(store->GetVirtLineNumByMatchNum(slot, -1), 0);
        EXPECT_EQ(store->GetRealLineNum(slot, 2), 2);
        EXPECT_EQ(store->GetRealLineNum(slot, 4), 0);
    }
    EXPECT_EQ(store->GetRealLineNum(4, 1), 0);
}

TEST_F(Layout, IdenticalFilesHaveNoDifferenceRows)
{
    rows::Fill(*store, 0, {"a", "b"});
    rows::Fill(*store, 1, {"a", "b"});
    EXPECT_EQ(LayOut(), 0);
    for (int slot = 0; slot < 2; ++slot) {
        EXPECT_EQ(store->GetDiffCount(slot) + store->GetDiffFakedCount(slot), 0);
        EXPECT_EQ(store->GetVirtLineNumByDiffAndFakeNum(slot, 1), 0);
        EXPECT_EQ(store->GetMatchCount(slot), 2);
        EXPECT_EQ(store->GetVirtLineNumByMatchNum(slot, 2), 2);
    }
}

TEST_F(Layout, LineDataOfLinesAndPaddingRows)
{
    rows::Fill(*store, 0, {"a", "c"});
    rows::Fill(*store, 1, {"a", "b", "c"});
    Add(*list1, Record('a', 1, 1, 2, 2));
    ASSERT_EQ(LayOut(), 1);
    LineTableItem copy;
    unsigned line = 9;
    EXPECT_EQ(store->GetLineData(0, 2, 0, copy, &line), 2u);
    EXPECT_EQ(copy.type, 2);
    EXPECT_EQ(copy.text, nullptr);
    EXPECT_EQ(line, 0u);
    store->GetLineData(0, 3, 0, copy, &line);
    EXPECT_EQ(std::string(copy.text), "c\n");
    EXPECT_EQ(line, 2u);
    EXPECT_EQ(store->GetVirtualLineNum(0, 2), 3);

    unsigned char kind = 9;
    int last = 0;
    EXPECT_EQ(store->GetLineDataOnly(0, 2, 0, 0, &kind, &line, &last), nullptr);
    EXPECT_EQ(kind, 2);
    LineTableItem* item = store->GetLineDataOnly(1, 2, 0, 0, &kind, &line, &last);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(std::string(item->text), "b\n");
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(last, 0);
    EXPECT_EQ(store->GetResultNumber(1, 2, 0), 1u);
    EXPECT_EQ(store->GetResultNumber(1, 2, 1), 1u);
    EXPECT_EQ(store->GetResultNumber(0, 2, 0), 0u); // a padding row
    EXPECT_NE(store->GetLineDataOnly(1, 3, 1, 0, &kind, nullptr, &last), nullptr);
    EXPECT_EQ(last, 1);
    EXPECT_EQ(store->GetLineDataOnly(1, 0, 1, 0, &kind, nullptr, &last), store->GetLineTable(1));
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(store->GetLineDataOnly(1, 4, 1, 0, &kind, nullptr, &last), nullptr);
}

TEST_F(Layout, WithoutSessionNothingIsLaidOut)
{
    rows::Fill(*store, 0, {"a"});
    rows::Fill(*store, 1, {"a"});
    host.hasSession = false;
    EXPECT_EQ(LayOut(), -100);
    EXPECT_EQ(store->UpdateMaps(0), 0);
    EXPECT_EQ(store->GetAllCount(0), 0);
    EXPECT_EQ(store->GetInited(), 0);
}

TEST_F(Layout, OnlyTheLoadedPaneIsLaidOut)
{
    rows::Fill(*store, 0, {"a", "b"});
    host.rows.files[1] = false;
    EXPECT_EQ(LayOut(), 0);
    EXPECT_EQ(Rows(0), (Strings{"1.0", "2.0"}));
    EXPECT_EQ(store->GetAllCount(1), 0);
}

TEST_F(Layout, RelationLinesKeepOnlyPaddingOppositeUnpairedLines)
{
    host.rows.relationLines = true;
    rows::Fill(*store, 0, {"a", "p", "q", "z", "d"});
    rows::Fill(*store, 1, {"a", "r", "z"});
    Add(*list1, Record('c', 2, 3, 2, 2, {2}));
    Add(*list1, Record('d', 5, 5, 3, 3));
    ASSERT_EQ(LayOut(), 1);
    EXPECT_EQ(Rows(0), (Strings{"1.0", "2.1c", "3.1c", "4.0", "5.1d"}));
    EXPECT_EQ(Rows(1), (Strings{"1.0", "-.3", "2.1c", "3.0e"}));
    // Only rows that exist are counted.
    EXPECT_EQ(store->GetDiffFakedCount(1), 1);
    ExpectMapsRoundTrip(1);
}

TEST_F(Layout, ManualAlignmentPadsUpToTheAlignedLines)
{
    // Line 2 of the first pane aligned with line 4 of the second.
    host.rows.alignment[0] = 2;
    host.rows.alignment[1] = 4;
    rows::Fill(*store, 0, {"a", "x", "y"});
    rows::Fill(*store, 1, {"a", "b", "c", "x", "y"});
    ASSERT_EQ(LayOut(), 0);
    EXPECT_EQ(Rows(0), (Strings{"-.5", "-.5", "1.0", "2.0", "3.0"}));
    EXPECT_EQ(Rows(1), (Strings{"1.0", "2.0", "3.0", "4.0", "5.0"}));
}

TEST_F(Layout, ManualAlignmentOfTheFirstLine)
{
    host.rows.alignment[0] = 3;
    host.rows.alignment[1] = 1;
    rows::Fill(*store, 0, {"a", "b", "x"});
    rows::Fill(*store, 1, {"x"});
    ASSERT_EQ(LayOut(), 0);
    EXPECT_EQ(Rows(0), (Strings{"1.0", "2.0", "3.0"}));
    EXPECT_EQ(Rows(1), (Strings{"-.6", "-.6", "1.0"}));
}

TEST_F(Layout, LongestLineAndItsWidth)
{
    host.rows.tabWidth = 4;
    rows::Fill(*store, 0, {"ab", "\t\xC3\xA9t\xC3\xA9", "xyz"});
    rows::Fill(*store, 1, {"a"});
    LayOut();
    EXPECT_EQ(store->m_nMaxLineLength[0], 7u);
    // A tab, three characters and the LF; the tab takes three more cells.
    EXPECT_EQ(store->m_nMaxLineWidth[0], 5u + 3u);
    EXPECT_EQ(store->m_nMaxLineLength[1], 2u);
    host.rows.textController = false;
    LayOut();
    EXPECT_EQ(store->m_nMaxLineWidth[0], 0u);
}

TEST_F(Layout, MarkedLineHandsItsRowToTheWindow)
{
    rows::Fill(*store, 0, {"a", "c"});
    rows::Fill(*store, 1, {"a", "b", "c"});
    Add(*list1, Record('a', 1, 1, 2, 2));
    store->GetLineItem(0, 2)->mark = 0x01;
    ASSERT_EQ(LayOut(), 1);
    EXPECT_EQ(host.rows.currentRows, (std::vector<int>{2}));
    EXPECT_EQ(store->GetLineItem(0, 2)->mark & zdxLineMarks::kCaret, 0);
}

TEST_F(Layout, ClosingOrResettingASlotDropsItsRows)
{
    rows::Fill(*store, 0, {"a"});
    rows::Fill(*store, 1, {"a"});
    LayOut();
    ASSERT_EQ(store->GetVirtualLineNum(1, 1), 1);
    store->ResetMaps(1, false);
    EXPECT_EQ(store->GetAllCount(1), 0);
    EXPECT_FALSE(store->GetVirtRow(1, 1).has_value());
    // No row shows the line any more.
    EXPECT_EQ(store->GetVirtualLineNum(1, 1), 0);
    EXPECT_EQ(store->GetResultNumber(1, 1, 1), 0u);
    EXPECT_NE(store->GetLineTable(1), nullptr);
    store->ResetMaps(-1, true);
    EXPECT_EQ(store->GetAllCount(0), 0);
    EXPECT_EQ(store->GetLineTable(0), nullptr);
}

namespace {

// An edit changes the line index before the rows are laid out again: until then each
// row gives the line it was laid out with, and a deleted line's row none.
TEST_F(Layout, RowsKeepTheirLinesWhileAnEditChangesTheIndex)
{
    rows::Fill(*store, 0, {"a", "b", "c"});
    rows::Fill(*store, 1, {"a", "b", "c"});
    ASSERT_EQ(LayOut(), 0);
    LineTableItem* const b = store->GetLineItem(0, 2);
    LineTableItem* mirror = nullptr;
    LineTableItem* added =
        store->InsertItemToLineTable(0, b, store->GetLineItem(0, 1), mirror, false);
    ASSERT_NE(added, nullptr);
    store->RebuildLineIndex(0);
    ASSERT_EQ(store->GetLineItem(0, 2), added);
    EXPECT_EQ(store->GetVirtRowItem(0, 2), b);
    EXPECT_EQ(store->GetLineDataOnly(0, 2, 0, 0, nullptr, nullptr, nullptr), b);
    // A line keeps the row it was laid out on; the added one has none yet.
    EXPECT_EQ(store->GetVirtualLineNum(0, 1), 1);
    EXPECT_EQ(store->GetVirtualLineNum(0, 2), 0);
    EXPECT_EQ(store->GetVirtualLineNum(0, 3), 2);
    EXPECT_EQ(store->GetVirtualLineNum(0, 4), 3);
    ASSERT_NE(store->DeleteItemFromTable(0, 3, nullptr, false), nullptr);
    EXPECT_EQ(store->GetVirtRowItem(0, 3), nullptr);
    EXPECT_EQ(store->GetVirtRowItem(0, 1), store->GetLineItem(0, 1));
    store->RebuildLineIndex(0);
    EXPECT_EQ(store->GetVirtualLineNum(0, 3), 2);
    // The added line goes again: deleting a line the rows never showed leaves them be.
    ASSERT_NE(store->DeleteItemFromTable(0, 1, nullptr, false), nullptr);
    EXPECT_EQ(store->GetVirtRowItem(0, 2), b);
    store->RebuildLineIndex(0);
    EXPECT_EQ(store->GetVirtualLineNum(0, 2), 2);
    ASSERT_EQ(store->UpdateMaps(0), 1);
    ASSERT_GE(store->GetAllCount(0), 3);
    for (std::int32_t r = 1; r <= store->GetAllCount(0); ++r) {
        const std::optional<stVirtRow> row = store->GetVirtRow(0, r);
        EXPECT_EQ(store->GetVirtRowItem(0, r),
                  row->line > 0 ? store->GetLineItem(0, unsigned(row->line)) : nullptr)
            << "row " << r;
    }
}

} // namespace
