/*
 * Turns a single VMS or Tandem listing line into an entry, keeping nothing between lines. Both
 * parsers take the name first, then fill size, date and time from blank-separated columns, and
 * they share the date reader. A negative name index means the first column.
 */
#include "Net/parse/MonthNames.h"
#include "Net/parse/detail/ListingFamilies.h"

namespace orv::detail {
namespace {

// dd-MMM-yy or dd-MMM-yyyy; nothing when the middle part names no month.
void TakeDayMonthYear(std::string_view date, FTPDirEntry& entry)
{
    // These presets stay when no month is found; "15-JAN-2021" replaces all three.
    entry.day = 1;
    entry.month = 1;
    entry.year = 1970;
    const int month = MonthOf(FieldText(date, "-", 1, 31));
    if (!month)
        return;
    entry.month = month;
    entry.day = static_cast<int>(DecimalValue(FieldText(date, "-", 0, 31)));
    entry.year = YearUpTo79Is2000s(DecimalValue(FieldText(date, "-", 2, 31)));
}

} // namespace

bool ParseVMSLine(FTPDirEntry& entry, std::string_view line, int nameIndex)
{
    const std::optional<Field> name = FindField(line, kBlanksTabs, nameIndex < 0 ? 0 : nameIndex);
    if (name && !TakeNameField(line, *name, false, entry))
        return false;
    // The match may be anywhere in the name, so one with a version, such as "SRC.DIR;1", is a
    // folder too.
    entry.folder = Contains(entry.name, ".DIR");
    entry.size = FieldValue(line, kBlanksTabs, 1, 59, 0);
    TakeDayMonthYear(FieldText(line, kBlanksTabs, 2, 31), entry);
    TakeTimeParts(FieldText(line, kBlanksTabs, 3, 31), entry);
    return true;
}

bool ParseTDLine(FTPDirEntry& entry, std::string_view line, int nameIndex, int sizeIndex)
{
    const std::optional<Field> name = FindField(line, kBlanksTabs, nameIndex < 0 ? 0 : nameIndex);
    if (name && !TakeNameField(line, *name, false, entry))
        return false;
    // Both words must match for the line to be dropped as a column heading; a file named "FILES"
    // with a numeric code is still read.
    if (StartsWithNoCase(entry.name, "File") &&
        StartsWithNoCase(FieldText(line, kBlanksTabs, 1, 63), "Code"))
        return false;
    entry.size = FieldValue(line, kBlanksTabs, sizeIndex < 0 ? 2 : sizeIndex, 59, 0);
    TakeDayMonthYear(FieldText(line, kBlanks, 3, 31), entry);
    TakeTimeParts(FieldText(line, kBlanks, 4, 31), entry);
    entry.folder = false;
    return true;
}

} // namespace orv::detail
