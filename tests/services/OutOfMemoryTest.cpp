#include "services/OutOfMemory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace {

void WaitUntil(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST(OutOfMemoryMessage, OneWorkerPostsAndWaitsTheOthersReturnAtOnce)
{
    std::atomic<int> posted{0};
    zdxOutOfMemoryMessage message([&] { ++posted; }, [] { return false; });
    std::vector<std::future<bool>> workers;
    for (int i = 0; i < 4; ++i)
        workers.push_back(std::async(std::launch::async,
                                     [&] { return message.ShowOutOfVirtualMemoryMessage(); }));
    WaitUntil([&] { return posted.load() == 1; });
    ASSERT_TRUE(message.IsPending());
    EXPECT_FALSE(message.ShowOutOfVirtualMemoryMessage()) << "a second call returns at once";
    auto ready = [&] {
        int count = 0;
        for (auto& worker : workers)
            count += worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        return count;
    };
    WaitUntil([&] { return ready() == 3; });
    EXPECT_EQ(ready(), 3) << "the poster still waits";
    message.Clear();
    int shown = 0;
    for (auto& worker : workers)
        shown += worker.get();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(posted.load(), 1);
    EXPECT_FALSE(message.IsPending());
}

TEST(OutOfMemoryMessage, ClosingProgramEndsTheWait)
{
    std::atomic<bool> closing{false};
    zdxOutOfMemoryMessage message([] {}, [&] { return closing.load(); });
    auto worker =
        std::async(std::launch::async, [&] { return message.ShowOutOfVirtualMemoryMessage(); });
    WaitUntil([&] { return message.IsPending(); });
    closing = true;
    ASSERT_EQ(worker.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_TRUE(worker.get());
}

TEST(OutOfMemoryMessage, WithoutPosterNothingIsShown)
{
    zdxOutOfMemoryMessage message(nullptr, nullptr);
    EXPECT_FALSE(message.ShowOutOfVirtualMemoryMessage());
    EXPECT_FALSE(message.IsPending());
}

TEST(OutOfMemory, TotalStopsTheActiveComparisonAndAbandonsTheWork)
{
    int stops = 0;
    EXPECT_THROW(OutOfVirtualMemoryTotal([&] { ++stops; }), zdxComparisonAbandoned);
    EXPECT_EQ(stops, 1);
}

} // namespace
