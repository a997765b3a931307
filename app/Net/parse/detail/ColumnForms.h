// The shapes of the columns a grammar reads a line by: a size, a day, a year, a time
// of day, a date in digits. A grammar takes a line whatever the values say (a time of
// "25:61" gives no date, not a refused line), but a column of another shape where its
// layout puts a date or a time means the line is laid out otherwise: the name would
// come from the wrong place, and the grammar leaves the line to the next one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::detail {

// At least one byte, every one an ASCII digit.
bool AllDigits(std::string_view text);

// A size column. Digits, or digits grouped in threes by ",", "." or "'" ("9,730"), give
// the whole number; a short form with a unit ("4.0K", "33.5k", "2G") gives its leading
// number and the unit; any other text its leading number, as a decimal reading does.
struct SizeColumn
{
    long long value = 0;
    std::string unit; // "K", "M", ... as written; empty for a count of bytes
};
SizeColumn ReadSizeColumn(std::string_view text);
// Whether text is a size of one of the first two forms.
bool IsSizeShape(std::string_view text);

// A day of the month of one or two digits, 1 to 31.
std::optional<int> DayOfMonth(std::string_view text);

// A year of two or four digits; two digits up to 79 are 20xx, the others 19xx.
std::optional<int> YearOf(std::string_view text);

// Two or three parts of digits joined by ":" ("10:22", "9:05:33"), as a time is.
bool IsClockShape(std::string_view text);

// The parts of a date in digits: two or three runs of one to four digits, joined by
// single separators; nothing for another shape.
std::optional<std::vector<std::string_view>> DateParts(std::string_view text,
                                                       std::string_view separators);

// A time zone offset such as "+0200" or "-0530".
bool IsZoneOffset(std::string_view text);

} // namespace orv::detail
