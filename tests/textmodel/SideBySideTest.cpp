/*
 * Runs lists of small jobs through RunSideBySide and checks where each one ran and what a throwing
 * job does to the rest. Each job leaves its mark in a slot or counter of the test, which is read
 * once the call has returned or thrown.
 */
#include "textmodel/SideBySide.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace {

TEST(SideBySide, RunsEveryJobTheLastOnTheCallingThread)
{
    // With 0 jobs the call only has to return; with 1 the sole job is also the last, so it belongs
    // to the caller.
    for (std::size_t count : {0u, 1u, 2u, 4u}) {
        SCOPED_TRACE(count);
        std::vector<std::thread::id> ran(count);
        std::vector<std::function<void()>> jobs;
        for (std::size_t k = 0; k < count; ++k)
            jobs.emplace_back([&ran, k] { ran[k] = std::this_thread::get_id(); });
        RunSideBySide(jobs);
        for (std::size_t k = 0; k < count; ++k) {
            // A default-made id stands for no thread, so finding it here means the job never ran.
            EXPECT_NE(ran[k], std::thread::id()) << k;
            EXPECT_EQ(ran[k] == std::this_thread::get_id(), k + 1 == count) << k;
        }
    }
}

// A job that throws leaves the others to finish: the exception comes after every
// thread is joined.
TEST(SideBySide, AThrowingJobEndsAfterTheOthers)
{
    // Job 0 throws away from the calling thread, job 2, the last, on it.
    for (std::size_t thrower : {0u, 2u}) {
        SCOPED_TRACE(thrower);
        std::atomic<int> finished{0};
        std::vector<std::function<void()>> jobs;
        for (std::size_t k = 0; k < 3; ++k) {
            jobs.emplace_back([&finished, k, thrower] {
                if (k == thrower)
                    throw std::runtime_error("job failed");
                // The pause keeps the others busy when the exception is thrown, so passing it on
                // early would leave the count below 2.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                ++finished;
            });
        }
        EXPECT_THROW(RunSideBySide(jobs), std::runtime_error);
        EXPECT_EQ(finished.load(), 2);
    }
}

} // namespace
