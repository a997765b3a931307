/*
 * Puts a HighlightLineIndex and its table through the same moves and replacements as a plain
 * vector, and checks that look-ups by line agree after each. ExpectLookUps also refreshes nodes,
 * the table's order that Replace takes its expected neighbours and removed entries from, so it has
 * to run after every Fill or Replace and before the next Replace. The table's own lines are read
 * only once SettleAll has run.
 */
#include "textaccess/CHighlightTables.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace {

using LinePairs = std::vector<std::pair<int, int>>;

// The index over a table, driven as a merge drives it, beside a plain vector of the
// lines every entry must have.
class IndexAgainstVector : public ::testing::Test
{
protected:
    void Fill(int count)
    {
        for (int i = 0; i < count; ++i) {
            model.emplace_back(3 * i + 1, 2 * i + 1);
            stHLdata entry;
            entry.first = model.back().first;
            entry.second = model.back().second;
            table.AddTail(entry);
        }
        index.Build(table);
    }

    // Moves the side's line of every entry from the first whose line there is above
    // after, by a delta that keeps the lines in order.
    void Shift(int side, int after, int delta)
    {
        const HighlightLineIndex::Spot from = index.LowerBound(side, after + 1);
        std::size_t k = 0;
        while (k < model.size() && Side(model[k], side) <= after)
            ++k;
        ASSERT_EQ(index.NodeAt(from) != nullptr, k < model.size());
        index.Shift(table, from, side, delta);
        for (; k < model.size(); ++k)
            Side(model[k], side) += delta;
    }

    // Replaces the entries whose first line is in [low, high) by fresh ones between
    // their neighbours.
    void Replace(int low, int high, int fresh)
    {
        const HighlightLineIndex::Spot first = index.LowerBound(0, low);
        const HighlightLineIndex::Spot last = index.LowerBound(0, high);
        index.Settle(table, first, last);
        const __zdxNode start = index.NodeBefore(first);
        const __zdxNode stop = index.NodeAt(last);
        std::size_t i = 0;
        while (i < model.size() && model[i].first < low)
            ++i;
        std::size_t j = i;
        while (j < model.size() && model[j].first < high)
            ++j;
        // Null stands for no neighbour: start when the range begins at the first entry, stop when
        // it reaches the end.
        ASSERT_EQ(start, i > 0 ? nodes[i - 1] : nullptr);
        ASSERT_EQ(stop, j < model.size() ? nodes[j] : nullptr);
        // Without an entry below, counting starts from 0/0; without one above, the bound lies 100
        // lines further on both sides.
        const std::pair<int, int> below = i > 0 ? model[i - 1] : std::make_pair(0, 0);
        const std::pair<int, int> above =
            j < model.size() ? model[j] : std::make_pair(below.first + 100, below.second + 100);
        LinePairs made;
        std::vector<stHLAuxItem> items;
        for (int n = 1; n <= fresh; ++n) {
            stHLdata entry;
            entry.first = below.first + n;
            entry.second = below.second + n;
            // Fewer than fresh entries are made when the gap is small. Between 4/3 and 10/7 come
            // 5/4, 6/5 and 7/6; then 8/7 would reach the upper neighbour's second line.
            if (entry.first >= above.first || entry.second >= above.second)
                break;
            // Inserting each entry before the same stop node keeps them in ascending order; a null
            // stop means appending at the tail.
            const __zdxNode node = stop ? table.InsertBefore(stop, entry) : table.AddTail(entry);
            items.push_back({node, entry.first, entry.second});
            made.emplace_back(entry.first, entry.second);
        }
        const std::vector<__zdxNode> gone = index.Replace(table, first, last, items);
        ASSERT_EQ(gone, std::vector<__zdxNode>(nodes.begin() + std::ptrdiff_t(i),
                                               nodes.begin() + std::ptrdiff_t(j)));
        // The index hands back the nodes it let go, but taking them out of the table is the
        // caller's part. Left there, they would put nodes out of step with the model.
        for (__zdxNode node : gone)
            table.RemoveAt(node);
        model.erase(model.begin() + std::ptrdiff_t(i), model.begin() + std::ptrdiff_t(j));
        model.insert(model.begin() + std::ptrdiff_t(i), made.begin(), made.end());
    }

    // Every line of either side, and the lines between, found as the vector finds them.
    void ExpectLookUps()
    {
        ASSERT_EQ(index.Size(), model.size());
        nodes.clear();
        for (__zdxNode at = table.HeadPosition(); at; at = table.NextPosition(at))
            nodes.push_back(at);
        for (int side = 0; side < 2; ++side) {
            const int top = model.empty() ? 2 : Side(model.back(), side) + 2;
            std::size_t k = 0;
            for (int line = 0; line <= top; ++line) {
                while (k < model.size() && Side(model[k], side) < line)
                    ++k;
                stHLAuxItem item;
                const bool found = k < model.size() && Side(model[k], side) == line;
                ASSERT_EQ(index.Find(side, line, item), found) << side << " " << line;
                if (found) {
                    EXPECT_EQ(std::make_pair(item.first, item.second), model[k]);
                    EXPECT_EQ(item.node, nodes[k]);
                }
                EXPECT_EQ(index.NodeAt(index.LowerBound(side, line)),
                          k < model.size() ? nodes[k] : nullptr);
            }
        }
    }

    LinePairs TableLines()
    {
        index.SettleAll(table);
        LinePairs out;
        for (__zdxNode at = table.HeadPosition(); at; at = table.NextPosition(at))
            out.emplace_back(table.ElementAt(at).first, table.ElementAt(at).second);
        return out;
    }

    static int& Side(std::pair<int, int>& lines, int side)
    {
        return side ? lines.second : lines.first;
    }
    static int Side(const std::pair<int, int>& lines, int side)
    {
        return side ? lines.second : lines.first;
    }

    CHighlightTables::Table table{10};
    HighlightLineIndex index;
    LinePairs model;
    std::vector<__zdxNode> nodes;
};

TEST_F(IndexAgainstVector, RandomMovesAndReplacementsKeepEveryLine)
{
    Fill(3 * static_cast<int>(HighlightLineIndex::kChunk) + 17);
    ExpectLookUps();
    std::mt19937 random(47);
    // A failed ASSERT in a helper returns from that helper only, so the loop has to ask for it to
    // stop at the first broken step.
    for (int step = 0; step < 300 && !HasFatalFailure(); ++step) {
        const int top = model.empty() ? 10 : model.back().first + 10;
        const int at = std::uniform_int_distribution<int>(0, top)(random);
        if (step % 3 == 0 && !model.empty()) {
            // The entries after a random one move; down, never past that one.
            const int side = step % 2;
            const std::size_t k = static_cast<std::size_t>(at) % model.size();
            const int after = Side(model[k], side);
            // The free lines up to the next entry limit a downward move: between 4 and 7 there are
            // 2, and a delta of -2 brings 7 to 5, still above 4. After the last entry nothing is
            // left to move.
            const int room = k + 1 < model.size() ? Side(model[k + 1], side) - after - 1 : 0;
            Shift(side, after, std::uniform_int_distribution<int>(-room, 40)(random));
        } else {
            const int span = std::uniform_int_distribution<int>(0, 30)(random);
            const int fresh = std::uniform_int_distribution<int>(0, 12)(random);
            // A span of 0 replaces nothing and only inserts; fresh 0 only removes.
            Replace(at, at + span, fresh);
        }
        ExpectLookUps();
    }
    EXPECT_EQ(TableLines(), model);
}

TEST_F(IndexAgainstVector, EmptyIndexTakesItsFirstEntriesAndGivesThemBack)
{
    Fill(0);
    ExpectLookUps();
    // In an empty index both ends of the range lie past the last entry, so the five entries go in
    // through AddTail.
    Replace(0, 1, 5);
    ExpectLookUps();
    EXPECT_EQ(TableLines(), (LinePairs{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}));
    Shift(1, 2, 7);
    ExpectLookUps();
    EXPECT_EQ(TableLines(), (LinePairs{{1, 1}, {2, 2}, {3, 10}, {4, 11}, {5, 12}}));
    Replace(0, 100, 0);
    ExpectLookUps();
    EXPECT_TRUE(TableLines().empty());
}

} // namespace
