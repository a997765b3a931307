/*
 * Checks which languages the environment asks for, through a lookup function that reads a map
 * instead of the real environment. LANGUAGE comes first and may list several, then LC_ALL,
 * LC_MESSAGES and LANG; codeset and modifier are cut off.
 */
#include "platform/PreferredLanguages.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct EnvCase
{
    const char* label;
    std::map<std::string, std::string> env;
    std::vector<std::string> expected;
};

class PreferredLanguagesTest : public ::testing::TestWithParam<EnvCase>
{
};

TEST_P(PreferredLanguagesTest, ReadsTheDecidingVariable)
{
    const EnvCase& c = GetParam();
    const auto lookup = [&c](const char* name) -> const char* {
        // A name absent from the map gives null, like an unset variable, while an empty string is
        // a variable set to nothing. The pointer leads into the case's own map, which outlasts the
        // call.
        const auto it = c.env.find(name);
        return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(zdPlatform::PreferredLanguages(lookup), c.expected);
}

// LC_ALL set to C decides and gives no language; LANG does not step in. Labels become test names,
// so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EnvironmentCases, PreferredLanguagesTest,
    ::testing::Values(
        EnvCase{"nothing_set", {}, {}}, EnvCase{"lang_only", {{"LANG", "de_DE.UTF-8"}}, {"de_DE"}},
        EnvCase{"modifier_stripped", {{"LANG", "de_DE@euro"}}, {"de_DE"}},
        EnvCase{"codeset_and_modifier", {{"LANG", "sr_RS.UTF-8@latin"}}, {"sr_RS"}},
        EnvCase{"lower_case_codeset", {{"LANG", "pt_BR.utf8"}}, {"pt_BR"}},
        EnvCase{"language_list_first",
                {{"LANGUAGE", "fr_CA:fr:en"}, {"LANG", "de_DE.UTF-8"}},
                {"fr_CA", "fr", "en"}},
        EnvCase{"language_empty_falls_through", {{"LANGUAGE", ""}, {"LC_ALL", "it_IT"}}, {"it_IT"}},
        EnvCase{"lc_all_over_lc_messages",
                {{"LC_ALL", "es_ES.UTF-8"}, {"LC_MESSAGES", "nl_NL"}, {"LANG", "de_DE"}},
                {"es_ES"}},
        EnvCase{"lc_messages_over_lang",
                {{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "de_DE"}},
                {"ja_JP"}},
        EnvCase{"c_locale_names_none", {{"LC_ALL", "C"}, {"LANG", "de_DE"}}, {}},
        EnvCase{"c_utf8_names_none", {{"LANG", "C.UTF-8"}}, {}},
        EnvCase{"posix_names_none", {{"LANG", "POSIX"}}, {}},
        EnvCase{"empty_list_entries_skipped", {{"LANGUAGE", ":zh_CN::C:en"}}, {"zh_CN", "en"}}),
    [](const ::testing::TestParamInfo<EnvCase>& info) { return std::string(info.param.label); });

} // namespace
