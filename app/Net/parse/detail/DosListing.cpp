#include "Net/parse/detail/ColumnForms.h"
#include "Net/parse/detail/ListingFamilies.h"

namespace orv::detail {
namespace {

struct DosClock
{
    std::string_view time; // "02:05", "10:22:33"
    char half = 0;         // the first letter after it: "P" of PM, "A" of AM
};

// 02:05PM, 10:22:33AM or a 24-hour 14:05.
std::optional<DosClock> DosClockOf(std::string_view text)
{
    const size_t digitsEnd = text.find_last_of("0123456789") + 1;
    const std::string_view clock = text.substr(0, std::min(digitsEnd, text.size()));
    const std::string_view half = text.substr(clock.size());
    if (!IsClockShape(clock) || half.size() > 2)
        return std::nullopt;
    for (const char c : half)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return std::nullopt;
    return DosClock{clock, half.empty() ? '\0' : half[0]};
}

// "<DIR>" and the like stand where a file's size does.
bool IsKindMark(std::string_view text)
{
    return text.size() > 2 && text.front() == '<' && text.back() == '>';
}

int DosYear(std::string_view part)
{
    const long long value = DecimalValue(part);
    return value < 100 ? YearUpTo79Is2000s(value) : static_cast<int>(value);
}

// Month-day-year as IIS writes it; a four-digit year first (2021-01-15), a first part
// that is no month (15-01-21) and dots (15.01.2021) put the day first.
void TakeDate(std::string_view text, const std::vector<std::string_view>& parts, FTPDirEntry& entry)
{
    const auto value = [&](size_t at) { return static_cast<int>(DecimalValue(parts[at])); };
    if (parts[0].size() == 4) {
        entry.year = value(0);
        entry.month = value(1);
        entry.day = value(2);
        return;
    }
    const bool dayFirst = Contains(text, ".") || value(0) > 12;
    entry.month = value(dayFirst ? 1 : 0);
    entry.day = value(dayFirst ? 0 : 1);
    entry.year = DosYear(parts[2]);
}

void TakeTime(const DosClock& clock, FTPDirEntry& entry)
{
    entry.hour = 12;
    entry.minute = 0;
    entry.second = 0;
    TakeTimeParts(clock.time, entry);
    if ((clock.half == 'P' || clock.half == 'p') && entry.hour < 12)
        entry.hour += 12;
    else if ((clock.half == 'A' || clock.half == 'a') && entry.hour == 12)
        entry.hour = 0;
}

} // namespace

bool ParseDOSLine(FTPDirEntry& entry, std::string_view line, int nameIndex, bool nameToEnd,
                  int sizeIndex)
{
    // The date, the time, and "<DIR>" or the size before the name: another line that
    // begins with a digit has its name elsewhere.
    const std::string_view dateText = FieldText(line, kBlanks, 0, 19);
    const std::optional<std::vector<std::string_view>> date = DateParts(dateText, "-/.");
    const std::optional<DosClock> clock = DosClockOf(FieldText(line, kBlanks, 1, 31));
    const std::string_view mark = FieldText(line, kBlanks, 2, 259);
    const std::optional<Field> name = FindField(line, kBlanksTabs, nameIndex < 0 ? 3 : nameIndex);
    if (!date || date->size() != 3 || !clock || !(IsSizeShape(mark) || IsKindMark(mark)) || !name)
        return false;
    if (!(nameToEnd ? TakeNameToEnd(line, name->offset, false, entry)
                    : TakeNameField(line, *name, false, entry)))
        return false;
    entry.folder = mark.size() > 1 && (mark[1] == 'd' || mark[1] == 'D');
    SizeColumn size =
        ReadSizeColumn(sizeIndex < 0 ? mark : FieldText(line, kBlanks, sizeIndex, 59));
    entry.size = size.value;
    entry.sizeUnit = std::move(size.unit);
    TakeDate(dateText, *date, entry);
    TakeTime(*clock, entry);
    return true;
}

} // namespace orv::detail
