/*
 * Supplies the steps that several listing grammars share: filling the record's name, link target
 * and time, and settling years that are short or absent. The name functions may already have set
 * the link target when they return false, so a refused record must not be used. The year readers
 * give 0 for values they cannot place.
 */
#include "Net/parse/detail/ListingConventions.h"

#include <wx/datetime.h>

#include <tuple>

namespace orv::detail {

CalendarDay LocalToday()
{
    // The clock is read once, so the three parts belong to the same moment even around midnight.
    // wxDateTime counts months from 0, hence the added 1.
    const wxDateTime now = wxDateTime::Now();
    return {now.GetYear(), now.GetMonth() + 1, now.GetDay()};
}

namespace {

int DaysIn(int month, int year)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The added 12 and the remainder keep the index inside the table for months 0 and 13 too; 0
    // reads as December.
    return month == 2 && leap ? 29 : kDays[(month - 1 + 12) % 12];
}

} // namespace

// With today 2024-03-10, March 11 is still 2024 and March 12 becomes 2023. Month and day compare
// as a pair, month first.
int RecentYear(int month, int day, const CalendarDay& today)
{
    int nextMonth = today.month;
    int nextDay = today.day + 1;
    if (nextDay > DaysIn(today.month, today.year)) {
        nextDay = 1;
        // On December 31 tomorrow lies in the next year, so no date of this year is too late.
        if (++nextMonth > 12)
            return today.year;
    }
    return std::make_tuple(month, day) > std::make_tuple(nextMonth, nextDay) ? today.year - 1
                                                                             : today.year;
}

namespace {

// "a -> b -> c" is the link "a" to "b -> c" as well as "a -> b" to "c".
bool HoldsTwoMarkers(std::string_view text)
{
    const size_t first = text.find(kLinkMarker);
    return first != std::string_view::npos &&
           text.find(kLinkMarker, first + kLinkMarker.size()) != std::string_view::npos;
}

} // namespace

bool TakeNameToEnd(std::string_view line, size_t offset, bool link, FTPDirEntry& entry)
{
    // An offset at or past the end gives an empty name and still succeeds; a caller that needs a
    // name must test for it.
    std::string_view name = offset < line.size() ? line.substr(offset) : std::string_view();
    if (link) {
        if (HoldsTwoMarkers(name))
            return false;
        const size_t marker = name.find(kLinkMarker);
        if (marker != std::string_view::npos) {
            entry.linkTarget = std::string(name.substr(marker + kLinkMarker.size()));
            name = name.substr(0, marker);
        }
    }
    // Measured after the target is split off, so a long target does not refuse the entry.
    if (name.size() > kNameLimit)
        return false;
    entry.name = std::string(name);
    return true;
}

bool TakeNameField(std::string_view line, const Field& field, bool link, FTPDirEntry& entry)
{
    if (link) {
        if (HoldsTwoMarkers(line.substr(field.offset)))
            return false;
        // Searched in the whole line, because a field split at blanks cannot hold the marker's own
        // blanks.
        const size_t marker = line.find(kLinkMarker, field.offset);
        if (marker != std::string_view::npos)
            entry.linkTarget = std::string(line.substr(marker + kLinkMarker.size()));
    }
    if (field.text.size() > kNameLimit)
        return false;
    entry.name = std::string(field.text);
    return true;
}

int PermissionDigits(std::string_view mode)
{
    // Position 0 is the entry's type and is skipped. The result is a decimal number that reads
    // like octal: "-rw-r-----" gives 600 + 40 = 640. An "s" or "t" in place of "x" adds nothing.
    if (mode.size() != 10)
        return 0;
    static const char kLetters[] = "rwx";
    static const int kGroupWeights[] = {100, 10, 1};
    static const int kLetterWeights[] = {4, 2, 1};
    int digits = 0;
    for (int group = 0; group < 3; ++group) {
        for (int letter = 0; letter < 3; ++letter) {
            if (mode[1 + group * 3 + letter] == kLetters[letter])
                digits += kGroupWeights[group] * kLetterWeights[letter];
        }
    }
    return digits;
}

void TakeTimeParts(std::string_view time, FTPDirEntry& entry)
{
    // Absent parts keep what the record already held, so callers set defaults first: "14:05"
    // leaves the second alone. Values are not checked for range.
    int* const parts[] = {&entry.hour, &entry.minute, &entry.second};
    entry.grain = TimeGrain::Minute;
    for (int index = 0; index < 3; ++index) {
        if (const std::optional<Field> part = FindField(time, ":", index)) {
            *parts[index] = static_cast<int>(DecimalValue(part->text));
            if (index == 2)
                entry.grain = TimeGrain::Second;
        }
    }
}

// 79 gives 2079, 80 gives 1980, and a three-digit 121, counted from 1900, gives 2021.
int YearUpTo79Is2000s(long long value)
{
    if (value >= 0 && value <= 79)
        return static_cast<int>(2000 + value);
    if (value >= 1901 && value <= 9999)
        return static_cast<int>(value);
    return value >= 0 && value < 1901 ? static_cast<int>(1900 + value) : 0;
}

// 69 gives 2069 and 70 gives 1970; 1900 and later stay as given.
int YearBelow1900(long long value)
{
    if (value > 9999 || value < 0)
        return 0;
    if (value >= 1900)
        return static_cast<int>(value);
    return static_cast<int>(value >= 70 && value <= 99 ? 1900 + value : 2000 + value);
}

// 79 gives 2079 and 80 gives 1980.
int YearStratus(long long value)
{
    if (value > 9999 || value < 0)
        return 0;
    if (value >= 100)
        return static_cast<int>(value);
    return static_cast<int>(value >= 80 ? 1900 + value : 2000 + value);
}

} // namespace orv::detail
