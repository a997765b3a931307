#include "Net/parse/detail/ColumnForms.h"

#include "Net/parse/detail/LineFields.h"

namespace orv::detail {
namespace {

size_t DigitRun(std::string_view text, size_t at)
{
    size_t end = at;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    return end - at;
}

// "9,730", "1.234.567", "12'345": groups of three after a first of one to three.
std::optional<long long> GroupedDigits(std::string_view text)
{
    const size_t first = DigitRun(text, 0);
    if (first == 0 || first > 3 || first == text.size())
        return std::nullopt;
    const char separator = text[first];
    if (separator != ',' && separator != '.' && separator != '\'')
        return std::nullopt;
    std::string digits(text.substr(0, first));
    for (size_t at = first; at < text.size(); at += 4) {
        if (text[at] != separator || DigitRun(text, at + 1) != 3)
            return std::nullopt;
        digits.append(text.substr(at + 1, 3));
    }
    return DecimalValue(digits);
}

bool IsUnitLetter(char c)
{
    for (const char unit : std::string_view("KkMmGgTtPpEe"))
        if (c == unit)
            return true;
    return false;
}

// "4.0K", "33.5k", "2G", "1.5MB", "3KiB": the letters after the number.
std::optional<std::string> UnitOf(std::string_view text)
{
    size_t at = DigitRun(text, 0);
    if (at == 0)
        return std::nullopt;
    if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
        const size_t fraction = DigitRun(text, at + 1);
        if (fraction == 0)
            return std::nullopt;
        at += 1 + fraction;
    }
    const std::string_view unit = text.substr(at);
    const bool known = !unit.empty() && IsUnitLetter(unit[0]) &&
                       (unit.size() == 1 || unit.substr(1) == "B" || unit.substr(1) == "iB");
    return known ? std::optional<std::string>(unit.substr(0, 1)) : std::nullopt;
}

std::optional<int> NumberWithin(std::string_view text, size_t fewest, size_t most, int low,
                                int high)
{
    if (text.size() < fewest || text.size() > most || !AllDigits(text))
        return std::nullopt;
    const int value = static_cast<int>(DecimalValue(text));
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

// The parts of text split at each separator; nothing when two separators meet or
// one stands at either end.
std::vector<std::string_view> Parts(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && separators.find(text[at]) == std::string_view::npos)
            continue;
        if (at == start)
            return {};
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    return parts;
}

} // namespace

bool AllDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

SizeColumn ReadSizeColumn(std::string_view text)
{
    if (const std::optional<long long> grouped = GroupedDigits(text))
        return {*grouped, {}};
    if (std::optional<std::string> unit = UnitOf(text))
        return {DecimalValue(text), std::move(*unit)};
    return {DecimalValue(text), {}};
}

bool IsSizeShape(std::string_view text)
{
    return AllDigits(text) || GroupedDigits(text) || UnitOf(text);
}

std::optional<int> DayOfMonth(std::string_view text)
{
    return NumberWithin(text, 1, 2, 1, 31);
}

std::optional<int> YearOf(std::string_view text)
{
    if (!AllDigits(text) || (text.size() != 2 && text.size() != 4))
        return std::nullopt;
    const int value = static_cast<int>(DecimalValue(text));
    if (text.size() == 4)
        return value;
    return value <= 79 ? 2000 + value : 1900 + value;
}

bool IsClockShape(std::string_view text)
{
    const std::vector<std::string_view> parts = Parts(text, ":");
    if (parts.size() < 2 || parts.size() > 3)
        return false;
    for (const std::string_view part : parts)
        if (!AllDigits(part))
            return false;
    return true;
}

std::optional<std::vector<std::string_view>> DateParts(std::string_view text,
                                                       std::string_view separators)
{
    std::vector<std::string_view> parts = Parts(text, separators);
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    // One kind of separator throughout.
    const char separator = text[parts[0].size()];
    if (text.find_first_of(separators) != text.find_last_of(separators) &&
        text[parts[0].size() + 1 + parts[1].size()] != separator)
        return std::nullopt;
    for (const std::string_view part : parts)
        if (!AllDigits(part) || part.size() > 4)
            return std::nullopt;
    return parts;
}

bool IsZoneOffset(std::string_view text)
{
    return text.size() == 5 && (text[0] == '+' || text[0] == '-') && AllDigits(text.substr(1));
}

} // namespace orv::detail
