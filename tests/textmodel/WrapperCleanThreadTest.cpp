/*
 * Runs the line table clean-up on task threads and checks that the shared counter comes back to
 * zero and that the expected chains are freed. Two tests raise g_iCleanTreadsCounter by hand and
 * wrap a request in a zdxThread, while the last goes through StartLineTableCleanup with a real
 * table. FakeTaskHost records the chains in freed, so the hand-built requests need no real items.
 * The counter is global, so a count left over by one test would spoil the next.
 */
#include "textmodel/WrapperCleanThread.h"

#include "services/TaskHostFake.h"
#include "services/zdxThread.h"
#include "support/ConsoleEventLoop.h"
#include "support/ThreadJoin.h"
#include "textmodel/LineTableArena.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace {

TEST(WrapperCleanThread, RunsOnAJoinableTaskThreadAndCountsItselfOff)
{
    FakeTaskHost host;
    // The count goes up before the thread runs, because the task takes one off. The request names
    // no chain, so freed must stay empty.
    ++g_iCleanTreadsCounter;
    zdxThread clean(host, wxTHREAD_JOINABLE, static_cast<zdxThreadTask*>(new stWrapperCleanRequest),
                    ZDX_TASK_CLEAN_LINE_TABLE);
    ASSERT_EQ(clean.Create(), wxTHREAD_NO_ERROR);
    ASSERT_EQ(clean.Run(), wxTHREAD_NO_ERROR);
    ASSERT_TRUE(JoinWithin(clean));
    EXPECT_TRUE(clean.WaitTaskSignal(0));
    EXPECT_EQ(g_iCleanTreadsCounter.load(), 0);
    EXPECT_TRUE(host.freed.empty());
}

TEST(WrapperCleanThread, CleanUpCounterIsAtomicAndReturnsToZero)
{
    static_assert(std::is_same<decltype(g_iCleanTreadsCounter), std::atomic<int>>::value,
                  "the clean-up counter is shared between threads");
    FakeTaskHost host;
    constexpr int kTasks = 40;
    std::vector<int> items(kTasks);
    std::vector<zdxThread*> threads;
    for (int i = 0; i < kTasks; ++i) {
        auto* request = new stWrapperCleanRequest;
        // Every fourth chain is empty: its task must still count itself off.
        request->first = i % 4 ? reinterpret_cast<LineTableItem*>(&items[i]) : nullptr;
        request->side = i % 3;
        // All 40 are counted before the first thread runs, so the count cannot touch zero early
        // and end the wait below while tasks are still to start.
        ++g_iCleanTreadsCounter;
        threads.push_back(
            new zdxThread(host, static_cast<zdxThreadTask*>(request), ZDX_TASK_CLEAN_LINE_TABLE));
    }
    for (zdxThread* thread : threads) {
        ASSERT_EQ(thread->Create(), wxTHREAD_NO_ERROR);
        ASSERT_EQ(thread->Run(), wxTHREAD_NO_ERROR); // detached: it deletes itself
    }
    ASSERT_TRUE(ProcessEventsUntil([] { return g_iCleanTreadsCounter.load() == 0; }))
        << g_iCleanTreadsCounter.load() << " clean-up tasks still counted";

    // Chains 0, 4 and so on up to 36 are null, so 10 of the 40 tasks free nothing and 30 entries
    // remain.
    EXPECT_EQ(host.freed.size(), size_t(kTasks - kTasks / 4));
    for (const auto& freed : host.freed) {
        // Tasks may finish in any order, so the address tells which request an entry came from:
        // &items[7] gives index 7, whose side was 7 % 3 = 1.
        const int index = static_cast<int>(reinterpret_cast<int*>(freed.first) - items.data());
        EXPECT_EQ(freed.second, index % 3) << "side index passed on";
    }
}

TEST(WrapperCleanThread, CleanUpOfNoRequestLeavesTheCounter)
{
    FakeTaskHost host;
    EXPECT_EQ(WrapperCleanThread(host, nullptr), 0);
    EXPECT_EQ(g_iCleanTreadsCounter.load(), 0);
    EXPECT_TRUE(host.freed.empty());
}

// A session's table handed to the clean-up: freed on a task thread of its own, every
// block of it given back, the counter down to zero again.
TEST(WrapperCleanThread, AStartedCleanUpFreesTheTableOnItsOwnThread)
{
    const std::size_t blocksBefore = LineTableArena::LiveBlocks();
    LineTableArena arena;
    const std::string line(200, 'x');
    LineTableItem* first = arena.NewItem(line.data(), line.size());
    LineTableItem* last = first;
    for (int n = 1; n < 50000; ++n) {
        last->next = arena.NewItem(line.data(), line.size());
        last = last->next;
    }
    ASSERT_GT(LineTableArena::LiveBlocks(), blocksBefore);
    ASSERT_TRUE(StartLineTableCleanup(first, 0));
    ASSERT_TRUE(ProcessEventsUntil([] { return g_iCleanTreadsCounter.load() == 0; }))
        << g_iCleanTreadsCounter.load() << " clean-up tasks still counted";
    // The arena's own block stays until the arena goes.
    EXPECT_LE(LineTableArena::LiveBlocks(), blocksBefore + 1);
}

} // namespace
