#include "Net/parse/EntryTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

// 2021-01-15 10:22:33 UTC.
const time_t kReportTime = 1610706153;

// In New York, far from UTC, so a time read as local instead of UTC shows. The toolkit
// keeps the zone it first saw, so the zone is set in a child process of its own.
void CheckEntryTimesInNewYork()
{
    ::setenv("TZ", "America/New_York", 1);
    tzset();
    orv::FTPDirEntry entry;
    entry.year = 2021;
    entry.month = 1;
    entry.day = 15;
    entry.hour = 10;
    entry.minute = 22;
    entry.second = 33;
    entry.utc = true;
    bool right = orv::EntryDateTime(entry).GetTicks() == kReportTime;
    entry.utc = false;
    // New York is five hours behind UTC in January.
    right = right && orv::EntryDateTime(entry).GetTicks() == kReportTime + 5 * 3600;
    entry.second = -1;
    right = right && !orv::EntryDateTime(entry).IsValid();
    entry.second = 0;
    entry.day = 0;
    right = right && !orv::EntryDateTime(entry).IsValid();
    entry.day = 32;
    right = right && !orv::EntryDateTime(entry).IsValid();
    std::exit(right ? 0 : 1);
}

TEST(EntryTime, EntriesGiveUtcOrLocalTimeByFamily)
{
    // A fresh process: a fork would keep the zone an earlier test made the toolkit see.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(CheckEntryTimesInNewYork(), ::testing::ExitedWithCode(0), "");
}

} // namespace
