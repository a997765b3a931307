/*
 * Orders two times after cutting both to whole seconds, minutes or local calendar days.
 */
#include "folders/ListedTimes.h"

#include <algorithm>
#include <ctime>

namespace {

int64_t FloorDiv(int64_t value, int64_t unit)
{
    // Rounds down below zero too: -1 ms in seconds gives -1, where plain division gives 0 and
    // would merge it with the second after the epoch.
    return value >= 0 ? value / unit : -((-value + unit - 1) / unit);
}

std::tm LocalTimeOf(int64_t time)
{
    const std::time_t seconds = static_cast<std::time_t>(FloorDiv(time, 1000));
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

int64_t Cut(int64_t time, TimeGrain grain)
{
    switch (grain) {
    case TimeGrain::Second:
        return FloorDiv(time, 1000);
    case TimeGrain::Minute:
        return FloorDiv(time, 60000);
    case TimeGrain::Day: {
        const std::tm local = LocalTimeOf(time);
        // One number that sorts like the calendar: tm_year 100, tm_mon 0, tm_mday 2 give 20000102.
        return (local.tm_year + 1900) * 10000LL + (local.tm_mon + 1) * 100 + local.tm_mday;
    }
    }
    return time;
}

} // namespace

int CompareListedTimes(int64_t a, TimeGrain aGrain, int64_t b, TimeGrain bGrain)
{
    // Relies on TimeGrain's values rising from fine to coarse.
    const TimeGrain grain = std::max(aGrain, bGrain);
    const int64_t cutA = Cut(a, grain);
    const int64_t cutB = Cut(b, grain);
    return cutA < cutB ? -1 : cutA > cutB ? 1 : 0;
}
