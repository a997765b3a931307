#include "FolderSynchronization/RemoteTargetCheck.h"

#include <algorithm>
#include <ctime>

namespace {

enum class Grain
{
    Second,
    Minute,
    Day
};

time_t Seconds(int64_t ms)
{
    return static_cast<time_t>(ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000));
}

// A listing that gives no seconds gives ":00". One that gives only the day gives its
// noon (or midnight), in local time or in UTC as the server's times are read.
Grain GrainOf(int64_t ms)
{
    const time_t seconds = Seconds(ms);
    struct tm local = {}, utc = {};
    localtime_r(&seconds, &local);
    gmtime_r(&seconds, &utc);
    if (ms % 1000 != 0 || local.tm_sec != 0)
        return Grain::Second;
    const auto dayOnly = [](const struct tm& time) {
        return time.tm_min == 0 && (time.tm_hour == 0 || time.tm_hour == 12);
    };
    return dayOnly(local) || dayOnly(utc) ? Grain::Day : Grain::Minute;
}

time_t Truncated(int64_t ms, Grain grain)
{
    time_t seconds = Seconds(ms);
    struct tm local = {};
    localtime_r(&seconds, &local);
    if (grain == Grain::Second)
        return seconds;
    if (grain == Grain::Minute)
        return seconds - local.tm_sec;
    local.tm_sec = local.tm_min = local.tm_hour = 0;
    local.tm_isdst = -1;
    return mktime(&local);
}

} // namespace

bool SameAtListedGrain(int64_t aMs, int64_t bMs)
{
    const Grain grain = std::max(GrainOf(aMs), GrainOf(bMs));
    return Truncated(aMs, grain) == Truncated(bMs, grain);
}

bool ListedAsCompared(bool replaces, const zdPlatform::ItemFacts& seen,
                      const std::map<wxString, zdPlatform::ItemFacts>& now, const wxString& name)
{
    const auto found = now.find(name);
    if (!replaces || found == now.end())
        return !replaces && found == now.end();
    const zdPlatform::ItemFacts& listed = found->second;
    return listed.kind == seen.kind &&
           (seen.kind == zdPlatform::EntryKind::Folder ||
            (listed.size == seen.size && SameAtListedGrain(listed.mtimeMs, seen.mtimeMs)));
}
