// The judging pool hands every item of a batch to exactly one thread, returns only
// when all of them are done, and never runs a batch's task after its Run returned,
// however late a helper comes to it.
#include "folders/JudgePool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

TEST(JudgePool, EveryItemOfEachBatchRunsOnceBeforeRunReturns)
{
    for (int helpers : {0, 1, 3, 7}) {
        JudgePool pool(helpers);
        for (size_t batch = 0; batch < 500; ++batch) {
            const size_t count = 1 + batch % 23;
            std::vector<std::atomic<int>> runs(count);
            std::atomic<size_t> finished{0};
            pool.Run(count, [&](size_t item, JudgeFolders&) {
                // Now and then an item takes long, so helpers end up at different batches.
                if (item % 7 == 3)
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                runs[item].fetch_add(1);
                finished.fetch_add(1);
            });
            ASSERT_EQ(finished.load(), count) << "helpers " << helpers << " batch " << batch;
            for (size_t item = 0; item < count; ++item)
                ASSERT_EQ(runs[item].load(), 1) << "helpers " << helpers << " item " << item;
        }
    }
}

TEST(JudgePool, AnEmptyBatchReturnsAtOnce)
{
    JudgePool pool(2);
    bool ran = false;
    pool.Run(0, [&](size_t, JudgeFolders&) { ran = true; });
    EXPECT_FALSE(ran);
}

} // namespace
