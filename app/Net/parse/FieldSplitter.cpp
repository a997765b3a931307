#include "Net/parse/FieldSplitter.h"

#include "Net/parse/detail/LineFields.h"

#include <cstring>

namespace orv {

using detail::FindField;

int ParseStringRetIndex(const char* text, const char* separators, int index, char* out, int outSize)
{
    if (out && outSize > 0)
        *out = '\0';
    if (!text || !separators)
        return -1;
    const std::optional<detail::Field> field = FindField(text, separators, index);
    if (!field || outSize <= 0 || field->text.size() >= static_cast<size_t>(outSize))
        return -1;
    if (out) {
        std::memcpy(out, field->text.data(), field->text.size());
        out[field->text.size()] = '\0';
    }
    return static_cast<int>(field->offset);
}

bool ParseString(const char* text, const char* separators, int index, char* out, int outSize)
{
    return ParseStringRetIndex(text, separators, index, out, outSize) >= 0;
}

bool ParseString(const char* text, const char* separators, int index, long long* value)
{
    char field[60];
    if (!value || ParseStringRetIndex(text, separators, index, field, sizeof field) < 0)
        return false;
    *value = detail::DecimalValue(field);
    return true;
}

bool ParseString(const char* text, const char* separators, int index, long* value)
{
    long long wide = 0;
    if (!value || !ParseString(text, separators, index, &wide))
        return false;
    *value = static_cast<long>(wide);
    return true;
}

int GetParseStringPieces(const char* text, const char* separators)
{
    return text && separators ? detail::CountFields(text, separators) : 0;
}

std::string ParseFact(const char* facts, const char* name)
{
    if (!facts || !name || !*name)
        return std::string();
    const std::string_view list(facts);
    const std::string_view wanted(name);
    for (size_t start = 0; start < list.size();) {
        const size_t end = list.find(';', start);
        if (end == std::string_view::npos)
            return std::string();
        const std::string_view fact = list.substr(start, end - start);
        if (detail::StartsWithNoCase(fact, wanted))
            return std::string(fact.substr(wanted.size()));
        start = end + 1;
    }
    return std::string();
}

} // namespace orv
