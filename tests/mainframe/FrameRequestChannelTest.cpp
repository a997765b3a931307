// Workers' blocking requests: each worker gets its own answer, and a wait ends when
// its session or the program closes, so no worker hangs and no late answer lands in
// a block whose worker has gone.
#include "mainframe/zdxFrameRequestChannel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Plays the user-interface thread's queue.
class RequestQueue
{
public:
    // Runs on the worker threads, as the channel's post function. It always returns true, so the
    // channel takes the request as queued, and it keeps only the pointer: the block stays on the
    // asking worker's stack.
    bool Post(stSendMessageParams* block)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_blocks.push_back(block);
        }
        // Notified after the inner scope has released the lock, so the woken reader can take the
        // mutex straight away.
        m_posted.notify_all();
        return true;
    }
    // The next queued block; null when none came within a few seconds.
    stSendMessageParams* Next()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate is checked before sleeping, so a block posted before this call is found
        // even though its notification has passed. It also ignores spurious wake-ups.
        if (!m_posted.wait_for(lock, std::chrono::seconds(10), [&] { return !m_blocks.empty(); }))
            return nullptr;
        stSendMessageParams* block = m_blocks.front();
        m_blocks.pop_front();
        return block;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<stSendMessageParams*> m_blocks;
};

// Limits each wait for a worker, so that a request that never returns is reported as a failed
// check.
constexpr auto kLimit = std::chrono::seconds(10);

} // namespace

TEST(FrameRequestChannel, RefusesUnknownCodesAndANullBlockAtOnce)
{
    int posts = 0;
    // Returns true for every post, so a request that got this far would count as queued. The count
    // of 0 below shows that the refusals happen before posting.
    zdxFrameRequestChannel channel([&](int, stSendMessageParams*) { return ++posts > 0; });
    stSendMessageParams block;
    EXPECT_EQ(channel.ZDX_SendMessage(60001, &block), 0);
    EXPECT_EQ(channel.ZDX_SendMessage(59999, &block), 0);
    EXPECT_EQ(channel.ZDX_SendMessage(ZDX_ASK_TO_DELETE, nullptr), 0);
    EXPECT_EQ(posts, 0);
}

TEST(FrameRequestChannel, TwoWorkersAskingAtOnceEachGetTheirOwnAnswer)
{
    RequestQueue queue;
    zdxFrameRequestChannel channel(
        [&](int, stSendMessageParams* block) { return queue.Post(block); });
    // The password field carries the question in and the answer out. The pair copies it before the
    // block goes out of scope.
    auto ask = [&](const char* tried) {
        stSendMessageParams block;
        block.password = tried;
        const int result = channel.ZDX_SendMessage(ZDX_GET_PASSWORD, &block);
        return std::make_pair(result, block.password);
    };
    auto first = std::async(std::launch::async, ask, "one");
    auto second = std::async(std::launch::async, ask, "two");
    // Either worker may post first, so the answer is built from the block's own text: "one" gets
    // "one-answer". An answer delivered to the wrong worker would fail the comparisons below.
    for (int i = 0; i < 2; ++i) {
        stSendMessageParams* block = queue.Next();
        ASSERT_NE(block, nullptr);
        wxString tried;
        ASSERT_TRUE(channel.Read(block, [&](const stSendMessageParams& b) { tried = b.password; }));
        EXPECT_TRUE(channel.Answer(block, [&](stSendMessageParams& b) {
            b.result = 5100;
            b.password = tried + "-answer";
        }));
    }
    ASSERT_EQ(first.wait_for(kLimit), std::future_status::ready);
    ASSERT_EQ(second.wait_for(kLimit), std::future_status::ready);
    EXPECT_EQ(first.get(), std::make_pair(5100, wxString("one-answer")));
    EXPECT_EQ(second.get(), std::make_pair(5100, wxString("two-answer")));
}

TEST(FrameRequestChannel, ClosingTheSessionEndsItsWaitAndALateAnswerWritesNothing)
{
    RequestQueue queue;
    zdxFrameRequestChannel channel(
        [&](int, stSendMessageParams* block) { return queue.Post(block); });
    auto worker = std::async(std::launch::async, [&] {
        stSendMessageParams block;
        block.sessionId = 7;
        return channel.ZDX_SendMessage(ZDX_ASK_TO_REPLACE_NEW, &block);
    });
    stSendMessageParams* block = queue.Next();
    ASSERT_NE(block, nullptr);
    channel.CloseSession(7);
    ASSERT_EQ(worker.wait_for(kLimit), std::future_status::ready);
    // get() returns once the worker's function has ended, so from here the pointer is stale and
    // serves only as a key to look up.
    EXPECT_EQ(worker.get(), 0);
    // The block is gone with its worker: the handler must not touch it.
    EXPECT_FALSE(channel.Read(block, [](const stSendMessageParams&) { ADD_FAILURE(); }));
    EXPECT_FALSE(channel.Answer(block, [](stSendMessageParams&) { ADD_FAILURE(); }));
    // The session stays closed: a later request under id 7 must return 0 at once. It is made on
    // the test's own thread, where nobody would answer it.
    stSendMessageParams again;
    again.sessionId = 7;
    EXPECT_EQ(channel.ZDX_SendMessage(ZDX_ASK_TO_REPLACE_NEW, &again), 0);
}

TEST(FrameRequestChannel, ClosingTheProgramEndsEveryWait)
{
    RequestQueue queue;
    zdxFrameRequestChannel channel(
        [&](int, stSendMessageParams* block) { return queue.Post(block); });
    auto ask = [&](int session) {
        stSendMessageParams block;
        block.sessionId = session;
        return channel.ZDX_SendMessage(ZDX_MESSAGE_BOX_THREAD, &block);
    };
    auto first = std::async(std::launch::async, ask, 1);
    auto second = std::async(std::launch::async, ask, 2);
    // Taking both blocks proves that both requests were posted before Close, so it is pending
    // requests that get ended.
    ASSERT_NE(queue.Next(), nullptr);
    ASSERT_NE(queue.Next(), nullptr);
    channel.Close();
    ASSERT_EQ(first.wait_for(kLimit), std::future_status::ready);
    ASSERT_EQ(second.wait_for(kLimit), std::future_status::ready);
    EXPECT_EQ(first.get(), 0);
    EXPECT_EQ(second.get(), 0);
}

TEST(FrameRequestChannel, AWakeUpForAnotherRequestKeepsWaiting)
{
    RequestQueue queue;
    zdxFrameRequestChannel channel(
        [&](int, stSendMessageParams* block) { return queue.Post(block); });
    auto ask = [&](int answer) {
        stSendMessageParams block;
        block.result = answer; // reset by the call
        return channel.ZDX_SendMessage(ZDX_ASK_TO_REPLACE_NEW, &block);
    };
    // The second worker starts only after the first one's block is taken, which ties each pointer
    // to its worker.
    auto first = std::async(std::launch::async, ask, 1);
    stSendMessageParams* firstBlock = queue.Next();
    auto second = std::async(std::launch::async, ask, 2);
    stSendMessageParams* secondBlock = queue.Next();
    ASSERT_TRUE(firstBlock && secondBlock);
    // Answered in reverse order: the second request finishes with 22 while the first must still be
    // waiting.
    channel.Answer(secondBlock, [](stSendMessageParams& b) { b.result = 22; });
    ASSERT_EQ(second.wait_for(kLimit), std::future_status::ready);
    // A timeout is the pass here, so this line takes the full 100 ms.
    EXPECT_EQ(first.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    channel.Answer(firstBlock, [](stSendMessageParams& b) { b.result = 11; });
    ASSERT_EQ(first.wait_for(kLimit), std::future_status::ready);
    EXPECT_EQ(first.get(), 11);
    EXPECT_EQ(second.get(), 22);
}

// The channel goes with its window: a worker still waiting is woken, and the channel
// outlives the worker's way out of the wait (under the thread and address checkers a
// destruction that did not wait is a race on the freed lock).
TEST(FrameRequestChannel, DestroyingTheChannelWaitsForItsWorkersToLeave)
{
    RequestQueue queue;
    auto channel = std::make_unique<zdxFrameRequestChannel>(
        [&](int, stSendMessageParams* block) { return queue.Post(block); });
    // Declared before the futures, whose destructors wait for their tasks, so the blocks outlive
    // every worker.
    stSendMessageParams blocks[3];
    std::vector<std::future<int>> workers;
    for (stSendMessageParams& block : blocks)
        workers.push_back(std::async(std::launch::async, [&channel, &block] {
            return channel->ZDX_SendMessage(ZDX_ASK_TO_REPLACE_NEW, &block);
        }));
    // Three posted blocks mean that every worker has already read the channel pointer, which the
    // lambdas capture by reference. Resetting earlier could let a worker call through an empty
    // pointer.
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(queue.Next(), nullptr);
    channel.reset();
    // A wait ended by destruction returns 0, as one ended by Close does.
    for (std::future<int>& worker : workers) {
        ASSERT_EQ(worker.wait_for(kLimit), std::future_status::ready);
        EXPECT_EQ(worker.get(), 0);
    }
}
