// The user's preferred interface languages, read from the locale environment the
// way message catalogues are chosen: LANGUAGE (a ":" list), then LC_ALL,
// LC_MESSAGES and LANG. The first of them that is set and not empty decides.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zdPlatform {

// Looks up one environment variable; null when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// Codes such as "de", "pt_BR", "zh_CN", in order of preference, with the codeset
// (".UTF-8") and modifier ("@euro") removed. "C" and "POSIX" name no language, so
// a deciding variable that holds only those gives an empty list.
std::vector<std::string> PreferredLanguages(const EnvironmentLookup& lookup);
std::vector<std::string> PreferredLanguages();

} // namespace zdPlatform
