/*
 * Holds the month tables and looks a name up in them, taking each month through all four languages
 * before the next. Spellings shared between tables, such as "Jan", stand at the same index, so it
 * does not matter which table matches.
 */
#include "Net/parse/MonthNames.h"

#include "Net/parse/detail/LineFields.h"

namespace orv {

const char* const Month[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// The last name is written as two literals because a hex escape takes in every hex digit that
// follows: joined, the "c" would become part of \xA9.
const char* const MonthFrench[12] = {"Jan",
                                     "F\xC3\xA9v",
                                     "Mar",
                                     "Avr",
                                     "Mai",
                                     "Jun",
                                     "Jul",
                                     "Ao\xC3\xBB",
                                     "Sep",
                                     "Oct",
                                     "Nov",
                                     "D\xC3\xA9"
                                     "c"};
const char* const MonthGerman[12] = {"Jan", "Feb", "M\xC3\xA4r", "Apr", "Mai", "Jun",
                                     "Jul", "Aug", "Sep",        "Okt", "Nov", "Dez"};
const char* const MonthSwedish[12] = {"Jan", "Feb", "Mar", "Apr", "Maj", "Jun",
                                      "Jul", "Aug", "Sep", "Okt", "Nov", "Dec"};

int MonthOf(std::string_view text)
{
    // Every name is three letters, one of them perhaps two bytes: most fields a
    // grammar tries are no month at all.
    if (text.size() != 3 && text.size() != 4)
        return 0;
    for (int month = 0; month < 12; ++month) {
        for (const char* const* table : {Month, MonthFrench, MonthGerman, MonthSwedish}) {
            const std::string_view name(table[month]);
            // The prefix test alone would accept "Marc" as "Mar"; equal sizes make it a whole-name
            // match.
            if (text.size() == name.size() && detail::StartsWithNoCase(text, name))
                return month + 1;
        }
    }
    return 0;
}

} // namespace orv
