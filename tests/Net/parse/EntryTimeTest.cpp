#include "Net/parse/EntryTime.h"

#include "support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <memory>

#include <ctime>

namespace {

// A zone far from UTC, so a time read as local instead of UTC shows.
class EntryTime : public ::testing::Test
{
protected:
    void SetUp() override { tzset(); }
    void TearDown() override
    {
        zone_.reset();
        tzset();
    }

private:
    std::unique_ptr<ScopedEnv> zone_ = std::make_unique<ScopedEnv>("TZ", "America/New_York");
};

// 2021-01-15 10:22:33 UTC.
const time_t kReportTime = 1610706153;

TEST_F(EntryTime, EntriesGiveUtcOrLocalTimeByFamily)
{
    orv::FTPDirEntry entry;
    entry.year = 2021;
    entry.month = 1;
    entry.day = 15;
    entry.hour = 10;
    entry.minute = 22;
    entry.second = 33;
    entry.utc = true;
    EXPECT_EQ(orv::EntryDateTime(entry).GetTicks(), kReportTime);
    entry.utc = false;
    // New York is five hours behind UTC in January.
    EXPECT_EQ(orv::EntryDateTime(entry).GetTicks(), kReportTime + 5 * 3600);
    entry.second = -1;
    EXPECT_FALSE(orv::EntryDateTime(entry).IsValid());
    entry.second = 0;
    entry.day = 0;
    EXPECT_FALSE(orv::EntryDateTime(entry).IsValid());
    entry.day = 32;
    EXPECT_FALSE(orv::EntryDateTime(entry).IsValid());
}

} // namespace
