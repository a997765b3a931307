#include "services/zdxStopTable.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

stPrgrsStartStopParams Request(int session, std::uint8_t operation, std::uint8_t kind = 0)
{
    stPrgrsStartStopParams request;
    request.sessionId = session;
    request.operation = operation;
    request.updateKind = kind;
    return request;
}

} // namespace

TEST(zdxStopTable, UnknownSessionIsNotStopped)
{
    zdxStopTable table;
    auto query = Request(3, stPrgrsStartStopParams::QUERY);
    query.found = true;
    table.UpdateProgressesSSList(&query);
    EXPECT_FALSE(query.found);
    EXPECT_EQ(query.stopFlag, 1);
    EXPECT_EQ(query.runningCount, 0);

    int stopped = -5;
    std::int64_t running = -5;
    bool anyStopped = false;
    EXPECT_FALSE(table.GetStoppedCounterData(3, &stopped, &running, &anyStopped));
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(running, 0);
    EXPECT_FALSE(anyStopped);
    EXPECT_TRUE(table.MayContinue(3));
    EXPECT_FALSE(table.GetStoppedCounterData(3, nullptr, nullptr, nullptr));
}

TEST(zdxStopTable, CountsRunningOperationsAndKeepsNegativeCountsUntilTheNextStart)
{
    zdxStopTable table;
    std::int64_t running = 0;
    table.SetProgressCounterData(1, 1);
    table.SetProgressCounterData(1, 1);
    ASSERT_TRUE(table.GetStoppedCounterData(1, nullptr, &running, nullptr));
    EXPECT_EQ(running, 2);

    for (int i = 0; i < 4; ++i)
        table.SetProgressCounterData(1, 0);
    table.GetStoppedCounterData(1, nullptr, &running, nullptr);
    EXPECT_EQ(running, -2);

    table.SetProgressCounterData(1, 1);
    table.GetStoppedCounterData(1, nullptr, &running, nullptr);
    EXPECT_EQ(running, 1);
}

TEST(zdxStopTable, StopRequestsBelongToOneSession)
{
    zdxStopTable table;
    table.SetProgressCounterData(1, 1);
    table.SetProgressCounterData(2, 1);
    auto stop = Request(1, stPrgrsStartStopParams::UPDATE, stPrgrsStartStopParams::STOP_REQUESTED);
    table.UpdateProgressesSSList(&stop);
    EXPECT_EQ(stop.runningCount, 1) << "a stop answers the running count";

    int stopped = 0;
    bool anyStopped = false;
    EXPECT_TRUE(table.GetStoppedCounterData(1, &stopped, nullptr, &anyStopped));
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(anyStopped);
    EXPECT_FALSE(table.MayContinue(1));

    anyStopped = false;
    EXPECT_TRUE(table.GetStoppedCounterData(2, &stopped, nullptr, &anyStopped));
    EXPECT_EQ(stopped, 0);
    EXPECT_FALSE(anyStopped);
    EXPECT_TRUE(table.MayContinue(2));

    table.SetProgressStopData(1, 0);
    EXPECT_TRUE(table.MayContinue(1));
}

TEST(zdxStopTable, StopBeforeAnyOperationCreatesTheEntry)
{
    zdxStopTable table;
    table.SetProgressStopData(9, 1);
    int stopped = 0;
    std::int64_t running = -1;
    EXPECT_TRUE(table.GetStoppedCounterData(9, &stopped, &running, nullptr));
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(running, 0);
}

TEST(zdxStopTable, RemoveForgetsTheSessionAndUnknownOperationsFindNothing)
{
    zdxStopTable table;
    table.SetProgressStopData(4, 1);
    table.RemoveProgressBySession(4);
    EXPECT_FALSE(table.GetStoppedCounterData(4, nullptr, nullptr, nullptr));
    table.RemoveProgressBySession(4); // nothing there: no harm

    table.SetProgressCounterData(5, 1);
    auto odd = Request(5, 7);
    odd.found = true;
    table.UpdateProgressesSSList(&odd);
    EXPECT_FALSE(odd.found);
    EXPECT_TRUE(table.GetStoppedCounterData(5, nullptr, nullptr, nullptr));
    table.UpdateProgressesSSList(nullptr);
}

TEST(zdxStopTable, StartOperationClearsAStaleStopOnlyWhenNothingRuns)
{
    zdxStopTable table;
    table.SetProgressStopData(1, 1);
    table.StartOperation(1);
    EXPECT_TRUE(table.MayContinue(1)) << "stale stop of a finished operation cleared";

    table.SetProgressStopData(1, 1);
    table.StartOperation(1);
    EXPECT_FALSE(table.MayContinue(1)) << "a running operation's stop is kept";
    std::int64_t running = 0;
    table.GetStoppedCounterData(1, nullptr, &running, nullptr);
    EXPECT_EQ(running, 2);
}

TEST(zdxStopTable, ManyThreadsKeepTheCountsExact)
{
    zdxStopTable table;
    std::vector<std::thread> workers;
    for (int t = 0; t < 8; ++t)
        workers.emplace_back([&table, t] {
            for (int i = 0; i < 500; ++i) {
                table.SetProgressCounterData(t % 3, 1);
                table.MayContinue(t % 3);
                table.SetProgressCounterData(t % 3, 0);
            }
        });
    for (auto& worker : workers)
        worker.join();
    for (int session = 0; session < 3; ++session) {
        std::int64_t running = -1;
        EXPECT_TRUE(table.GetStoppedCounterData(session, nullptr, &running, nullptr));
        EXPECT_EQ(running, 0);
    }
}
