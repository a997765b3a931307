// What the columns of a listing line must look like before a grammar takes the line:
// a size that is a number, a day, a year, a time of day, a date in digits. A column
// of another form means the line is laid out otherwise, and the grammar leaves it to
// the next one rather than take a name from the wrong place.
#pragma once

#include <optional>
#include <string_view>

namespace orv::detail {

// At least one byte, every one an ASCII digit.
bool AllDigits(std::string_view text);

// A size in digits, also grouped by "," in threes ("9,730"); nothing for any other
// text ("33.5k", "12/16", "").
std::optional<long long> ListedSize(std::string_view text);

// A day of the month of one or two digits, 1 to 31.
std::optional<int> DayOfMonth(std::string_view text);

// A year of four digits.
std::optional<int> FourDigitYear(std::string_view text);

struct ClockTime
{
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool withSeconds = false;
};

// H:MM, HH:MM or HH:MM:SS of a 24-hour clock.
std::optional<ClockTime> ClockTimeOf(std::string_view text);

struct CalendarDate
{
    int year = 0;
    int month = 0;
    int day = 0;
};

// Three parts of digits, split by any of separators, in the order given: "ymd" for
// year, month, day, "mdy", "dmy". The year part has four digits, or two for "mdy";
// month 1-12, day 1-31.
std::optional<CalendarDate> DateOf(std::string_view text, std::string_view separators,
                                   std::string_view order);

} // namespace orv::detail
