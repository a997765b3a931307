// Layouts of tables large enough that the walk hands its rows to the slots in
// several batches: long stretches of equal lines and long differing blocks.
#include "textmodel/VirtualRowsFixture.h"

using rows::Layout;
using rows::Record;

namespace {

// Lays out two tables of about 76000 lines and checks each row against a formula instead of a
// written list. Both have 3000 equal lines, a changed block of 70000 lines against 70001, and 3000
// equal lines again, so each slot gets 76001 rows. SetUp fills the tables and adds the one change
// record; the tests then run the full layout, and one of them the quick relayout after it.
constexpr int kBlock = 70000;
constexpr int kEqual = 3000;

std::vector<std::string> Lines(const char* tag, int from, int count)
{
    std::vector<std::string> lines;
    for (int n = from; n < from + count; ++n)
        lines.push_back(tag + std::to_string(n));
    return lines;
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class LargeLayout : public Layout
{
protected:
    // Equal lines, a changed block of kBlock lines against kBlock + 1, equal lines.
    void SetUp() override
    {
        const auto head = Lines("same ", 0, kEqual);
        const auto tail = Lines("tail ", 0, kEqual);
        rows::Fill(*store, 0, Join(Join(head, Lines("old ", 0, kBlock)), tail));
        rows::Fill(*store, 1, Join(Join(head, Lines("new ", 0, kBlock + 1)), tail));
        Add(*list1, Record('c', kEqual + 1, kEqual + kBlock, kEqual + 1, kEqual + kBlock + 1));
    }
};

TEST_F(LargeLayout, RowsCountsAndMapsMatchTheBlock)
{
    // Marked before the layout, which hands the rows of marked lines to the host.
    store->GetLineItem(0, kEqual + kBlock + 2)->mark = 0x01;
    store->GetLineItem(1, 5)->mark = 0x01;
    ASSERT_EQ(LayOut(), 1);
    const std::vector<std::string> first = Rows(0), second = Rows(1);
    ASSERT_EQ(first.size(), std::size_t(2 * kEqual + kBlock + 1));
    ASSERT_EQ(second.size(), first.size());
    for (int r = 1; r <= int(first.size()); ++r) {
        SCOPED_TRACE(r);
        const int k = r - 1;
        if (r <= kEqual) {
            ASSERT_EQ(first[k], std::to_string(r) + ".0");
            ASSERT_EQ(second[k], std::to_string(r) + ".0");
        } else if (r <= kEqual + kBlock) {
            ASSERT_EQ(first[k], std::to_string(r) + ".1c");
            ASSERT_EQ(second[k], std::to_string(r) + ".1c");
        } else if (r == kEqual + kBlock + 1) {
            // The one padding row, 73001, closes the block in the first slot.
            ASSERT_EQ(first[k], "-.2");
            ASSERT_EQ(second[k], std::to_string(r) + ".1c");
        } else {
            // After the padding the first slot's line numbers run one behind its rows, while the
            // second slot's still equal them.
            ASSERT_EQ(first[k], std::to_string(r - 1) + ".0");
            ASSERT_EQ(second[k], std::to_string(r) + ".0");
        }
    }
    EXPECT_EQ(store->GetDiffCount(0), kBlock);
    EXPECT_EQ(store->GetDiffFakedCount(0), 1);
    EXPECT_EQ(store->GetMatchCount(0), 2 * kEqual);
    EXPECT_EQ(store->GetDiffCount(1), kBlock + 1);
    EXPECT_EQ(store->GetMatchCount(1), 2 * kEqual);
    ExpectMapsRoundTrip(0);
    ExpectMapsRoundTrip(1);
    // Each line knows its row; the marked lines hand theirs over slot by slot.
    EXPECT_EQ(store->GetVirtualLineNum(0, kEqual + kBlock + 1), kEqual + kBlock + 2);
    EXPECT_EQ(store->GetVirtualLineNum(1, kEqual + kBlock + 1), kEqual + kBlock + 1);
    EXPECT_EQ(host.rows.currentRows, (std::vector<int>{kEqual + kBlock + 2, 4}));
}

TEST_F(LargeLayout, QuickRelayoutKeepsTheRows)
{
    ASSERT_EQ(LayOut(), 1);
    const Snapshot full = Take(2);
    // The tables were not edited, so the quick relayout has to give the same rows and counts.
    ASSERT_EQ(store->UpdateMaps(0), 1);
    EXPECT_TRUE(Take(2) == full);
}

} // namespace
