#include "Net/parse/detail/ListingFamilies.h"

namespace orv::detail {
namespace {

// mm-dd-yy or mm-dd-yyyy.
void TakeDate(std::string_view date, FTPDirEntry& entry)
{
    entry.month = static_cast<int>(DecimalValue(FieldText(date, "-", 0, 19)));
    entry.day = static_cast<int>(FieldValue(date, "-", 1, 19, 1));
    if (const std::optional<Field> year = FindField(date, "-", 2))
        entry.year = YearUpTo79Is2000s(DecimalValue(year->text));
}

// 02:05PM, 10:22AM or a 24-hour 14:05.
void TakeTime(std::string_view time, FTPDirEntry& entry)
{
    entry.hour = 12;
    entry.minute = 0;
    entry.second = 0;
    const std::optional<Field> hour = FindField(time, ":", 0);
    if (!hour)
        return;
    entry.hour = static_cast<int>(DecimalValue(hour->text));
    const std::string_view rest = time.substr(hour->End());
    if (rest.size() < 2)
        return;
    entry.minute = static_cast<int>(DecimalValue(rest.substr(1)));
    const size_t mark = rest.find_first_not_of("0123456789", 1);
    if (mark == std::string_view::npos)
        return;
    const char half = rest[mark];
    if ((half == 'P' || half == 'p') && entry.hour < 12)
        entry.hour += 12;
    else if ((half == 'A' || half == 'a') && entry.hour == 12)
        entry.hour = 0;
}

} // namespace

bool ParseDOSLine(FTPDirEntry& entry, std::string_view line, int nameIndex, bool nameToEnd,
                  int sizeIndex)
{
    const std::optional<Field> name = FindField(line, kBlanksTabs, nameIndex < 0 ? 3 : nameIndex);
    if (!name)
        return false;
    if (!(nameToEnd ? TakeNameToEnd(line, name->offset, false, entry)
                    : TakeNameField(line, *name, false, entry)))
        return false;
    const std::string_view mark = FieldText(line, kBlanks, 2, 259);
    entry.folder = mark.size() > 1 && (mark[1] == 'd' || mark[1] == 'D');
    entry.size = FieldValue(line, kBlanks, sizeIndex < 0 ? 2 : sizeIndex, 59, 0);
    TakeDate(FieldText(line, kBlanks, 0, 19), entry);
    TakeTime(FieldText(line, kBlanks, 1, 31), entry);
    return true;
}

} // namespace orv::detail
