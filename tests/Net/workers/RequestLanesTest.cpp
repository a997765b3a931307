// Requests side by side: each task once, a failure
// ending the taking of new tasks, and the interface thread handling its events while
// the other lanes wait for answers that only it can deliver.
#include "Net/workers/RequestLanes.h"

#include <gtest/gtest.h>

#include <wx/thread.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

TEST(RequestLanes, EachTaskRunsOnceUntilOneFailsAndTheInterfaceThreadPumpsMeanwhile)
{
    const struct
    {
        std::size_t lanes;
        std::size_t failing; // past the tasks: none fails
        std::size_t ran;     // with one lane, exactly the tasks up to the failing one
    } cases[] = {{4, 40, 40}, {1, 40, 40}, {1, 5, 6}, {3, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lanes << " lanes, failing " << c.failing);
        std::vector<std::atomic<int>> runs(40);
        orv::RunInLanes(runs.size(), c.lanes,
                        [&](std::size_t at) {
                            ++runs[at];
                            return at != c.failing;
                        },
                        {});
        std::size_t ran = 0;
        for (const std::atomic<int>& count : runs) {
            EXPECT_LE(count.load(), 1);
            ran += count.load();
        }
        if (c.lanes == 1 || c.failing >= runs.size())
            EXPECT_EQ(ran, c.ran);
        else
            EXPECT_GE(ran, 1u);
    }

    // The other lanes' tasks end only once the interface thread has pumped.
    ASSERT_TRUE(wxThread::IsMain());
    const std::thread::id interfaceThread = std::this_thread::get_id();
    std::mutex lock;
    std::condition_variable pumped;
    std::condition_variable taken;
    bool pumpRan = false;
    std::atomic<int> answered{0};
    std::atomic<int> elsewhere{0};
    orv::RunInLanes(
        12, 3,
        [&](std::size_t) {
            std::unique_lock<std::mutex> hold(lock);
            // The interface thread's own task ends once another lane has one.
            if (std::this_thread::get_id() == interfaceThread)
                return taken.wait_for(hold, std::chrono::seconds(10),
                                      [&] { return elsewhere.load() > 0; });
            ++elsewhere;
            taken.notify_all();
            if (pumped.wait_for(hold, std::chrono::seconds(10), [&] { return pumpRan; }))
                ++answered;
            return true;
        },
        [&] {
            {
                std::lock_guard<std::mutex> hold(lock);
                pumpRan = true;
            }
            pumped.notify_all();
        });
    EXPECT_GT(elsewhere.load(), 0);
    EXPECT_EQ(answered.load(), elsewhere.load());
}

} // namespace
