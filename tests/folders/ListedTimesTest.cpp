// Times of a pair with a remote side compare at the grain the remote listing gives:
// seconds (SFTP), minutes (an FTP list line's "HH:MM") or days (a list line's year).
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

TEST(ListedTimes, ARemoteTimeComparesAtItsGrain)
{
    const int64_t local = LocalMs(2024, 3, 5, 14, 7, 33);
    struct Case
    {
        const char* what;
        int64_t remote;
        int order; // local against remote
    };
    const Case cases[] = {
        {"same second", LocalMs(2024, 3, 5, 14, 7, 33), 0},
        {"a second later on SFTP", LocalMs(2024, 3, 5, 14, 7, 34), -1},
        {"a list line's minute", LocalMs(2024, 3, 5, 14, 7, 0), 0},
        {"the next minute", LocalMs(2024, 3, 5, 14, 8, 0), -1},
        {"an old file's day, read as noon", LocalMs(2024, 3, 5, 12, 0, 0), 0},
        {"an old file's day at midnight", LocalMs(2024, 3, 5, 0, 0, 0), 0},
        {"the day before", LocalMs(2024, 3, 4, 12, 0, 0), 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareListedTimes(local, false, c.remote, true), c.order) << c.what;
        EXPECT_EQ(CompareListedTimes(c.remote, true, local, false), -c.order) << c.what;
    }
    // Two local times keep their whole value.
    EXPECT_EQ(CompareListedTimes(local, false, LocalMs(2024, 3, 5, 14, 7, 0), false), 1);
    EXPECT_EQ(GrainOfListedTime(LocalMs(2024, 3, 5, 0, 0, 0)), TimeGrain::Day);
    EXPECT_EQ(GrainOfListedTime(LocalMs(2024, 3, 5, 0, 1, 0)), TimeGrain::Minute);
    EXPECT_EQ(GrainOfListedTime(LocalMs(2024, 3, 5, 12, 0, 1)), TimeGrain::Second);
}

} // namespace
