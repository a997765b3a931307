/*
 * Reads an OS-9000 entry by column number: date, time, attributes, size, then the name up to the
 * end of the line. The record is filled as far as the columns allow and the line is judged only at
 * the end, so after false it may hold partial values.
 */
#include "Net/parse/detail/ListingFamilies.h"

namespace orv::detail {

bool ParseOS9000Line(FTPDirEntry& entry, std::string_view line)
{
    entry.permissions = 0;
    // Its listings mark no links: a name holding " -> " is a name.
    entry.link = false;
    const std::optional<Field> name = FindField(line, kBlanksTabs, 6);
    const bool named = name && TakeNameToEnd(line, name->offset, false, entry);
    const std::string_view attributes = FieldText(line, kBlanksTabs, 3, 31);
    entry.folder = !attributes.empty() && (attributes[0] == 'd' || attributes[0] == 'D');
    entry.size = FieldValue(line, kBlanksTabs, 5, 59, 0);
    // yy/mm/dd
    const std::string_view date = FieldText(line, kBlanksTabs, 1, 31);
    entry.year = 1900;
    // "21/01/15" gives 2021, January 15. An absent month or day keeps the record's value.
    if (const std::optional<Field> year = FindField(date, " /", 0))
        entry.year = YearUpTo79Is2000s(DecimalValue(year->text));
    entry.month = static_cast<int>(FieldValue(date, " /", 1, 59, entry.month));
    entry.day = static_cast<int>(FieldValue(date, " /", 2, 59, entry.day));
    // hhmm
    const std::string_view time = FieldText(line, kBlanksTabs, 2, 31);
    entry.hour = static_cast<int>(DecimalValue(time.substr(0, 2)));
    // The length test guards substr, which throws when the start lies past the end; "1405" gives
    // 14 and 5, "14" gives minute 0.
    entry.minute = static_cast<int>(DecimalValue(time.size() > 2 ? time.substr(2, 2) : ""));
    entry.second = 0;
    // Entries are indented, so a line that starts at the margin is refused however many fields it
    // has.
    const bool indented = !line.empty() && (line[0] == ' ' || line[0] == '\t');
    return indented && CountFields(line, kBlanksTabs) >= 7 && named && !entry.name.empty();
}

} // namespace orv::detail
