/*
 * Tests whether a column's text has the form of a size, day, year, time or date, and converts it
 * in the same step. Each function returns nothing when the form or a range is wrong, so callers
 * can try another layout. Times and dates are first checked for their number of parts, then each
 * part goes through NumberWithin for its length and range.
 */
#include "Net/parse/detail/ColumnForms.h"

#include "Net/parse/detail/LineFields.h"

namespace orv::detail {
namespace {

std::optional<int> NumberWithin(std::string_view text, size_t fewest, size_t most, int low,
                                int high)
{
    // Length is checked before conversion; the callers here allow at most four digits, so the
    // value fits an int.
    if (text.size() < fewest || text.size() > most || !AllDigits(text))
        return std::nullopt;
    const int value = static_cast<int>(DecimalValue(text));
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

// The number of parts when text is parts joined by single separators, none at
// either end; 0 otherwise.
int PartsBetween(std::string_view text, std::string_view separators)
{
    // CountFields skips empty fields, so comparing it with the separators exposes them: "12::30"
    // has two fields but two separators, which would need three, and gives 0.
    size_t between = 0;
    for (const char c : text)
        between += separators.find(c) != std::string_view::npos;
    const int parts = CountFields(text, separators);
    return static_cast<size_t>(parts) == between + 1 ? parts : 0;
}

} // namespace

bool AllDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<long long> ListedSize(std::string_view text)
{
    // More digits than a 64-bit size holds are no size either.
    constexpr size_t kMostDigits = 18;
    if (AllDigits(text))
        return text.size() <= kMostDigits ? std::optional<long long>(DecimalValue(text))
                                          : std::nullopt;
    const size_t first = text.find(',');
    // Without a comma, first is npos and fails the "> 3" test. For "9,730" first is 1 and the
    // remaining 4 bytes form one whole group.
    if (first == 0 || first > 3 || (text.size() - first) % 4 != 0)
        return std::nullopt;
    std::string digits(text.substr(0, first));
    for (size_t at = first; at < text.size(); at += 4) {
        const std::string_view group = text.substr(at + 1, 3);
        // The length test above leaves whole steps of four bytes, so text[at] is always within the
        // text. "1,234,567" collects "1", "234" and "567".
        if (text[at] != ',' || group.size() != 3 || !AllDigits(group))
            return std::nullopt;
        digits += group;
    }
    if (!AllDigits(digits) || digits.size() > kMostDigits)
        return std::nullopt;
    return DecimalValue(digits);
}

std::optional<int> DayOfMonth(std::string_view text)
{
    return NumberWithin(text, 1, 2, 1, 31);
}

std::optional<int> FourDigitYear(std::string_view text)
{
    return NumberWithin(text, 4, 4, 0, 9999);
}

std::optional<ClockTime> ClockTimeOf(std::string_view text)
{
    const int parts = PartsBetween(text, ":");
    if (parts < 2 || parts > 3)
        return std::nullopt;
    const std::optional<int> hour = NumberWithin(FieldText(text, ":", 0, 2), 1, 2, 0, 23);
    const std::optional<int> minute = NumberWithin(FieldText(text, ":", 1, 2), 2, 2, 0, 59);
    // A time without seconds gets 0 and is told apart by withSeconds. The limit of 60 admits a
    // leap second.
    const std::optional<int> second =
        parts == 3 ? NumberWithin(FieldText(text, ":", 2, 2), 2, 2, 0, 60) : std::optional<int>(0);
    if (!hour || !minute || !second)
        return std::nullopt;
    return ClockTime{*hour, *minute, *second, parts == 3};
}

std::optional<CalendarDate> DateOf(std::string_view text, std::string_view separators,
                                   std::string_view order)
{
    if (PartsBetween(text, separators) != 3 || order.size() != 3)
        return std::nullopt;
    CalendarDate date;
    for (int part = 0; part < 3; ++part) {
        const std::string_view digits = FieldText(text, separators, part, 4);
        std::optional<int> value;
        switch (order[static_cast<size_t>(part)]) {
        case 'y':
            // A two-digit year is returned as written: "03-15-24" in "mdy" order gives year 24, so
            // adding the century is left to the caller.
            value = order == "mdy" && digits.size() == 2 ? NumberWithin(digits, 2, 2, 0, 99)
                                                         : FourDigitYear(digits);
            date.year = value.value_or(0);
            break;
        case 'm':
            value = NumberWithin(digits, 1, 2, 1, 12);
            date.month = value.value_or(0);
            break;
        default:
            value = DayOfMonth(digits);
            date.day = value.value_or(0);
            break;
        }
        // The 0 stored for a bad part never gets out, because the whole date is dropped here. Day
        // and month are not checked against each other, so 31 February passes.
        if (!value)
            return std::nullopt;
    }
    return date;
}

} // namespace orv::detail
