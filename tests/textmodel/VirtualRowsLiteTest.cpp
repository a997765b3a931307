// The quick relayout after editing and merging, checked against a fresh full
// layout of the change list a new comparison would give.
#include "textmodel/VirtualRowsScript.h"

using rows::Record;
using Strings = std::vector<std::string>;

namespace {

// Edits tables that have already been laid out, runs the quick relayout with UpdateMaps and
// compares the rows with those of a full layout. Before and Replace change the linked lines the
// way an edit or a merge does. FreshLayout then lays the same tables out again from a new change
// list. It overwrites the rows in the store, so the quick result has to be taken with Take or Rows
// before it is called.
class Relayout : public rows::ScriptLayout
{
protected:
    LineTableItem* Before(int slot, std::int64_t line) const
    {
        return store->GetLineDataOnly(slot, line, 1, 0, nullptr, nullptr, nullptr);
    }

    // A merge into slot: its lines first..first+count-1 are replaced by copies of
    // texts, as the merge commands do it (fresh items linked in after the line before).
    void Replace(int slot, std::int64_t first, std::int64_t count, const Strings& texts)
    {
        LineTableItem* before = Before(slot, first - 1);
        ASSERT_NE(before, nullptr);
        // The same item stays in front throughout, because each deletion unlinks the one that
        // follows it, while the number counts on from 0-based first - 1. With first 2 and count 2
        // the calls pass 1 and 2.
        for (std::int64_t k = 0; k < count; ++k)
            ASSERT_EQ(store->DeleteItemFromTable(slot, unsigned(first - 1 + k), before, false),
                      before);
        LineTableItem* after = before;
        for (const std::string& text : texts) {
            LineTableItem* source = rows::NewLine(text);
            LineTableItem* mirror = nullptr;
            // Each copy goes in after the one just inserted, which keeps the texts in order.
            after = store->InsertItemToLineTable(slot, source, after, mirror, false);
            // The source is freed straight after the insertion, so what stays in the table is the
            // returned item and not this one.
            FreeLineTableItems(source, 0);
            ASSERT_NE(after, nullptr);
        }
        // Lines were removed and added, so the count has to be renewed before the relayout.
        store->UpdateRealLineCount(slot);
    }

    // The rows a new comparison gives for the tables as they are now.
    Snapshot FreshLayout(const std::vector<change_info>& records)
    {
        // Records of the earlier comparison must go first, or they would be laid out together with
        // the new ones.
        list1->Clear(1);
        for (const change_info& r : records)
            Add(*list1, r);
        LayOut();
        return Take(2);
    }
};

TEST_F(Relayout, InsertedLineStandsOppositePaddingAndTakesTheCaret)
{
    rows::Fill(*store, 0, {"x", "y"});
    rows::Fill(*store, 1, {"x", "y"});
    ASSERT_EQ(LayOut(), 0);
    LineTableItem* typed = rows::NewLine("new");
    typed->flags |= zdxLineFlags::kInserted; // as the line editor makes it
    LineTableItem* mirror = nullptr;
    ASSERT_NE(store->InsertItemToLineTable(0, typed, Before(0, 1), mirror, true), nullptr);
    FreeLineTableItems(typed, 0);
    ASSERT_EQ(store->UpdateMaps(0), 1);
    // The typed line is laid out like a deleted block: it is only in the first slot, so it gets
    // the letter d and faces padding. In the second slot the line before the padding carries an e.
    EXPECT_EQ(Rows(0), (Strings{"1.0", "2.1d", "3.0"}));
    EXPECT_EQ(Rows(1), (Strings{"1.0e", "-.3", "2.0"}));
    // Rows go to the host counted from 0, so 1 is the row of the typed line, row 2.
    EXPECT_EQ(host.rows.currentRows, (std::vector<int>{1}));
    EXPECT_TRUE(store->GetLineItem(1, 2)->flags & zdxLineFlags::kPartner);
    ExpectMapsRoundTrip(0);
    ExpectMapsRoundTrip(1);

    const Snapshot quick = Take(2);
    EXPECT_TRUE(FreshLayout({Record('d', 2, 2, 1, 1)}) == quick);
}

// The lines a merge leaves keep the change record of their rows through the quick
// relayout; a merged-in copy has none.
TEST_F(Relayout, LinesKeepTheChangeRecordOfTheirRows)
{
    rows::Fill(*store, 0, {"a", "b", "c", "d", "e"});
    rows::Fill(*store, 1, {"a", "B", "c", "D", "e"});
    Add(*list1, Record('c', 2, 2, 2, 2));
    Add(*list1, Record('c', 4, 4, 4, 4));
    ASSERT_EQ(LayOut(), 1);
    std::vector<std::uint32_t> before[2];
    for (int slot = 0; slot < 2; ++slot) {
        for (unsigned line = 1; line <= 5; ++line)
            before[slot].push_back(store->GetResultNumber(slot, line, 1));
    }
    // The two blocks need different numbers, or the comparisons after the merge could not tell
    // whether a line kept its own record.
    ASSERT_NE(before[0][1], before[0][3]);
    ASSERT_EQ(before[0][3], before[1][3]);
    ExpectLinesFindTheirRows(0);

    Replace(0, 2, 1, {"B"});
    ASSERT_EQ(store->UpdateMaps(0), 1);
    for (unsigned line = 1; line <= 5; ++line) {
        EXPECT_EQ(store->GetResultNumber(1, line, 1), before[1][line - 1]) << "line " << line;
        if (line != 2) {
            EXPECT_EQ(store->GetResultNumber(0, line, 1), before[0][line - 1]) << "line " << line;
        }
    }
    // The merged-in line is a new item and belongs to no record, which 0 stands for.
    EXPECT_EQ(store->GetResultNumber(0, 2, 1), 0u);
    ExpectMapsRoundTrip(0);
    ExpectMapsRoundTrip(1);
}

TEST_F(Relayout, DeletedLineLeavesPaddingOppositeItsPartner)
{
    rows::Fill(*store, 0, {"x", "p", "y"});
    rows::Fill(*store, 1, {"x", "q", "y"});
    Add(*list1, Record('c', 2, 2, 2, 2));
    LayOut();
    ASSERT_EQ(store->DeleteItemFromTable(1, 1, Before(1, 1), false), Before(1, 1));
    ASSERT_EQ(store->UpdateMaps(0), 1);
    EXPECT_EQ(Rows(0), (Strings{"1.0", "2.1c", "3.0"}));
    EXPECT_EQ(Rows(1), (Strings{"1.0", "-.3", "2.0"}));
}

TEST_F(Relayout, EditedLineCountsAsDiffering)
{
    rows::Fill(*store, 0, {"x", "y"});
    rows::Fill(*store, 1, {"x", "y"});
    LayOut();
    // Just one side is flagged and no change record exists, yet both lines of the row must come
    // out as differing.
    store->GetLineItem(1, 2)->flags |= zdxLineFlags::kQuickDiffer;
    store->UpdateMaps(0);
    EXPECT_EQ(Rows(0), (Strings{"1.0", "2.1c"}));
    EXPECT_EQ(Rows(1), (Strings{"1.0", "2.1c"}));
    // Laying the line out clears the mark.
    EXPECT_FALSE(store->GetLineItem(1, 2)->flags & zdxLineFlags::kQuickDiffer);
}

// One merge: two tables, the single record between them, and the lines to replace. With count 0
// nothing is deleted and the copies go in before line from; with no copies the block is just
// removed.
struct MergeCase
{
    const char* name;
    Strings first, second;
    change_info record;
    int into;          // slot merged into
    std::int64_t from; // first line of the destination block (or the line after its place)
    std::int64_t count;
    Strings copies;
};

// GoogleTest finds this overload by argument type and prints the name in place of the raw bytes of
// the struct.
void PrintTo(const MergeCase& c, std::ostream* os)
{
    *os << c.name;
}

class Merge : public Relayout, public ::testing::WithParamInterface<MergeCase>
{
};

// The record is the only difference between the tables, so they are equal once it is merged. That
// is why the fresh layout gets an empty change list.
TEST_P(Merge, QuickRelayoutEqualsAFreshLayout)
{
    const MergeCase& c = GetParam();
    rows::Fill(*store, 0, c.first);
    rows::Fill(*store, 1, c.second);
    Add(*list1, c.record);
    ASSERT_EQ(LayOut(), 1);
    Replace(c.into, c.from, c.count, c.copies);
    ASSERT_EQ(store->UpdateMaps(0), 1);
    ExpectMapsRoundTrip(0);
    ExpectMapsRoundTrip(1);
    const Snapshot quick = Take(2);
    // Kept for the failure message, since FreshLayout replaces the rows before the message is
    // built.
    const Strings quick0 = Rows(0), quick1 = Rows(1);
    EXPECT_TRUE(FreshLayout({}) == quick)
        << ::testing::PrintToString(quick0) << " / " << ::testing::PrintToString(quick1);
}

INSTANTIATE_TEST_SUITE_P(VirtualRows, Merge,
                         ::testing::Values(MergeCase{"ChangedBlockIntoTheSecond",
                                                     {"x", "p", "q", "z"},
                                                     {"x", "r", "z"},
                                                     Record('c', 2, 3, 2, 2),
                                                     1,
                                                     2,
                                                     1,
                                                     {"p", "q"}},
                                           MergeCase{"ChangedBlockIntoTheFirst",
                                                     {"x", "p", "q", "z"},
                                                     {"x", "r", "z"},
                                                     Record('c', 2, 3, 2, 2),
                                                     0,
                                                     2,
                                                     2,
                                                     {"r"}},
                                           MergeCase{"AddedBlockIntoTheFirst",
                                                     {"x", "z"},
                                                     {"x", "a", "b", "z"},
                                                     Record('a', 1, 1, 2, 3),
                                                     0,
                                                     2,
                                                     0,
                                                     {"a", "b"}},
                                           MergeCase{"AddedBlockRemovedFromTheSecond",
                                                     {"x", "z"},
                                                     {"x", "a", "b", "z"},
                                                     Record('a', 1, 1, 2, 3),
                                                     1,
                                                     2,
                                                     2,
                                                     {}},
                                           MergeCase{"DeletedBlockIntoTheSecondAtTheStart",
                                                     {"d", "x"},
                                                     {"x"},
                                                     Record('d', 1, 1, 0, 0),
                                                     1,
                                                     1,
                                                     0,
                                                     {"d"}},
                                           MergeCase{"UnpairedLinesIntoTheSecond",
                                                     {"x", "p", "q", "z"},
                                                     {"x", "r", "s", "z"},
                                                     Record('c', 2, 3, 2, 3, {2}, {3}),
                                                     1,
                                                     2,
                                                     2,
                                                     {"p", "q"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Random comparisons, one block merged in a random direction: the quick relayout
// gives the rows of the change list without that block.
TEST_F(Relayout, MergingAnyBlockEqualsAFreshLayout)
{
    // A fixed seed makes every run choose the same blocks and directions.
    std::mt19937 pick(5);
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        SCOPED_TRACE(seed);
        rows::Script script = rows::ScriptWriter(seed, true).Write();
        std::vector<std::size_t> blocks;
        for (std::size_t k = 0; k < script.records.size(); ++k) {
            // Holds indexes into the script's records. Ignored ones are not merged, but they stay
            // in the list and are shifted like the rest.
            if (!script.records[k].IsIgnored())
                blocks.push_back(k);
        }
        if (blocks.empty())
            continue;
        LoadTwoWay(script);
        LayOut();

        const std::size_t merged = blocks[pick() % blocks.size()];
        const change_info& m = script.records[merged];
        const int into = int(pick() % 2);
        // An 'a' record has no lines in the first file and a 'd' record none in the second. The
        // numbers on that side then name the line before the gap.
        const bool hasFirst = m.m_kind != 'a', hasSecond = m.m_kind != 'd';
        const std::int64_t from = into == 0 ? (hasFirst ? m.m_first0 : m.m_first0 + 1)
                                            : (hasSecond ? m.m_first1 : m.m_first1 + 1);
        const std::int64_t count = into == 0 ? (hasFirst ? m.m_last0 - m.m_first0 + 1 : 0)
                                             : (hasSecond ? m.m_last1 - m.m_first1 + 1 : 0);
        const Strings& source = into == 0 ? script.second : script.first;
        Strings copies;
        // When the other side has no lines there is nothing to copy, and the merge is a plain
        // removal.
        if (into == 0 ? hasSecond : hasFirst) {
            const std::int64_t f = into == 0 ? m.m_first1 : m.m_first0;
            const std::int64_t l = into == 0 ? m.m_last1 : m.m_last0;
            // Turns the 1-based inclusive lines f to l into a half-open range: 2 to 3 takes the
            // elements at indexes 1 and 2.
            copies.assign(source.begin() + (f - 1), source.begin() + l);
        }
        Replace(into, from, count, copies);
        ASSERT_EQ(store->UpdateMaps(0), 1);
        ExpectLinesFindTheirRows(0);
        ExpectLinesFindTheirRows(1);
        // Taken now, as FreshLayout writes its rows into the same store.
        const Snapshot quick = Take(2);
        const Strings quick0 = Rows(0), quick1 = Rows(1);

        // How far the lines after the block move in the edited slot: two copies over no lines give
        // 2, one copy over two lines gives -1.
        const std::int64_t shift = std::int64_t(copies.size()) - count;
        std::vector<change_info> after;
        for (std::size_t k = 0; k < script.records.size(); ++k) {
            if (k == merged)
                continue;
            change_info r = script.records[k];
            // Records are in line order, so just those after the merged one move, and only on the
            // side that was edited.
            if (k > merged) {
                (into == 0 ? r.m_first0 : r.m_first1) += shift;
                (into == 0 ? r.m_last0 : r.m_last1) += shift;
                // The unpaired lines are stored as line numbers too and must move with their
                // block, or they would name lines outside it.
                std::int32_t* lines = into == 0 ? r.m_lines0 : r.m_lines1;
                const std::int32_t n = into == 0 ? r.m_count0 : r.m_count1;
                for (std::int32_t k2 = 0; k2 < n; ++k2)
                    lines[k2] += std::int32_t(shift);
            }
            after.push_back(r);
        }
        // The rows read in the message are those of the fresh layout, as it has run by then; the
        // quick ones come from the saved strings.
        ASSERT_TRUE(FreshLayout(after) == quick)
            << ::testing::PrintToString(quick0) << " / " << ::testing::PrintToString(quick1)
            << " fresh " << ::testing::PrintToString(Rows(0)) << " / "
            << ::testing::PrintToString(Rows(1));
    }
}

} // namespace

TEST_F(Relayout, RelationLinesListEveryLineOfEachPane)
{
    // Has to be set before the layout. In this mode no padding is added, so the panes can have
    // different row counts.
    host.rows.relationLines = true;
    rows::Fill(*store, 0, {"x", "y"});
    rows::Fill(*store, 1, {"x", "z", "y"});
    Add(*list1, Record('a', 1, 1, 2, 2));
    LayOut();
    const Strings full0 = Rows(0), full1 = Rows(1);
    // The added line has nothing opposite it: the first pane keeps its two rows, and the letter b
    // marks the line after which the other pane has more.
    EXPECT_EQ(full0, (Strings{"1.0b", "2.0"}));
    EXPECT_EQ(full1, (Strings{"1.0", "2.1a", "3.0"}));
    // The quick relayout has to follow the same mode and bring back rows and letters without
    // padding.
    ASSERT_EQ(store->UpdateMaps(0), 1);
    EXPECT_EQ(Rows(0), full0);
    EXPECT_EQ(Rows(1), full1);
    ExpectMapsRoundTrip(0);
    ExpectMapsRoundTrip(1);
}
