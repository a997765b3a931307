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

// The type character and the nine permission letters of field 0; ls adds a "+" for an
// access list, macOS an "@" for extended attributes, SELinux a "." for a context.
std::string_view ModeField(std::string_view line)
{
    const std::string_view mode = FieldText(line, kBlanksTabs, 0, 11);
    if (mode.size() == 11 && (mode[10] == '+' || mode[10] == '@' || mode[10] == '.'))
        return mode.substr(0, 10);
    return mode.size() == 10 ? mode : std::string_view();
}

// Only the server's own mark makes a link: a name may hold " -> " like any other text.
bool IsLinkMode(std::string_view line)
{
    const std::string_view mode = ModeField(line);
    return !mode.empty() && mode[0] == 'l';
}

void TakePermissions(std::string_view line, FTPDirEntry& entry)
{
    const std::string_view mode = ModeField(line);
    if (!mode.empty())
        entry.permissions = PermissionDigits(mode);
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

void TakeSize(std::string_view text, FTPDirEntry& entry)
{
    SizeColumn size = ReadSizeColumn(text);
    entry.size = size.value;
    entry.sizeUnit = std::move(size.unit);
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
        entry.year = YearOf(field).value_or(static_cast<int>(DecimalValue(field)));
    }
}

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

// The entry when field at is the month of the line's date: the day after it, then a
// time of this year or a year, perhaps with the time after it, then the name; the
// size before it. False, entry unchanged, when the day, the year or the time is of
// another shape: the line is laid out otherwise, and the name would be another
// column's text.
bool ReadFromMonth(FTPDirEntry& entry, std::string_view line, int at, int fields,
                   ListingDetection& detection)
{
    const std::optional<int> day = DayOfMonth(FieldText(line, kBlanksTabs, at + 1, 59));
    const std::optional<Field> third = FieldWithin(line, kBlanksTabs, at + 2, 59);
    if (!day || !third)
        return false;
    FTPDirEntry read = entry;
    read.month = MonthOf(FieldText(line, kBlanksTabs, at, 256));
    TakeDay(*day, read);
    Field beforeName = *third;
    bool yearAndTime = false;
    if (IsClockShape(third->text)) {
        read.year = RecentYear(read.month, read.day, detection.today);
        TakeTimeParts(third->text, read);
    } else if (const std::optional<int> year = YearOf(third->text)) {
        read.year = *year;
        const std::optional<Field> fourth = FieldWithin(line, kBlanksTabs, at + 3, 31);
        if (at + 3 < fields - 1 && !read.link && fourth && IsClockShape(fourth->text)) {
            TakeTimeParts(fourth->text, read);
            beforeName = *fourth;
            yearAndTime = true;
        }
    } else {
        return false;
    }
    if (!TakeNameToEnd(line, NameStart(line, beforeName), read.link, read))
        return false;
    TakeFolder(line, read);
    TakeSize(FieldText(line, kBlanksTabs, at - 1, 59), read);
    TakePermissions(line, read);
    // A year and a time: this listing is no DOS listing.
    if (yearAndTime)
        detection.notDos = true;
    entry = read;
    return true;
}

} // namespace

bool ParseAutoLine(FTPDirEntry& entry, std::string_view line, ListingDetection& detection)
{
    entry.permissions = 0;
    entry.link = IsLinkMode(line);
    const int fields = CountFields(line, kBlanksTabs);
    // The leftmost month whose columns read as a date is the date: a word such as an
    // owner "jun" is none.
    for (int at = 1; at <= fields - 2; ++at) {
        if (MonthOf(FieldText(line, kBlanksTabs, at, 256)) &&
            ReadFromMonth(entry, line, at, fields, detection))
            return true;
    }
    return false;
}

namespace {

// Day, month and year of a numeric date's parts: a part of four digits is the year,
// last (15.01.2021) or first (2021-01-15); otherwise the date stays at its presets.
void TakeNumericDate(const std::vector<std::string_view>& parts, FTPDirEntry& entry)
{
    entry.day = 1;
    entry.month = 1;
    entry.year = 1970;
    if (parts.size() != 3 || parts[1].size() == 4)
        return;
    const auto value = [&](size_t at) { return static_cast<int>(DecimalValue(parts[at])); };
    if (parts[2].size() == 4) {
        entry.day = value(0);
        entry.month = value(1);
        entry.year = value(2);
    } else if (parts[0].size() == 4) {
        entry.year = value(0);
        entry.month = value(1);
        entry.day = value(2);
    }
}

// Hour and minute, and the second when the time gives it, of a time of day.
void TakeNumericTime(std::string_view time, FTPDirEntry& entry)
{
    entry.hour = static_cast<int>(DecimalValue(FieldText(time, ":", 0, 2)));
    entry.minute = static_cast<int>(DecimalValue(FieldText(time, ":", 1, 2)));
    entry.grain = TimeGrain::Minute;
    if (CountFields(time, ":") >= 3) {
        entry.second = static_cast<int>(DecimalValue(FieldText(time, ":", 2, 2)));
        entry.grain = TimeGrain::Second;
    }
}

} // namespace

bool ParseAltAutoLine(FTPDirEntry& entry, std::string_view line)
{
    entry = FTPDirEntry();
    if (CountFields(line, kBlanksTabs) < 8)
        return false;
    // The date and the time of day where ls writes them: without them the name's
    // place is not known. A zone after the time (ls --full-time) stands before the name.
    const std::optional<std::vector<std::string_view>> date =
        DateParts(FieldText(line, kBlanksTabs, 5, 31), "-./");
    const std::optional<Field> time = FindField(line, kBlanksTabs, 6);
    if (!date || !IsClockShape(time->text) || IsZoneOffset(FieldText(line, kBlanksTabs, 7, 31)))
        return false;
    entry.folder = line[0] == 'd';
    entry.link = line[0] == 'l' && Contains(line, kLinkMarker);
    TakePermissions(line, entry);
    TakeSize(FieldText(line, kBlanksTabs, 4, 259), entry);
    TakeNumericDate(*date, entry);
    TakeNumericTime(time->text, entry);
    // ls writes one blank before the name; more belong to it.
    return TakeNameToEnd(line, NameStartAfter(*time), entry.link, entry);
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
    TakeSize(FieldText(line, kBlanksTabs, p - 2, 59), entry);
    TakePermissions(line, entry);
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
    entry.link = IsLinkMode(line);
    const int fields = CountFields(line, kBlanksTabs);
    if (fields < 3)
        return false;
    bool matched = false;
    for (int f = 2; f < fields - 1; ++f) {
        const int month = MonthOf(FieldText(line, kBlanksTabs, f, 256));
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

// The columns of ls -l before the name: a month, a day and a time or a year, or else a
// dotted year.month.day. Where they are not, the name column holds another column's
// text or a word of the name.
bool HasLsDateColumns(std::string_view line, bool dotted)
{
    const std::string_view date = FieldText(line, kBlanksTabs, 5, 31);
    if (dotted)
        return DateParts(date, ".,").has_value();
    const std::string_view yearOrTime = FieldText(line, kBlanksTabs, 7, 31);
    return MonthOf(date) && DayOfMonth(FieldText(line, kBlanksTabs, 6, 59)) &&
           (IsClockShape(yearOrTime) || YearOf(yearOrTime));
}

} // namespace

bool ParseGenericLine(FTPDirEntry& entry, std::string_view line, int nameIndex, int sizeIndex,
                      const CalendarDay& today)
{
    const int sizeColumn = sizeIndex < 0 ? 4 : sizeIndex;
    int nameColumn = nameIndex < 0 ? 8 : nameIndex;
    entry.link = IsLinkMode(line);
    const bool dotted =
        CountFields(line, kBlanksTabs) == 7 && Contains(FieldText(line, kBlanksTabs, 5, 31), ".");
    // Columns the account names are its own layout; without them the line must be
    // laid out as ls writes it, or the name would come from another column.
    if (nameIndex < 0 && sizeIndex < 0 && !HasLsDateColumns(line, dotted))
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
    TakePermissions(line, entry);
    entry.folder = !line.empty() && IsFolderMark(line[0]);
    TakeSize(FieldText(line, kBlanksTabs, sizeColumn, 59), entry);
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
