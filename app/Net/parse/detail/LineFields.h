// The field splitter over views, for the listing grammars.
#pragma once

#include <optional>
#include <string_view>

namespace orv::detail {

inline constexpr std::string_view kBlanksTabs = " \t";
inline constexpr std::string_view kBlanks = " ";

struct Field
{
    size_t offset = 0;
    std::string_view text;
    size_t End() const { return offset + text.size(); }
};

std::optional<Field> FindField(std::string_view text, std::string_view separators, int index);

// Field index when it has at most limit bytes.
std::optional<Field> FieldWithin(std::string_view text, std::string_view separators, int index,
                                 size_t limit);

// The text of that field, empty when absent.
std::string_view FieldText(std::string_view text, std::string_view separators, int index,
                           size_t limit);

int CountFields(std::string_view text, std::string_view separators);

// The standard decimal reading: leading blanks, an optional sign, the digits; what
// follows is ignored, no digits read as 0, and a value too large stops at the limit.
long long DecimalValue(std::string_view text);

// The value of a field, or fallback when it is absent.
long long FieldValue(std::string_view text, std::string_view separators, int index, size_t limit,
                     long long fallback);

bool StartsWithNoCase(std::string_view text, std::string_view prefix);

bool Contains(std::string_view text, std::string_view part);

} // namespace orv::detail
