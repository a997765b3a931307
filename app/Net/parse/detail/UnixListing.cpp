#include "Net/parse/MonthNames.h"
#include "Net/parse/detail/ColumnForms.h"
#include "Net/parse/detail/ListingFamilies.h"

namespace orv::detail {
namespace {

bool IsFolderMark(char c)
{
    return c == 'd' || c == 'D';
}

// ls writes one blank between the date and the name, so blanks after it belong to
// the name.
size_t NameStartAfter(const Field& before)
{
    return before.End() + 1;
}

// The mode field: permission digits, and "l" marks a link.
void TakeMode(std::string_view line, FTPDirEntry& entry)
{
    const std::string_view mode = FieldText(line, kBlanksTabs, 0, 11);
    if (mode.size() != 10)
        return;
    entry.permissions = PermissionDigits(mode);
    if (mode[0] == 'l')
        entry.link = true;
}

// A trailing "/" (as ls -F writes) marks a folder.
void TakeFolder(std::string_view line, FTPDirEntry& entry)
{
    if (!entry.name.empty() && entry.name.back() == '/') {
        entry.name.pop_back();
        entry.folder = true;
    } else {
        entry.folder = !line.empty() && IsFolderMark(line[0]);
    }
}

// A day of the month, at noon of a placeholder year until the field after it gives the
// year or the time; false for no day of a month.
bool TakeDay(long long day, FTPDirEntry& entry)
{
    if (day < 1 || day > 31)
        return false;
    entry.day = static_cast<int>(day);
    entry.year = 1990;
    entry.hour = 12;
    entry.minute = 0;
    entry.second = 0;
    entry.grain = TimeGrain::Day;
    return true;
}

// The year, or the time with the recent-file year, from the field after the day.
void TakeYearOrTime(std::string_view field, int month, int day, const CalendarDay& today,
                    FTPDirEntry& entry)
{
    if (Contains(field, ":")) {
        entry.year = RecentYear(month, day, today);
        TakeTimeParts(field, entry);
    } else {
        entry.year = static_cast<int>(DecimalValue(field));
    }
}

} // namespace

namespace {

// NetWare writes "d [RWCEAFMS] owner ..." and aligns its names with blanks.
bool IsNetWareLine(std::string_view line)
{
    const std::string_view kind = FieldText(line, kBlanksTabs, 0, 1);
    const std::string_view rights = FieldText(line, kBlanksTabs, 1, 64);
    return (kind == "d" || kind == "-") && rights.size() > 2 && rights.front() == '[' &&
           rights.back() == ']';
}

// ls writes one blank between the date and the name, so blanks after it belong to
// the name; NetWare's alignment blanks do not.
size_t NameStart(std::string_view line, const Field& before)
{
    if (!IsNetWareLine(line))
        return NameStartAfter(before);
    const size_t start = line.find_first_not_of(kBlanksTabs, before.End());
    return start == std::string_view::npos ? line.size() : start;
}

void TakeClock(const ClockTime& time, FTPDirEntry& entry)
{
    entry.hour = time.hour;
    entry.minute = time.minute;
    entry.second = time.second;
    entry.grain = time.withSeconds ? TimeGrain::Second : TimeGrain::Minute;
}

// The entry when field at is the month of the line's date: the size before it, the
// day after it, then a time of this year or a year, perhaps with the time after it.
// False, entry unchanged, when those columns are of another form.
bool ReadFromMonth(FTPDirEntry& entry, std::string_view line, int at, int fields,
                   ListingDetection& detection)
{
    const std::optional<long long> size = ListedSize(FieldText(line, kBlanksTabs, at - 1, 59));
    const std::optional<int> day = DayOfMonth(FieldText(line, kBlanksTabs, at + 1, 59));
    const std::optional<Field> third = FieldWithin(line, kBlanksTabs, at + 2, 59);
    if (!size || !day || !third)
        return false;
    FTPDirEntry read = entry;
    read.month = MonthOf(FieldText(line, kBlanksTabs, at, 256));
    TakeDay(*day, read);
    Field beforeName = *third;
    bool yearAndTime = false;
    if (const std::optional<ClockTime> time = ClockTimeOf(third->text)) {
        read.year = RecentYear(read.month, read.day, detection.today);
        TakeClock(*time, read);
    } else if (const std::optional<int> year = FourDigitYear(third->text)) {
        read.year = *year;
        const std::optional<Field> fourth = FindField(line, kBlanksTabs, at + 3);
        const std::optional<ClockTime> time =
            at + 3 < fields - 1 && !read.link ? ClockTimeOf(fourth->text) : std::nullopt;
        if (time) {
            TakeClock(*time, read);
            beforeName = *fourth;
            yearAndTime = true;
        }
    } else {
        return false;
    }
    if (!TakeNameToEnd(line, NameStart(line, beforeName), read.link, read))
        return false;
    TakeFolder(line, read);
    read.size = *size;
    TakeMode(line, read);
    // A year and a time: this listing is no DOS listing.
    if (yearAndTime)
        detection.notDos = true;
    entry = read;
    return true;
}

// The day-month-year or year-month-day of a numeric date ("15.01.2021", "2021-01-15").
std::optional<CalendarDate> NumericDate(std::string_view text)
{
    const std::string_view last = FieldText(text, "-.", 2, 4);
    return DateOf(text, "-.", last.size() == 4 ? "dmy" : "ymd");
}

} // namespace

bool ParseAutoLine(FTPDirEntry& entry, std::string_view line, ListingDetection& detection)
{
    entry.permissions = 0;
    entry.link = Contains(line, kLinkMarker);
    const int fields = CountFields(line, kBlanksTabs);
    // The leftmost three-letter month whose columns read right is the date: a word
    // such as an owner "jun" is none.
    for (int at = 1; at <= fields - 2; ++at) {
        const std::string_view word = FieldText(line, kBlanksTabs, at, 256);
        if (word.size() == 3 && MonthOf(word) && ReadFromMonth(entry, line, at, fields, detection))
            return true;
    }
    return false;
}

bool ParseAltAutoLine(FTPDirEntry& entry, std::string_view line)
{
    entry = FTPDirEntry();
    if (CountFields(line, kBlanksTabs) < 8)
        return false;
    // The size, the date and the time of day, each where ls writes them.
    const std::optional<long long> size = ListedSize(FieldText(line, kBlanksTabs, 4, 59));
    const std::optional<CalendarDate> date = NumericDate(FieldText(line, kBlanksTabs, 5, 31));
    const std::optional<Field> timeField = FindField(line, kBlanksTabs, 6);
    const std::optional<ClockTime> time = ClockTimeOf(timeField->text);
    if (!size || !date || !time)
        return false;
    entry.folder = line[0] == 'd';
    entry.link = line[0] == 'l' && Contains(line, kLinkMarker);
    const std::string_view mode = FieldText(line, kBlanksTabs, 0, 11);
    if (mode.size() == 10)
        entry.permissions = PermissionDigits(mode);
    entry.size = *size;
    entry.year = date->year;
    entry.month = date->month;
    entry.day = date->day;
    TakeClock(*time, entry);
    std::string_view name = line.substr(timeField->End());
    const size_t marker = entry.link ? name.find(kLinkMarker) : std::string_view::npos;
    if (marker != std::string_view::npos) {
        entry.linkTarget = std::string(name.substr(marker + kLinkMarker.size()));
        name = name.substr(0, marker);
    }
    const size_t first = name.find_first_not_of(" \t");
    name = first == std::string_view::npos ? std::string_view() : name.substr(first);
    const size_t last = name.find_last_not_of(" \t\r\n");
    name = last == std::string_view::npos ? std::string_view() : name.substr(0, last + 1);
    if (name.size() > kNameLimit)
        return false;
    entry.name = std::string(name);
    return true;
}

namespace {

// A day-before-month match at the month field p.
bool MatchAix(std::string_view line, int p, const CalendarDay& today, bool matchedBefore,
              FTPDirEntry& entry)
{
    if (!TakeDay(FieldValue(line, kBlanksTabs, p - 1, 59, 0), entry))
        return false;
    const std::optional<Field> after = FindField(line, kBlanksTabs, p + 1);
    if (after && after->text.size() <= 31 && Contains(after->text, ":"))
        TakeYearOrTime(after->text, entry.month, entry.day, today, entry);
    else if (after)
        entry.year = static_cast<int>(DecimalValue(after->text));
    else if (!matchedBefore)
        return false;
    const std::optional<Field> name = FindField(line, kBlanksTabs, p + 2);
    if (!name || !TakeNameToEnd(line, name->offset, entry.link, entry))
        return false;
    entry.folder = !line.empty() && IsFolderMark(line[0]);
    entry.size = FieldValue(line, kBlanksTabs, p - 2, 59, 0);
    TakeMode(line, entry);
    return true;
}

// Tries a match on a copy, so a month-like word that is no date changes nothing.
bool TryAix(std::string_view line, int p, int month, const CalendarDay& today, bool matchedBefore,
            FTPDirEntry& entry)
{
    FTPDirEntry candidate = entry;
    candidate.month = month;
    if (!MatchAix(line, p, today, matchedBefore, candidate))
        return false;
    entry = candidate;
    return true;
}

} // namespace

bool ParseAIXLine(FTPDirEntry& entry, std::string_view line, const CalendarDay& today)
{
    entry.permissions = 0;
    entry.month = 0;
    entry.link = Contains(line, kLinkMarker);
    const int fields = CountFields(line, kBlanksTabs);
    if (fields < 3)
        return false;
    bool matched = false;
    for (int f = 2; f < fields - 1; ++f) {
        const std::string_view word = FieldText(line, kBlanksTabs, f, 256);
        const int month = word.size() == 3 ? MonthOf(word) : 0;
        if (month && TryAix(line, f, month, today, matched, entry))
            matched = true;
    }
    // Only when nothing matched: a three-letter word of a name is no month.
    const int fallback = fields - 3;
    if (!matched && fallback >= 1 && FieldText(line, kBlanksTabs, fallback, 256).size() == 3 &&
        TryAix(line, fallback, entry.month ? entry.month : 1, today, matched, entry))
        matched = true;
    return matched;
}

namespace {

// The columns of ls -l: a size, then a month, a day and a time or a year, or else a
// dotted year.month.day.
bool HasLsColumns(std::string_view line, bool dotted)
{
    const std::string_view date = FieldText(line, kBlanksTabs, 5, 31);
    if (!ListedSize(FieldText(line, kBlanksTabs, 4, 59)))
        return false;
    if (dotted)
        return DateOf(date, ".,", "ymd").has_value();
    const std::string_view yearOrTime = FieldText(line, kBlanksTabs, 7, 31);
    return date.size() == 3 && MonthOf(date) && DayOfMonth(FieldText(line, kBlanksTabs, 6, 59)) &&
           (ClockTimeOf(yearOrTime) || FourDigitYear(yearOrTime));
}

} // namespace

bool ParseGenericLine(FTPDirEntry& entry, std::string_view line, int nameIndex, int sizeIndex,
                      const CalendarDay& today)
{
    const int sizeColumn = sizeIndex < 0 ? 4 : sizeIndex;
    int nameColumn = nameIndex < 0 ? 8 : nameIndex;
    entry.link = Contains(line, kLinkMarker);
    const bool dotted =
        CountFields(line, kBlanksTabs) == 7 && Contains(FieldText(line, kBlanksTabs, 5, 31), ".");
    // Columns the account names are its own layout; without them the line must be
    // laid out as ls writes it, or the name would come from another column.
    if (nameIndex < 0 && sizeIndex < 0 && !HasLsColumns(line, dotted))
        return false;
    if (dotted)
        nameColumn = 6;
    const std::optional<Field> name = FindField(line, kBlanksTabs, nameColumn);
    if (!name)
        return false;
    const std::optional<Field> before =
        nameIndex < 0 && !dotted ? FindField(line, kBlanksTabs, nameColumn - 1) : std::nullopt;
    if (!TakeNameToEnd(line, before ? NameStartAfter(*before) : name->offset, entry.link, entry))
        return false;
    TakeMode(line, entry);
    entry.folder = !line.empty() && IsFolderMark(line[0]);
    entry.size = FieldValue(line, kBlanksTabs, sizeColumn, 59, 0);
    const std::string_view date = FieldText(line, kBlanksTabs, 5, 31);
    if (dotted) {
        entry.year = static_cast<int>(FieldValue(date, "., ", 0, 59, 0));
        entry.month = static_cast<int>(FieldValue(date, "., ", 1, 59, entry.month));
        entry.day = static_cast<int>(FieldValue(date, "., ", 2, 59, entry.day));
        entry.hour = 0;
        entry.minute = 0;
        entry.grain = TimeGrain::Day;
    } else {
        entry.month = MonthOf(date) ? MonthOf(date) : 1;
        entry.day = static_cast<int>(FieldValue(line, kBlanksTabs, 6, 59, 0));
        entry.year = 1900;
        entry.hour = 0;
        entry.minute = 0;
        entry.second = 0;
        entry.grain = TimeGrain::Day;
        const std::string_view yearOrTime = FieldText(line, kBlanksTabs, 7, 31);
        TakeYearOrTime(yearOrTime, entry.month, entry.day, today, entry);
    }
    return !entry.name.empty();
}

} // namespace orv::detail
