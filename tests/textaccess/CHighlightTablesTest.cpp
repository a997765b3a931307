/*
 * Checks how highlight entries, each a pair of line numbers with an optional chain of change
 * blocks, are stored, found, confirmed, shifted and dropped. The first tests drive static
 * functions of CHighlightTables on a bare table that the fixture owns, so they need no line store.
 * A position returned by one call goes into the next as the place to start, and the updated mark
 * decides which entries outlive RemoveNotUpdated. The last tests fill a table from a laid-out
 * comparison, then move or clear lines and read the result back from the table and through
 * lookups.
 */
#include "textaccess/CHighlightTestSupport.h"

#include "textmodel/VirtualRowsFixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Table = CHighlightTables::Table;

// Makes one block on the heap; once it hangs on an entry of the fixture's table, ~TableTest
// deletes it.
change_info* ChangeBlocks(char kind, std::int64_t f0, std::int64_t l0, std::int64_t f1,
                          std::int64_t l1)
{
    auto* block = new change_info();
    block->m_kind = kind;
    block->m_first0 = f0;
    block->m_last0 = l0;
    block->m_first1 = f1;
    block->m_last1 = l1;
    return block;
}

stHLdata HighlightEntry(int first, int second, change_info* blocks = nullptr)
{
    stHLdata entry;
    entry.first = first;
    entry.second = second;
    entry.count = 1;
    entry.blocks = blocks;
    return entry;
}

// Reads in table order, so comparing the result checks the order of the entries as well as their
// lines.
std::vector<std::pair<int, int>> EntryLines(const Table& table)
{
    std::vector<std::pair<int, int>> out;
    for (__zdxNode at = table.HeadPosition(); at; at = table.NextPosition(at))
        out.emplace_back(table.ElementAt(at).first, table.ElementAt(at).second);
    return out;
}

// Frees what the table holds, as the owner does.
class TableTest : public ::testing::Test
{
protected:
    ~TableTest() override
    {
        for (__zdxNode at = table.HeadPosition(); at; at = table.NextPosition(at)) {
            for (change_info* b = table.ElementAt(at).blocks; b;) {
                // Read before the delete, since the link is inside the block.
                change_info* next = b->m_next;
                delete b;
                b = next;
            }
        }
    }
    Table table{10};
};

TEST_F(TableTest, AddKeepsBothLinesInOrderAndReplacesTheSamePair)
{
    CHighlightTables::AddHLData(table, nullptr, HighlightEntry(5, 6));
    CHighlightTables::AddHLData(table, nullptr, HighlightEntry(1, 1));
    const __zdxNode last = CHighlightTables::AddHLData(table, nullptr, HighlightEntry(9, 8));
    // Belongs between 5/6 and 9/8: 7 lies between 5 and 9 on the first side and between 6 and 8 on
    // the second.
    CHighlightTables::AddHLData(table, nullptr, HighlightEntry(7, 7));
    EXPECT_EQ(EntryLines(table),
              (std::vector<std::pair<int, int>>{{1, 1}, {5, 6}, {7, 7}, {9, 8}}));

    change_info* replacement = ChangeBlocks('c', 2, 2, 2, 2);
    stHLdata entry = HighlightEntry(9, 8, replacement);
    entry.count = 42;
    // The pair 9/8 is there already, so its own position comes back and the table stays at 4
    // entries.
    EXPECT_EQ(CHighlightTables::AddHLData(table, last, entry), last);
    EXPECT_EQ(table.Count(), 4);
    EXPECT_EQ(table.ElementAt(last).blocks, replacement);
    EXPECT_EQ(table.ElementAt(last).count, 42);
    EXPECT_EQ(table.ElementAt(last).updated, 1);
}

TEST_F(TableTest, AddGivesInsertedAndDeletedBlocksAnEmptyOtherSide)
{
    change_info* d = ChangeBlocks('d', 4, 6, 0, 0);
    change_info* a = ChangeBlocks('a', 0, 0, 3, 5);
    change_info* edge = ChangeBlocks('a', 0, 0, 0, 0);
    d->m_next = a;
    a->m_prev = d;
    a->m_next = edge;
    edge->m_prev = a;
    const __zdxNode at = CHighlightTables::AddHLData(table, nullptr, HighlightEntry(1, 1, d));
    CHighlightResult cursor;
    cursor.ImportList(table.ElementAt(at).blocks, nullptr);
    EXPECT_EQ(DescribeCursor(cursor), "d 4..6/4..3, a 3..2/3..5, a 0..0/0..0");
}

TEST_F(TableTest, LookUpAndConfirmation)
{
    for (auto lines : std::vector<std::pair<int, int>>{{2, 3}, {4, 4}, {8, 10}, {9, 12}})
        CHighlightTables::AddHLData(table, nullptr, HighlightEntry(lines.first, lines.second));
    HighlightLineIndex index;
    index.Build(table);
    struct Case
    {
        int line;
        bool byFirst;
        int found;
        int other;
    };
    const Case cases[] = {{2, true, 1, 3},   {9, true, 1, 12},  {3, false, 1, 2},
                          {10, false, 1, 8}, {3, true, 0, 0},   {12, true, 0, 0},
                          {1, false, 0, 0},  {13, false, 0, 0}, {4, false, 1, 4}};
    for (const Case& c : cases) {
        stHLdata out;
        EXPECT_EQ(CHighlightTables::GetHLData(table, index, c.line, c.byFirst, out), c.found)
            << c.line;
        if (c.found) {
            EXPECT_EQ(c.byFirst ? out.second : out.first, c.other) << c.line;
        }
    }
    stHLdata out;
    EXPECT_EQ(CHighlightTables::GetHLData(table, {}, 2, true, out), 0) << "no index";

    for (__zdxNode at = table.HeadPosition(); at; at = table.NextPosition(at))
        table.ElementAt(at).updated = 0;
    // A null position starts the search at the head. Only 4/4 and later 9/12 get marked, so
    // RemoveNotUpdated drops 2/3 and 8/10.
    const __zdxNode second = CHighlightTables::UpdateHLDataState(table, nullptr, 4, 4);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(CHighlightTables::UpdateHLDataState(table, second, 2, 3), nullptr)
        << "the search runs forward only";
    EXPECT_EQ(CHighlightTables::UpdateHLDataState(table, second, 5, 5), nullptr);
    EXPECT_NE(CHighlightTables::UpdateHLDataState(table, second, 9, 12), nullptr);
    CHighlightTables::RemoveNotUpdated(table);
    EXPECT_EQ(EntryLines(table), (std::vector<std::pair<int, int>>{{4, 4}, {9, 12}}));
}

// A fill confirms the pairs of a new comparison in order of both lines, storing entries
// as it goes: each search goes on from where the last stopped, so the table is walked
// once, and still finds the entry it stopped at and the entries stored behind it.
TEST_F(TableTest, ConfirmationSearchesGoOnWhereTheLastStopped)
{
    for (auto lines : std::vector<std::pair<int, int>>{{4, 4}, {9, 12}})
        CHighlightTables::AddHLData(table, nullptr, HighlightEntry(lines.first, lines.second));
    for (__zdxNode at = table.HeadPosition(); at; at = table.NextPosition(at))
        table.ElementAt(at).updated = 0;
    const __zdxNode entry4 = table.HeadPosition();
    const __zdxNode entry9 = table.NextPosition(entry4);
    __zdxNode from = nullptr;
    const auto confirm = [&](int first, int second) {
        // Passes from twice: its value is where to start, its address receives where the search
        // stopped.
        return CHighlightTables::UpdateHLDataState(table, from, first, second, &from);
    };
    EXPECT_EQ(confirm(2, 3), nullptr);
    EXPECT_EQ(from, entry4) << "stopped at the first entry beyond";
    // The start is 4/4 itself, so the search has to test its starting entry before moving on.
    EXPECT_EQ(confirm(4, 4), entry4);
    EXPECT_EQ(confirm(5, 5), nullptr);
    EXPECT_EQ(from, entry9);
    // Staying on 9/12 instead of ending at null matters, because a null start would go back to the
    // head.
    EXPECT_EQ(confirm(10, 13), nullptr);
    EXPECT_EQ(from, entry9) << "the last entry, at the table's end";
    const __zdxNode stored = CHighlightTables::AddHLData(table, entry9, HighlightEntry(11, 14));
    EXPECT_EQ(confirm(11, 14), stored);
    EXPECT_EQ(from, stored);
    CHighlightTables::RemoveNotUpdated(table);
    EXPECT_EQ(EntryLines(table), (std::vector<std::pair<int, int>>{{4, 4}, {11, 14}}));
}

// Passing true reads the flag and then clears it, false only reads it, hence the answers 1, 1, 0.
TEST(CHighlightTablesTest, RefillFlag)
{
    CHighlightTables tables(nullptr);
    EXPECT_EQ(tables.GetForceToRefill(false), 0);
    tables.SetForceToRefill();
    EXPECT_EQ(tables.GetForceToRefill(false), 1);
    EXPECT_EQ(tables.GetForceToRefill(true), 1);
    EXPECT_EQ(tables.GetForceToRefill(false), 0);
    EXPECT_EQ(tables.InitHL(12, nullptr), 0) << "no store to fill from";
    EXPECT_EQ(tables.GetHLSize(7), 0);
    EXPECT_EQ(tables.GetResultForLines(1, nullptr, 1, nullptr, 0), 0);
}

// Edits move the lines of the edited side from the first entry at or after the line.
class HighlightLineShift : public HighlightFixture
{
protected:
    void SetUp() override
    {
        std::vector<std::string> a, b;
        for (int i = 1; i <= 12; ++i) {
            a.push_back("line" + std::to_string(i));
            b.push_back(i % 4 == 3 ? "LINE" + std::to_string(i) : a.back());
        }
        Lines(0, a);
        Lines(1, b);
        for (int line : {3, 7, 11})
            Add(*list1, rows::Record('c', line, line, line, line));
        ASSERT_EQ(LayOutAndFill(), 1);
        ASSERT_EQ(tables.GetHLSize(0), 3);
    }
    std::vector<std::pair<int, int>> Entries() const { return EntryLines(*tables.GetTable(0)); }
};

TEST_F(HighlightLineShift, InsertMovesTheEditedSideFromTheLineOn)
{
    tables.UpdateHLLines(1, 7, 3, true);
    EXPECT_EQ(Entries(), (std::vector<std::pair<int, int>>{{3, 3}, {7, 10}, {11, 14}}));
    EXPECT_EQ(BlocksOf(1, 10), "c 1..4/1..4") << "found where the line now is";
    EXPECT_EQ(BlocksOf(1, 7), "no entry");
    EXPECT_EQ(BlocksOf(0, 7), "c 1..4/1..4");
}

TEST_F(HighlightLineShift, DeleteKeepsLinesBelowTheCount)
{
    tables.UpdateHLLines(0, 2, 5, false);
    EXPECT_EQ(Entries(), (std::vector<std::pair<int, int>>{{3, 3}, {2, 7}, {6, 11}}));
    // Slot 2 is no side of the pair in table 0, and a count of 0 moves nothing, so both calls
    // leave the entries as they were.
    tables.UpdateHLLines(2, 1, 5, false);
    tables.UpdateHLLines(0, 1, 0, true);
    EXPECT_EQ(Entries(), (std::vector<std::pair<int, int>>{{3, 3}, {2, 7}, {6, 11}}));
}

TEST_F(HighlightLineShift, ClearingASlotEmptiesItsPair)
{
    // Both slots share the pair's table, so clearing slot 1 also takes away what slot 0 finds.
    tables.ClearHLList(1);
    EXPECT_EQ(tables.GetHLSize(0), 0);
    EXPECT_EQ(BlocksOf(0, 3), "no entry");
}

} // namespace
