#include "Net/parse/detail/LineFields.h"

#include <limits>

namespace orv::detail {
namespace {

bool IsSeparator(char c, std::string_view separators)
{
    for (const char separator : separators) {
        if (c == separator)
            return true;
    }
    return false;
}

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::optional<Field> FindField(std::string_view text, std::string_view separators, int index)
{
    if (separators.empty() || index < 0)
        return std::nullopt;
    size_t at = 0;
    for (int number = 0;; ++number) {
        while (at < text.size() && IsSeparator(text[at], separators))
            ++at;
        if (at >= text.size())
            return std::nullopt;
        size_t end = at;
        while (end < text.size() && !IsSeparator(text[end], separators))
            ++end;
        if (number == index)
            return Field{at, text.substr(at, end - at)};
        at = end;
    }
}

std::optional<Field> FieldWithin(std::string_view text, std::string_view separators, int index,
                                 size_t limit)
{
    std::optional<Field> field = FindField(text, separators, index);
    if (field && field->text.size() > limit)
        return std::nullopt;
    return field;
}

std::string_view FieldText(std::string_view text, std::string_view separators, int index,
                           size_t limit)
{
    const std::optional<Field> field = FieldWithin(text, separators, index, limit);
    return field ? field->text : std::string_view();
}

int CountFields(std::string_view text, std::string_view separators)
{
    if (separators.empty())
        return 0;
    int count = 0;
    bool inField = false;
    for (const char c : text) {
        const bool separator = IsSeparator(c, separators);
        count += !separator && !inField;
        inField = !separator;
    }
    return count;
}

long long DecimalValue(std::string_view text)
{
    size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r')))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    const long long limit = std::numeric_limits<long long>::max();
    long long value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        const int digit = text[at] - '0';
        if (value > (limit - digit) / 10)
            return negative ? -limit : limit;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

long long FieldValue(std::string_view text, std::string_view separators, int index, size_t limit,
                     long long fallback)
{
    const std::optional<Field> field = FieldWithin(text, separators, index, limit);
    return field ? DecimalValue(field->text) : fallback;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (LowerAscii(text[i]) != LowerAscii(prefix[i]))
            return false;
    }
    return true;
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

} // namespace orv::detail
