// Times of a pair compare at the coarser grain its listings give: seconds (a local scan,
// SFTP), minutes (an FTP list line's "HH:MM") or days (a list line's year).
#include "folders/ListedTimes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

int64_t LocalMs(int year, int month, int day, int hour, int minute, int second)
{
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&t)) * 1000;
}

// The grain is what the listing said, never guessed from the time: an SFTP time of
// exactly noon or of :00 seconds is a second like any other.
TEST(ListedTimes, APairComparesAtTheCoarserGrainOfItsSides)
{
    const int64_t local = LocalMs(2024, 3, 5, 14, 7, 33);
    struct Case
    {
        const char* what;
        int64_t remote;
        TimeGrain grain;
        int order; // local against remote
    };
    const Case cases[] = {
        {"same second", LocalMs(2024, 3, 5, 14, 7, 33), TimeGrain::Second, 0},
        {"a second later on SFTP", LocalMs(2024, 3, 5, 14, 7, 34), TimeGrain::Second, -1},
        {"an SFTP time at :00", LocalMs(2024, 3, 5, 14, 7, 0), TimeGrain::Second, 1},
        {"an SFTP time at noon", LocalMs(2024, 3, 5, 12, 0, 0), TimeGrain::Second, 1},
        {"a list line's minute", LocalMs(2024, 3, 5, 14, 7, 0), TimeGrain::Minute, 0},
        {"the next minute", LocalMs(2024, 3, 5, 14, 8, 0), TimeGrain::Minute, -1},
        {"an old file's day, read as noon", LocalMs(2024, 3, 5, 12, 0, 0), TimeGrain::Day, 0},
        {"an old file's day at midnight", LocalMs(2024, 3, 5, 0, 0, 0), TimeGrain::Day, 0},
        {"the day before", LocalMs(2024, 3, 4, 12, 0, 0), TimeGrain::Day, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareListedTimes(local, TimeGrain::Second, c.remote, c.grain), c.order)
            << c.what;
        EXPECT_EQ(CompareListedTimes(c.remote, c.grain, local, TimeGrain::Second), -c.order)
            << c.what;
    }
    // Two lines of one listing to the minute, and a minute against a day.
    EXPECT_EQ(CompareListedTimes(LocalMs(2024, 3, 5, 14, 7, 0), TimeGrain::Minute,
                                 LocalMs(2024, 3, 5, 14, 9, 0), TimeGrain::Minute),
              -1);
    EXPECT_EQ(CompareListedTimes(LocalMs(2024, 3, 5, 14, 7, 0), TimeGrain::Minute,
                                 LocalMs(2024, 3, 5, 12, 0, 0), TimeGrain::Day),
              0);
}

} // namespace
