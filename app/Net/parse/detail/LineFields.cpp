/*
 * Splits text into numbered fields and reads decimal values from them. Field lookups and counts go
 * through one per-thread store of recent splits, so repeated questions about the same line cost
 * one split. Runs of separators count as one, so no field is empty. Returned fields are views into
 * the caller's text and live only as long as it does.
 */
#include "Net/parse/detail/LineFields.h"

#include <array>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace orv::detail {
namespace {

char LowerAscii(char c)
{
    // Only ASCII letters change, whatever the locale, so the bytes of multibyte UTF-8 characters
    // compare exactly.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Owns copies of text and separators, since the caller's buffer may be gone or reused by the next
// lookup. Offsets, unlike views, fit any text with the same bytes.
struct SplitLine
{
    std::string text;
    std::string separators;
    std::vector<std::pair<size_t, size_t>> fields; // offset, length
};

void SplitInto(SplitLine& line, std::string_view text, std::string_view separators)
{
    std::array<bool, 256> isSeparator{};
    // The cast keeps bytes above 127 from becoming negative indexes.
    for (const char separator : separators)
        isSeparator[static_cast<unsigned char>(separator)] = true;
    const auto separatorAt = [&](size_t at) {
        return isSeparator[static_cast<unsigned char>(text[at])];
    };
    line.text.assign(text);
    line.separators.assign(separators);
    line.fields.clear();
    size_t at = 0;
    // "  a  bc " gives (2,1) and (5,2); blanks at the ends make no field.
    for (;;) {
        while (at < text.size() && separatorAt(at))
            ++at;
        if (at >= text.size())
            return;
        size_t end = at;
        while (end < text.size() && !separatorAt(end))
            ++end;
        line.fields.emplace_back(at, end - at);
        at = end;
    }
}

// The grammars ask for a line's fields many times over, each time by number, on the
// line and on parts of it: each is split once, and known by its bytes, never by
// where they lie.
const SplitLine& Split(std::string_view text, std::string_view separators)
{
    constexpr size_t kKept = 4;
    thread_local std::array<SplitLine, kKept> kept;
    thread_local size_t next = 0;
    for (const SplitLine& line : kept) {
        // Slots not yet filled have empty separators, and the last test keeps them from matching.
        if (line.text == text && line.separators == separators && !line.separators.empty())
            return line;
    }
    // Slots are refilled in turn, so a later miss on this thread can overwrite the returned
    // reference; callers take what they need from it at once.
    SplitLine& line = kept[next];
    next = (next + 1) % kKept;
    SplitInto(line, text, separators);
    return line;
}

} // namespace

std::optional<Field> FindField(std::string_view text, std::string_view separators, int index)
{
    if (separators.empty() || index < 0)
        return std::nullopt;
    const SplitLine& split = Split(text, separators);
    if (static_cast<size_t>(index) >= split.fields.size())
        return std::nullopt;
    const auto [offset, length] = split.fields[static_cast<size_t>(index)];
    // The offset comes from the stored split, but the view is cut from the caller's text, so it
    // survives the slot being refilled.
    return Field{offset, text.substr(offset, length)};
}

std::optional<Field> FieldWithin(std::string_view text, std::string_view separators, int index,
                                 size_t limit)
{
    std::optional<Field> field = FindField(text, separators, index);
    // A field that is too long counts as absent and is not shortened, so the text and value
    // readers below give empty or the fallback for it.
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
    return static_cast<int>(Split(text, separators).fields.size());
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
        // Tested before multiplying, as signed overflow is undefined. After 922337203685477580 a
        // digit 7 still fits and gives the maximum, while an 8 stops at the limit.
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
    // The fallback also covers a field over the limit, but a field that is present without leading
    // digits gives 0.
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
