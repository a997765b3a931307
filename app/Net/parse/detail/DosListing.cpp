#include "Net/parse/detail/ColumnForms.h"
#include "Net/parse/detail/ListingFamilies.h"

namespace orv::detail {
namespace {

// 02:05PM, 10:22AM or a 24-hour 14:05.
std::optional<ClockTime> DosTime(std::string_view text)
{
    const size_t digitsEnd = text.find_last_of("0123456789") + 1;
    const std::string_view half = text.substr(std::min(digitsEnd, text.size()));
    const std::string_view clock = text.substr(0, digitsEnd);
    const std::optional<ClockTime> time = ClockTimeOf(clock);
    if (!time || CountFields(clock, ":") != 2)
        return std::nullopt;
    if (half.empty())
        return time;
    const bool pm = StartsWithNoCase(half, "PM");
    if (half.size() != 2 || !(pm || StartsWithNoCase(half, "AM")) || time->hour < 1 ||
        time->hour > 12)
        return std::nullopt;
    ClockTime read = *time;
    if (pm && read.hour < 12)
        read.hour += 12;
    else if (!pm && read.hour == 12)
        read.hour = 0;
    return read;
}

// "<DIR>" and the like stand where a file's size does.
bool IsKindMark(std::string_view text)
{
    return text.size() > 2 && text.front() == '<' && text.back() == '>';
}

} // namespace

bool ParseDOSLine(FTPDirEntry& entry, std::string_view line, int nameIndex, bool nameToEnd,
                  int sizeIndex)
{
    // mm-dd-yy or mm-dd-yyyy, the time, and "<DIR>" or the size.
    const std::optional<CalendarDate> date = DateOf(FieldText(line, kBlanks, 0, 19), "-", "mdy");
    const std::optional<ClockTime> time = DosTime(FieldText(line, kBlanks, 1, 31));
    const std::string_view mark = FieldText(line, kBlanks, 2, 259);
    const std::optional<long long> size = ListedSize(mark);
    const std::optional<Field> name = FindField(line, kBlanksTabs, nameIndex < 0 ? 3 : nameIndex);
    if (!date || !time || !(size || IsKindMark(mark)) || !name)
        return false;
    if (!(nameToEnd ? TakeNameToEnd(line, name->offset, false, entry)
                    : TakeNameField(line, *name, false, entry)))
        return false;
    entry.folder = mark.size() > 1 && (mark[1] == 'd' || mark[1] == 'D');
    entry.size = sizeIndex < 0 ? size.value_or(0) : FieldValue(line, kBlanks, sizeIndex, 59, 0);
    entry.month = date->month;
    entry.day = date->day;
    entry.year = date->year < 100 ? YearUpTo79Is2000s(date->year) : date->year;
    entry.hour = time->hour;
    entry.minute = time->minute;
    entry.second = 0;
    return true;
}

} // namespace orv::detail
