// The speed over a sliding window: steady, after a stall, over a burst, and what
// the measure ignores.
#include "Net/protocols/TransferRate.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Clock = orv::TransferRate::Clock;
using std::chrono::milliseconds;

struct RateStep
{
    int atMs;
    double bytes; // moved so far
};

double RateAfter(const std::vector<RateStep>& steps)
{
    const Clock::time_point start{};
    orv::TransferRate rate;
    rate.Restart(start);
    for (const RateStep& step : steps)
        rate.Add(step.bytes, start + milliseconds(step.atMs));
    return rate.BytesPerSecond();
}

std::vector<RateStep> Steady(int untilMs, double perSecond, int everyMs = 10)
{
    std::vector<RateStep> steps;
    for (int at = everyMs; at <= untilMs; at += everyMs)
        steps.push_back({at, perSecond * at / 1000});
    return steps;
}

TEST(TransferRate, BytesASecondOverTheLastFewSeconds)
{
    std::vector<RateStep> stalled = Steady(5000, 1000000);
    stalled.push_back({9000, 5000000}); // four seconds without a byte
    std::vector<RateStep> burst = Steady(10000, 100000);
    burst.push_back({10050, 1000000 + 300000}); // 300 KB at once
    std::vector<RateStep> shrinking = Steady(2000, 50000);
    shrinking.push_back({2500, 10}); // a count that went back
    const struct
    {
        const char* what;
        std::vector<RateStep> steps;
        double low, high;
    } cases[] = {
        {"nothing yet", {}, 0, 0},
        {"no time passed", {{0, 4096}}, 0, 0},
        {"steady 1 MB/s, short", Steady(500, 1000000), 990000, 1010000},
        {"steady 2 MB/s, long", Steady(20000, 2000000), 1990000, 2010000},
        {"a stall drops to nothing within the window", stalled, 0, 1},
        {"a burst counts over the window only", burst, 150000, 210000},
        {"a smaller count is ignored", shrinking, 49000, 51000},
        {"a first call much later", {{60000, 600000}}, 9999, 10001},
    };
    for (const auto& c : cases) {
        const double rate = RateAfter(c.steps);
        EXPECT_GE(rate, c.low) << c.what;
        EXPECT_LE(rate, c.high) << c.what;
    }
}

TEST(TransferRate, RestartForgetsTheEarlierTransfer)
{
    const Clock::time_point start{};
    orv::TransferRate rate;
    rate.Restart(start);
    for (int at = 1; at <= 1000000; ++at)
        rate.Add(at * 100.0, start + std::chrono::microseconds(at * 10));
    EXPECT_NEAR(rate.BytesPerSecond(), 1e7, 1e4);
    rate.Restart(start + std::chrono::seconds(20));
    EXPECT_EQ(rate.BytesPerSecond(), 0);
    rate.Add(1000, start + std::chrono::seconds(21));
    EXPECT_NEAR(rate.BytesPerSecond(), 1000, 1);
}

} // namespace
