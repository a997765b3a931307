/*
 * Reads a Stratus VOS listing one line at a time, carrying the open section and its remaining
 * entry count between calls in ListingDetection. A heading opens a section and yields no entry;
 * the lines after it are read by that section's columns until the count runs out. Lines must
 * therefore come in listing order, with firstLine set on the first.
 */
#include "Net/parse/detail/ListingFamilies.h"

namespace orv::detail {
namespace {

struct SectionColumns
{
    int size; // -1: none
    int date;
    int time;
    int name;
};

SectionColumns ColumnsOf(int kind)
{
    // Columns count from 0: in a kind 1 line "w 12 seq 21-01-15 10:20:30 a.txt" the size is field
    // 1 and the name field 5.
    switch (kind) {
    case 1:
        return {1, 3, 4, 5};
    case 2:
        return {1, 2, 3, 4};
    default:
        return {-1, 0, 1, 2};
    }
}

bool OpensSection(std::string_view line, ListingDetection& detection)
{
    int kind = 0;
    if (Contains(line, "Files:"))
        kind = 1;
    if (Contains(line, "Dirs:"))
        kind = 2;
    if (Contains(line, "Links:"))
        kind = 3;
    if (!kind)
        return false;
    detection.stratusKind = kind;
    // "Files: 2" gives 2; without a readable count the fallback -1 makes the next line close the
    // section.
    detection.stratusCount = static_cast<int>(FieldValue(line, kBlanks, 1, 59, -1));
    return true;
}

// yy-mm-dd; each part only when present.
void TakeDate(std::string_view date, FTPDirEntry& entry)
{
    if (const std::optional<Field> year = FindField(date, "-", 0))
        entry.year = YearStratus(DecimalValue(year->text));
    if (const std::optional<Field> month = FindField(date, "-", 1))
        entry.month = static_cast<int>(DecimalValue(month->text));
    if (const std::optional<Field> day = FindField(date, "-", 2))
        entry.day = static_cast<int>(DecimalValue(day->text));
}

} // namespace

bool ParseStratusLine(FTPDirEntry& entry, std::string_view line, bool firstLine,
                      ListingDetection& detection)
{
    if (firstLine) {
        detection.stratusKind = 0;
        detection.stratusCount = 0;
    }
    entry.permissions = 0;
    if (detection.stratusKind == 0) {
        OpensSection(line, detection);
        return false;
    }
    if (detection.stratusCount <= 0) {
        detection.stratusKind = 0;
        return false;
    }
    const SectionColumns columns = ColumnsOf(detection.stratusKind);
    entry.link = detection.stratusKind == 3;
    TakeDate(FieldText(line, kBlanks, columns.date, 19), entry);
    TakeTimeParts(FieldText(line, kBlanks, columns.time, 19), entry);
    entry.size = columns.size < 0 ? 0 : FieldValue(line, kBlanks, columns.size, 59, 0);
    const std::optional<Field> name = FindField(line, kBlanksTabs, columns.name);
    // Returns before the countdown, so a line without a name column uses up none of the section's
    // entries.
    if (!name)
        return false;
    entry.folder = detection.stratusKind == 2;
    const bool taken = entry.link ? TakeNameField(line, *name, true, entry)
                                  : TakeNameToEnd(line, name->offset, false, entry);
    // A refused name still counts as one entry. At 0 the next line is tested as a heading again.
    if (--detection.stratusCount == 0)
        detection.stratusKind = 0;
    return taken;
}

} // namespace orv::detail
