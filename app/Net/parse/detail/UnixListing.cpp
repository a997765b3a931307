#include "Net/parse/MonthNames.h"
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

bool ParseAutoLine(FTPDirEntry& entry, std::string_view line, ListingDetection& detection)
{
    entry.permissions = 0;
    entry.link = Contains(line, kLinkMarker);
    const int fields = CountFields(line, kBlanksTabs);
    if (fields < 3)
        return false;
    int at = 1;
    while (at <= fields - 2 && (FieldText(line, kBlanksTabs, at, 256).size() != 3 ||
                                !MonthOf(FieldText(line, kBlanksTabs, at, 256))))
        ++at;
    if (at > fields - 2)
        return false;
    entry.month = MonthOf(FieldText(line, kBlanksTabs, at, 256));
    if (!TakeDay(FieldValue(line, kBlanksTabs, at + 1, 59, 0), entry))
        return false;
    const std::optional<Field> third = FindField(line, kBlanksTabs, at + 2);
    if (!third)
        return false;
    Field beforeName = *third;
    if (third->text.size() <= 31 && Contains(third->text, ":")) {
        TakeYearOrTime(third->text, entry.month, entry.day, detection.today, entry);
    } else {
        if (third->text.size() > 59)
            return false;
        entry.year = static_cast<int>(DecimalValue(third->text));
        const std::optional<Field> time = FindField(line, kBlanksTabs, at + 3);
        if (at + 3 < fields - 1 && !entry.link && time->text.size() <= 31 &&
            Contains(time->text, ":")) {
            TakeTimeParts(time->text, entry);
            beforeName = *time;
            detection.notDos = true;
        }
    }
    if (!TakeNameToEnd(line, NameStartAfter(beforeName), entry.link, entry))
        return false;
    TakeFolder(line, entry);
    entry.size = FieldValue(line, kBlanksTabs, at - 1, 59, 0);
    TakeMode(line, entry);
    return true;
}

bool ParseAltAutoLine(FTPDirEntry& entry, std::string_view line)
{
    entry = FTPDirEntry();
    entry.folder = !line.empty() && line[0] == 'd';
    entry.link = !line.empty() && line[0] == 'l' && Contains(line, kLinkMarker);
    if (CountFields(line, kBlanksTabs) < 8)
        return false;
    const std::string_view mode = FieldText(line, kBlanksTabs, 0, 11);
    if (mode.size() == 10)
        entry.permissions = PermissionDigits(mode);
    entry.size = FieldValue(line, kBlanksTabs, 4, 259, 0);
    entry.day = 1;
    entry.month = 1;
    entry.year = 1970;
    const std::string_view date = FieldText(line, kBlanksTabs, 5, 256);
    if (CountFields(date, "-.") == 3) {
        const std::string_view parts[] = {FieldText(date, "-.", 0, 4), FieldText(date, "-.", 1, 4),
                                          FieldText(date, "-.", 2, 4)};
        int* const dayMonthYear[] = {&entry.day, &entry.month, &entry.year};
        int* const yearMonthDay[] = {&entry.year, &entry.month, &entry.day};
        int* const* order = parts[2].size() == 4   ? dayMonthYear
                            : parts[1].size() == 4 ? nullptr
                            : parts[0].size() == 4 ? yearMonthDay
                                                   : nullptr;
        for (int i = 0; order && i < 3; ++i)
            *order[i] = static_cast<int>(DecimalValue(parts[i]));
    }
    const std::optional<Field> time = FindField(line, kBlanksTabs, 6);
    const int timeParts = CountFields(time->text, ":");
    if (timeParts >= 2) {
        int* const targets[] = {&entry.hour, &entry.minute, &entry.second};
        for (int i = 0; i < std::min(timeParts, 3); ++i)
            *targets[i] = static_cast<int>(DecimalValue(FieldText(time->text, ":", i, 2)));
    }
    std::string_view name = line.substr(time->End());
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

bool ParseGenericLine(FTPDirEntry& entry, std::string_view line, int nameIndex, int sizeIndex,
                      const CalendarDay& today)
{
    const int sizeColumn = sizeIndex < 0 ? 4 : sizeIndex;
    int nameColumn = nameIndex < 0 ? 8 : nameIndex;
    entry.link = Contains(line, kLinkMarker);
    const bool dotted =
        CountFields(line, kBlanksTabs) == 7 && Contains(FieldText(line, kBlanksTabs, 5, 31), ".");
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
    } else {
        entry.month = MonthOf(date) ? MonthOf(date) : 1;
        entry.day = static_cast<int>(FieldValue(line, kBlanksTabs, 6, 59, 0));
        entry.year = 1900;
        entry.hour = 0;
        entry.minute = 0;
        entry.second = 0;
        const std::string_view yearOrTime = FieldText(line, kBlanksTabs, 7, 31);
        TakeYearOrTime(yearOrTime, entry.month, entry.day, today, entry);
    }
    return !entry.name.empty();
}

} // namespace orv::detail
