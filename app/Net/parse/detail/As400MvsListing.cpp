/*
 * Reads one AS/400 or MVS listing line into an entry. Both parsers count the blank-separated
 * fields first, and that count picks the column layout, in which -1 stands for a column the layout
 * lacks. Name, size, date and time are then taken by column, and date or time parts that are
 * missing keep the defaults set beforehand. After a false answer the entry may be partly filled.
 */
#include "Net/parse/detail/ListingFamilies.h"

namespace orv::detail {
namespace {

bool NoCaseEquals(std::string_view a, std::string_view b)
{
    // A prefix of equal length is the whole text, so "*DIR" does not match "*DIRX".
    return a.size() == b.size() && StartsWithNoCase(a, b);
}

// The parts of a date or time, each only when present.
void TakeParts(std::string_view text, std::string_view separators, int* const (&targets)[3])
{
    for (int i = 0; i < 3; ++i) {
        if (const std::optional<Field> part = FindField(text, separators, i))
            *targets[i] = static_cast<int>(DecimalValue(part->text));
    }
}

// Field numbers counted from 0, or -1 for a column that is not there.
struct As400Columns
{
    int size, date, time, type, name;
};

As400Columns As400ColumnsFor(int fields)
{
    if (fields == 3)
        return {-1, -1, -1, 1, 2};
    if (fields == 5)
        return {0, 1, 2, 3, 4};
    // Also reached with 1, 2 or 4 fields. Those lines have no field 5, so ParseAS400Line finds no
    // name and refuses them.
    return {1, 2, 3, 4, 5};
}

bool IsAs400Folder(std::string_view type)
{
    for (const char* folder : {"*DIR", "*DDIR", "*LIB", "*FLR"}) {
        if (NoCaseEquals(type, folder))
            return true;
    }
    return false;
}

// The separator decides the order: "04/15/2023" is month, day, year, while "2023-04-15" is year,
// month, day. With slashes a missing year stays 1990.
void TakeAs400Date(std::string_view date, FTPDirEntry& entry)
{
    entry.day = 1;
    entry.month = 1;
    entry.year = 1990;
    if (Contains(date, "/")) {
        TakeParts(date, "/", {&entry.month, &entry.day, &entry.year});
    } else {
        entry.year = 0;
        TakeParts(date, "-", {&entry.year, &entry.month, &entry.day});
    }
    entry.year = YearBelow1900(entry.year);
}

} // namespace

bool ParseAS400Line(FTPDirEntry& entry, std::string_view line)
{
    entry.permissions = 0;
    // Its listings mark no links: a name holding " -> " is a name.
    entry.link = false;
    const int fields = CountFields(line, kBlanksTabs);
    const As400Columns columns = As400ColumnsFor(fields);
    const std::optional<Field> name = FindField(line, kBlanksTabs, columns.name);
    // Every object type is written "*FILE", "*MEM", "*DIR" ...: where the type column
    // holds other text, the line is of another layout and the name column another
    // column's text.
    const std::string_view type = FieldText(line, kBlanksTabs, columns.type, 31);
    // The order of the tests counts: type is known not to be empty before its first byte is read,
    // and name is known to exist before its offset is used.
    if (!name || type.empty() || type[0] != '*' || !TakeNameToEnd(line, name->offset, false, entry))
        return false;
    entry.folder = IsAs400Folder(type);
    // Folders of the integrated file system are listed with a trailing "/".
    if (!entry.name.empty() && entry.name.back() == '/') {
        // "REPORTS/" becomes the folder "REPORTS", whatever the type column says; the slash is not
        // part of the name.
        entry.name.pop_back();
        entry.folder = true;
    }
    entry.size = columns.size < 0 ? 0 : FieldValue(line, kBlanksTabs, columns.size, 59, 0);
    if (columns.date < 0) {
        entry.day = 1;
        entry.month = 1;
        entry.year = 1970;
    } else {
        TakeAs400Date(FieldText(line, kBlanksTabs, columns.date, 19), entry);
    }
    if (columns.time < 0) {
        entry.hour = 0;
        entry.minute = 0;
        // Without a time column second is -1, which keeps the entry distinct from one listed at
        // midnight, where it is 0.
        entry.second = -1;
    } else {
        entry.hour = entry.minute = entry.second = 0;
        TakeParts(FieldText(line, kBlanksTabs, columns.time, 19),
                  ".:", {&entry.hour, &entry.minute, &entry.second});
    }
    return fields == 3 || fields >= 5;
}

namespace {

// Digits are allowed from the second character on: "A1" passes, "1A" does not.
bool IsMemberNameChar(char c, bool first)
{
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool national = c == '#' || c == '$' || c == '@';
    return letter || national || (!first && c >= '0' && c <= '9');
}

bool IsMemberName(std::string_view line, std::string_view name)
{
    // The name has to open the line, so an indented word is no member name even when its
    // characters fit.
    if (name.empty() || name.size() > 8 || line.substr(0, name.size()) != name)
        return false;
    for (size_t i = 0; i < name.size(); ++i) {
        if (!IsMemberNameChar(name[i], i == 0))
            return false;
    }
    return true;
}

struct MvsColumns
{
    int name, organisation, size, date, time;
};

} // namespace

bool ParseMVSLine(FTPDirEntry& entry, std::string_view line)
{
    entry.permissions = 0;
    entry.link = false;
    const int fields = CountFields(line, kBlanksTabs);
    entry.second = 0;
    MvsColumns columns{};
    switch (fields) {
    case 1: {
        const std::string_view name = FieldText(line, kBlanksTabs, 0, kNameLimit);
        entry.name = std::string(name);
        entry.size = -1;
        entry.day = 1;
        entry.month = 1;
        entry.year = 1970;
        entry.second = -1;
        // A single word could be any text, so it counts as an entry only in the form of a member
        // name.
        return IsMemberName(line, name);
    }
    case 2:
        columns = {1, -1, -1, -1, -1};
        break;
    case 9:
        columns = {0, -1, 5, 3, 4};
        break;
    case 10:
        columns = {9, 8, 4, 2, -1};
        break;
    // Lines with any other number of fields match no layout and are refused before a name is
    // taken.
    default:
        return false;
    }
    // Each layout's name column is below its field count, so the field exists and is used without
    // a test.
    const std::optional<Field> name = FindField(line, kBlanksTabs, columns.name);
    const bool last = columns.name == fields - 1;
    // A name in the last column runs to the line's end; one in the first column must stop before
    // the columns after it.
    if (!(last ? TakeNameToEnd(line, name->offset, false, entry)
               : TakeNameField(line, *name, false, entry)))
        return false;
    entry.folder = columns.organisation >= 0 &&
                   NoCaseEquals(FieldText(line, kBlanksTabs, columns.organisation, 31), "PO");
    entry.size = columns.size < 0 ? -1 : FieldValue(line, kBlanksTabs, columns.size, 59, 0);
    bool valid = true;
    if (columns.date < 0) {
        entry.day = 1;
        entry.month = 1;
        entry.year = 1970;
    } else {
        const std::string_view date = FieldText(line, kBlanksTabs, columns.date, 19);
        // A column without a slash is no date and makes the line invalid. "2024/03" passes and
        // keeps day 1.
        valid = CountFields(date, "/") >= 2;
        entry.month = 1;
        entry.day = 1;
        entry.year = 1990;
        TakeParts(date, "/", {&entry.year, &entry.month, &entry.day});
        entry.year = YearBelow1900(entry.year);
    }
    if (columns.time < 0) {
        entry.hour = 0;
        entry.minute = 0;
        // Neither layout without a time column tells more than the day. With 10 fields second
        // stays 0, with 2 it becomes -1.
        entry.grain = TimeGrain::Day;
        if (fields == 2)
            entry.second = -1;
    } else {
        const std::string_view time = FieldText(line, kBlanksTabs, columns.time, 19);
        // "14:05" is enough: second keeps the 0 set at the top.
        valid = valid && CountFields(time, ":") >= 2;
        entry.hour = entry.minute = 0;
        TakeParts(time, ":", {&entry.hour, &entry.minute, &entry.second});
    }
    // The two-field layout has no date or time to check, so the line's first word has to identify
    // it.
    if (fields == 2)
        return line.substr(0, 8) == "Migrated";
    return valid;
}

} // namespace orv::detail
