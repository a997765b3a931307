#include "platform/PreferredLanguages.h"

#include <cstdlib>

namespace zdPlatform {
namespace {

const char* const kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// "de_DE.UTF-8@euro" -> "de_DE"; the modifier may also come before the codeset.
std::string WithoutCodesetAndModifier(const std::string& entry)
{
    return entry.substr(0, entry.find_first_of(".@"));
}

bool NamesLanguage(const std::string& code)
{
    return !code.empty() && code != "C" && code != "POSIX";
}

std::vector<std::string> Languages(const std::string& value)
{
    std::vector<std::string> codes;
    size_t start = 0;
    while (start <= value.size()) {
        size_t end = value.find(':', start);
        if (end == std::string::npos)
            end = value.size();
        const std::string code = WithoutCodesetAndModifier(value.substr(start, end - start));
        if (NamesLanguage(code))
            codes.push_back(code);
        start = end + 1;
    }
    return codes;
}

} // namespace

std::vector<std::string> PreferredLanguages(const EnvironmentLookup& lookup)
{
    for (const char* name : kVariables) {
        const char* value = lookup(name);
        if (value && *value)
            return Languages(value);
    }
    return {};
}

std::vector<std::string> PreferredLanguages()
{
    return PreferredLanguages([](const char* name) { return std::getenv(name); });
}

} // namespace zdPlatform
