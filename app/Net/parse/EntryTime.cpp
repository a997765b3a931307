#include "Net/parse/EntryTime.h"

namespace orv {
namespace {

bool InRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

wxDateTime MakeTime(int year, int month, int day, int hour, int minute, int second, bool utc)
{
    if (!InRange(year, 1, 9999) || !InRange(month, 1, 12) || !InRange(hour, 0, 23) ||
        !InRange(minute, 0, 59) || !InRange(second, 0, 60))
        return wxDateTime();
    const wxDateTime::Month wxMonth = static_cast<wxDateTime::Month>(month - 1);
    if (!InRange(day, 1, wxDateTime::GetNumberOfDays(wxMonth, year)))
        return wxDateTime();
    wxDateTime time(static_cast<wxDateTime::wxDateTime_t>(day), wxMonth, year,
                    static_cast<wxDateTime::wxDateTime_t>(hour),
                    static_cast<wxDateTime::wxDateTime_t>(minute),
                    static_cast<wxDateTime::wxDateTime_t>(std::min(second, 59)));
    return utc ? time.MakeFromTimezone(wxDateTime::UTC) : time;
}

} // namespace

wxDateTime EntryDateTime(const FTPDirEntry& entry)
{
    if (entry.day == 0 || entry.second < 0)
        return wxDateTime();
    return MakeTime(entry.year, entry.month, entry.day, entry.hour, entry.minute, entry.second,
                    entry.utc);
}

} // namespace orv
