/*
 * Checks that two times count as equal when they agree at the precision the coarser one appears to
 * have. Each case builds both from local calendar fields and is compared in both orders.
 */
#include "FolderSynchronization/RemoteTargetCheck.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

// Milliseconds of a local time.
int64_t LocalMs(int year, int month, int day, int hour, int minute, int second, int ms = 0)
{
    // Zeroed first, so that no field reaches mktime with a random value.
    struct tm local = {};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving applies on that date.
    local.tm_isdst = -1;
    // Widened before the multiplication, which would overflow where time_t is 32 bits.
    return int64_t{mktime(&local)} * 1000 + ms;
}

TEST(RemoteTargetCheck, TimesAreComparedAtTheCoarserGrainOfTheTwo)
{
    const struct
    {
        const char* what;
        int64_t a, b;
        bool same;
    } cases[] = {
        {"seconds", LocalMs(2024, 5, 6, 7, 8, 9), LocalMs(2024, 5, 6, 7, 8, 9), true},
        {"another second", LocalMs(2024, 5, 6, 7, 8, 9), LocalMs(2024, 5, 6, 7, 8, 10), false},
        {"a listing to the minute", LocalMs(2024, 5, 6, 7, 8, 59), LocalMs(2024, 5, 6, 7, 8, 0),
         true},
        {"the next minute", LocalMs(2024, 5, 6, 7, 9, 1), LocalMs(2024, 5, 6, 7, 8, 0), false},
        {"a listing to the day", LocalMs(2020, 9, 13, 12, 26, 40), LocalMs(2020, 9, 13, 0, 0, 0),
         true},
        {"a day given as its noon", LocalMs(2020, 9, 13, 18, 26, 40),
         LocalMs(2020, 9, 13, 12, 0, 0), true},
        {"the day after", LocalMs(2020, 9, 14, 0, 0, 1), LocalMs(2020, 9, 13, 0, 0, 0), false},
        {"before 1970", LocalMs(1969, 7, 20, 20, 17, 40), LocalMs(1969, 7, 20, 20, 17, 0), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SameAtListedGrain(c.a, c.b), c.same);
        // Either side may be the coarse one, so swapping the arguments must not change the answer.
        EXPECT_EQ(SameAtListedGrain(c.b, c.a), c.same);
    }
}

} // namespace
