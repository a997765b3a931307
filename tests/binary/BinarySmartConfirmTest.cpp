/*
 * Checks how the answer that lets a comparison go ahead is obtained: a kept answer is given at
 * once, and a wait for one ends when the stop predicate turns true.
 */
#include "binary/BinarySmartConfirm.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace {

using namespace std::chrono_literals;

TEST(zdxBMS_AskBeforeCompare, WithoutTheAskBitTheKeptAnswerIsGivenAtOnce)
{
    zdxBinarySmartConfirm confirm;
    int asked = 0;
    // A call of this lambda would raise asked, so the zero checked at the end proves that neither
    // state puts the question.
    const auto ask = [&] { return ++asked > 0; };
    confirm.state = 0;
    EXPECT_EQ(zdxBMS_AskBeforeCompare(confirm, ask, {}), zdxBMSOutcome::Compare);
    confirm.state = 2;
    EXPECT_EQ(zdxBMS_AskBeforeCompare(confirm, ask, {}), zdxBMSOutcome::DoNotCompare);
    EXPECT_EQ(asked, 0);
}

// A worker that polls until it gets an answer would wait forever for a question
// nobody answers (the session stopped, the window closed).
TEST(zdxBMS_WaitForAnswer, StopsWhenTheSessionStops)
{
    zdxBinarySmartConfirm confirm;
    std::atomic<bool> stop{false};
    auto waiting = std::async(std::launch::async, [&]() {
        return zdxBMS_WaitForAnswer(
            confirm, [&]() { return stop.load(); }, 1ms);
    });
    stop = true;
    ASSERT_EQ(waiting.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(waiting.get(), zdxBMSOutcome::Stopped);
}

TEST(zdxBMS_AskBeforeCompare, NothingToAskStopsInsteadOfWaiting)
{
    zdxBinarySmartConfirm confirm;
    // A question that fails and an absent callback both end as Stopped; no stop predicate is given
    // here that could end a wait.
    EXPECT_EQ(zdxBMS_AskBeforeCompare(confirm, [] { return false; }, {}), zdxBMSOutcome::Stopped);
    EXPECT_EQ(zdxBMS_AskBeforeCompare(confirm, {}, {}), zdxBMSOutcome::Stopped);
}

} // namespace
