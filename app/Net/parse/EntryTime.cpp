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

int Digits(std::string_view text, size_t at, size_t count)
{
    int value = 0;
    for (const char c : text.substr(at, count))
        value = value * 10 + (c - '0');
    return value;
}

} // namespace

wxDateTime EntryDateTime(const FTPDirEntry& entry)
{
    if (entry.day == 0 || entry.second < 0)
        return wxDateTime();
    return MakeTime(entry.year, entry.month, entry.day, entry.hour, entry.minute, entry.second,
                    entry.utc);
}

wxDateTime ParseUtcTimestamp(std::string_view text)
{
    const size_t digits = text.find_first_not_of("0123456789");
    const std::string_view fraction =
        digits == std::string_view::npos ? std::string_view() : text.substr(digits);
    const bool fractionOk =
        fraction.empty() || (fraction.size() > 1 && fraction[0] == '.' &&
                             fraction.find_first_not_of("0123456789", 1) == std::string_view::npos);
    if ((digits == std::string_view::npos ? text.size() : digits) != 14 || !fractionOk)
        return wxDateTime();
    return MakeTime(Digits(text, 0, 4), Digits(text, 4, 2), Digits(text, 6, 2), Digits(text, 8, 2),
                    Digits(text, 10, 2), Digits(text, 12, 2), true);
}

} // namespace orv
