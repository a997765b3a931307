// The busy cursor of overlapping workers: on with the first, off after the last.
#include "comparewindow/model/BusyCursorCount.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(BusyCursorCount, TheCursorIsBusyFromTheFirstWorkersStartToTheLastOnesEnd)
{
    // '+' a worker starts, '-' one ends; the states the window is sent.
    const struct
    {
        const char* steps;
        std::vector<int> sent;
    } cases[] = {
        {"+-", {1, 0}},  {"++--", {1, 0}}, {"+-+-", {1, 0, 1, 0}}, {"++-+--", {1, 0}},
        {"+", {1}},      {"-", {}}, // an end without a start leaves the cursor alone
        {"-+-", {1, 0}},
    };
    for (const auto& c : cases) {
        std::vector<int> sent;
        BusyCursorCount count([&](int state) { sent.push_back(state); });
        for (const char* step = c.steps; *step; ++step)
            *step == '+' ? count.Enter() : count.Leave();
        EXPECT_EQ(c.sent, sent) << c.steps;
    }
}

TEST(BusyCursorCount, AScopeEndsItsPartAlsoWhenItsWorkerLeavesEarly)
{
    std::vector<int> sent;
    BusyCursorCount count([&](int state) { sent.push_back(state); });
    const auto worker = [&](bool fail) {
        BusyCursorCount::Scope busy(count);
        if (fail)
            throw std::runtime_error("failed");
    };
    EXPECT_THROW(worker(true), std::runtime_error);
    worker(false);
    EXPECT_EQ((std::vector<int>{1, 0, 1, 0}), sent);
}

TEST(BusyCursorCount, WorkersOnManyThreadsSendOnAndOffInTurnAndEndOff)
{
    std::string sent; // written only under the count's lock
    BusyCursorCount count([&](int state) { sent += state ? '1' : '0'; });
    std::vector<std::thread> workers;
    for (int t = 0; t < 8; ++t)
        workers.emplace_back([&] {
            for (int i = 0; i < 2000; ++i)
                BusyCursorCount::Scope busy(count);
        });
    for (std::thread& worker : workers)
        worker.join();
    ASSERT_FALSE(sent.empty());
    for (size_t i = 0; i < sent.size(); ++i)
        ASSERT_EQ(i % 2 == 0 ? '1' : '0', sent[i]) << "state " << i << " of " << sent.size();
    EXPECT_EQ('0', sent.back());
}

} // namespace
