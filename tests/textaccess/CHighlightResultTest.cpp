/*
 * Checks CHighlightResult, a cursor over a linked chain of change_info blocks that it does not
 * own, and the copying of such blocks. A test builds a Chain, passes its two ends to ImportList
 * and steps through it. A step copies the block the cursor stands on into the caller's record,
 * then moves and returns the block it reached. With no block under the cursor the record is
 * cleared, and its kind of 0 is what ends a loop.
 */
#include "textaccess/CHighlightResult.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A borrowed chain of blocks numbered 1..n, kinds from the text, owned by the test.
class Chain
{
public:
    explicit Chain(const char* kinds)
    {
        for (int i = 0; kinds[i]; ++i) {
            auto block = std::make_unique<change_info>();
            block->m_kind = kinds[i];
            block->m_number = i + 1;
            // Block n holds 10n on the first side and 10n+1 on the second, so block 2 has 20 and
            // 21 and a mixed-up block or side shows in the value.
            block->m_first0 = block->m_last0 = 10 * (i + 1);
            block->m_first1 = block->m_last1 = 10 * (i + 1) + 1;
            if (!m_blocks.empty()) {
                // The links are raw pointers to heap blocks; they stay valid when the vector
                // grows, since only the owning pointers move.
                block->m_prev = m_blocks.back().get();
                m_blocks.back()->m_next = block.get();
            }
            // Comes last, because the move leaves block empty and the links above need its
            // address.
            m_blocks.push_back(std::move(block));
        }
    }
    change_info* First() const { return m_blocks.empty() ? nullptr : m_blocks.front().get(); }
    change_info* Last() const { return m_blocks.empty() ? nullptr : m_blocks.back().get(); }
    // Counts from 0 while m_number counts from 1: At(2) is block 3.
    change_info* At(int i) const { return m_blocks[i].get(); }

private:
    std::vector<std::unique_ptr<change_info>> m_blocks;
};

// A record holding stale values everywhere, to see what a call clears.
change_info Dirty()
{
    change_info r;
    // Any non-null links will do here; the tests check only that they are reset and do not follow
    // them.
    r.m_next = r.m_prev = &r;
    r.m_first0 = r.m_last0 = r.m_first1 = r.m_last1 = 99;
    r.m_kind = 'x';
    r.m_number = 99;
    return r;
}

// Kind 0 alone would end a loop, but a cleared record must keep no stale link or position either.
void ExpectCleared(const change_info& r)
{
    EXPECT_EQ(r.m_next, nullptr);
    EXPECT_EQ(r.m_prev, nullptr);
    EXPECT_EQ(r.m_first0, 0);
    EXPECT_EQ(r.m_last0, 0);
    EXPECT_EQ(r.m_first1, 0);
    EXPECT_EQ(r.m_last1, 0);
    EXPECT_EQ(r.m_kind, 0);
    EXPECT_EQ(r.m_number, 0);
}

TEST(CHighlightResultTest, FreshCursorHasNothing)
{
    CHighlightResult cursor;
    // Reset tells whether there is a chain: 0 without one, 1 with one.
    EXPECT_EQ(cursor.Reset(), 0);
    change_info out = Dirty();
    EXPECT_EQ(cursor.GetCurrentResult(out), nullptr);
    ExpectCleared(out);
    out = Dirty();
    EXPECT_EQ(cursor.GetNextResult(out), nullptr);
    ExpectCleared(out);
    out = Dirty();
    EXPECT_EQ(cursor.GetPrevResult(out), nullptr);
    ExpectCleared(out);
}

TEST(CHighlightResultTest, SingleBlockChainEndsAfterOneStep)
{
    Chain chain("c");
    CHighlightResult cursor;
    cursor.ImportList(chain.First(), chain.Last());
    change_info out;
    // Null means only that no block follows; the copied record still holds the last block. A
    // caller that stopped on the returned pointer would lose it.
    EXPECT_EQ(cursor.GetNextResult(out), nullptr);
    EXPECT_EQ(out.m_kind, 'c');
    EXPECT_EQ(out.m_first0, 10);
    EXPECT_EQ(cursor.GetNextResult(out), nullptr);
    EXPECT_EQ(out.m_kind, 0) << "the loop's end test";
}

// Walks forward with the letter test that the painter and the commands use, then
// back from the tail.
TEST(CHighlightResultTest, WalksBothWaysAndResets)
{
    Chain chain("cda");
    CHighlightResult cursor;
    cursor.ImportList(chain.First(), chain.Last());
    std::vector<int> forward;
    change_info out;
    // The first call copies block 1 and moves to block 2. After block 3 the cursor stands on
    // nothing, so the next call clears the record and the loop ends.
    for (cursor.GetNextResult(out); out.m_kind; cursor.GetNextResult(out))
        forward.push_back(out.m_number);
    EXPECT_EQ(forward, (std::vector<int>{1, 2, 3}));

    // Brings the cursor back to the head even after it has run off the tail.
    EXPECT_EQ(cursor.Reset(), 1);
    EXPECT_EQ(cursor.GetCurrentResult(out), chain.At(0));
    EXPECT_EQ(cursor.GetNextResult(out), chain.At(1)) << "returns the block stepped to";
    EXPECT_EQ(out.m_number, 1) << "but copies the one it stood on";
    EXPECT_EQ(cursor.GetNextResult(out), chain.At(2));
    // The cursor stands on block 3: this step copies 3 and returns 2, and the third step back
    // copies 1 and leaves the chain.
    EXPECT_EQ(cursor.GetPrevResult(out), chain.At(1));
    EXPECT_EQ(out.m_number, 3);
    EXPECT_EQ(cursor.GetPrevResult(out), chain.At(0));
    EXPECT_EQ(cursor.GetPrevResult(out), nullptr);
    EXPECT_EQ(out.m_number, 1);
    EXPECT_EQ(cursor.GetCurrentResult(out), nullptr) << "stepped off the head";
}

TEST(CHighlightResultTest, ResultByNumberLeavesTheCursor)
{
    Chain chain("cdac");
    CHighlightResult cursor;
    cursor.ImportList(chain.First(), chain.Last());
    change_info out;
    // Moves the cursor to block 2, so that a lookup that reset or moved it would show in the last
    // check.
    cursor.GetNextResult(out);
    struct Case
    {
        int number;
        change_info* block;
        char kind;
    };
    // Numbers 1 to 4 exist; 0, 5 and -1 lie outside and must give null and a cleared record.
    const Case cases[] = {{3, chain.At(2), 'a'}, {1, chain.At(0), 'c'}, {4, chain.At(3), 'c'},
                          {0, nullptr, 0},       {5, nullptr, 0},       {-1, nullptr, 0}};
    for (const Case& c : cases) {
        out = Dirty();
        EXPECT_EQ(cursor.GetResultByNum(out, c.number), c.block) << c.number;
        EXPECT_EQ(out.m_kind, c.kind) << c.number;
        if (!c.block)
            ExpectCleared(out);
    }
    EXPECT_EQ(cursor.GetCurrentResult(out), chain.At(1)) << "the cursor did not move";
}

TEST(CHighlightResultTest, ExportHandsBackTheChainAndForgets)
{
    Chain chain("cc");
    CHighlightResult cursor;
    cursor.ImportList(chain.First(), chain.Last());
    change_info* first = nullptr;
    change_info* last = nullptr;
    cursor.ExportListAndForget(first, last);
    EXPECT_EQ(first, chain.First());
    EXPECT_EQ(last, chain.Last());
    EXPECT_EQ(cursor.Reset(), 0);
    EXPECT_EQ(cursor.GetHead(), nullptr);
    EXPECT_EQ(cursor.GetTail(), nullptr);

    // The chain is unharmed by the export and can be imported again; ForgetList drops it without
    // handing the ends back.
    cursor.ImportList(chain.First(), chain.Last());
    cursor.ForgetList();
    EXPECT_EQ(cursor.Reset(), 0);
}

// Copies own their line arrays and keep the links into the chain; destroying the
// cursor or a copy leaves the chain whole (a sanitizer build catches a double free).
TEST(CHighlightResultTest, CopiesAreDeepAndTheChainStays)
{
    Chain chain("cc");
    chain.At(0)->m_lines0 = new std::int32_t[2]{4, 5};
    chain.At(0)->m_count0 = 2;
    {
        // The cursor and the copy end with this scope, so the checks after it see what their
        // destruction did to the chain.
        CHighlightResult cursor;
        cursor.ImportList(chain.First(), chain.Last());
        change_info out;
        cursor.GetCurrentResult(out);
        ASSERT_NE(out.m_lines0, nullptr);
        EXPECT_NE(out.m_lines0, chain.At(0)->m_lines0);
        EXPECT_EQ(out.m_count0, 2);
        EXPECT_EQ(out.m_lines0[1], 5);
        // Unlike the line array, the link is copied as it is and still points into the chain.
        EXPECT_EQ(out.m_next, chain.At(1));
        EXPECT_EQ(out.m_lines1, nullptr);
    }
    EXPECT_EQ(chain.At(0)->m_lines0[0], 4);
    EXPECT_EQ(chain.At(0)->m_next, chain.At(1));
    EXPECT_EQ(chain.At(1)->m_prev, chain.At(0));
}

// An array with a count of 0 (or a count without an array) is copied as no array
// and count 0, and the target's own arrays go.
TEST(CHighlightResultTest, AssignmentDropsEmptyLineLists)
{
    struct Case
    {
        bool withArray;
        std::int32_t count;
    };
    // A negative count is treated as an empty list too.
    const Case cases[] = {{true, 0}, {false, 3}, {true, -2}};
    for (const Case& c : cases) {
        change_info source;
        if (c.withArray)
            source.m_lines1 = new std::int32_t[1]{7};
        source.m_count1 = c.count;
        change_info target;
        // Gives the target a filled list, so that null and 0 afterwards can only come from the
        // assignment.
        target.m_lines1 = new std::int32_t[3]{1, 2, 3};
        target.m_count1 = 3;
        target = source;
        EXPECT_EQ(target.m_lines1, nullptr) << c.count;
        EXPECT_EQ(target.m_count1, 0) << c.count;
    }
}

} // namespace
