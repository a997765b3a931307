#include "services/SystemLanguage.h"

#include "support/ScopedEnv.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemLanguage, MapsScriptsAndThirdCharacterOnly)
{
    const std::pair<const char*, const char*> cases[] = {
        {"pt-BR", "pt_BR"}, {"zh-Hans", "zh_CN"},       {"zh-Hant", "zh_TW"},   {"de", "de"},
        {"fr", "fr"},       {"zh-Hans-CN", "zh_CN-CN"}, {"en-US-x", "en_US-x"}, {"", ""},
        {"ab", "ab"},       {"de_DE", "de_DE"},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(MapPreferredLanguage(input), expected) << input;
}

struct LanguageEnv
{
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* expected;
};

TEST(SystemLanguage, FirstPreferredLanguageFromTheEnvironment)
{
    const LanguageEnv cases[] = {
        {nullptr, nullptr, nullptr, "pt_BR.UTF-8", "pt_BR"},
        {"de:en", nullptr, nullptr, "fr_FR.UTF-8", "de"},
        {nullptr, "it_IT@euro", "es_ES", "fr_FR", "it_IT"},
        {nullptr, nullptr, "nl_NL.UTF-8", "fr_FR", "nl_NL"},
        {nullptr, nullptr, nullptr, "C.UTF-8", ""},
        {nullptr, nullptr, nullptr, nullptr, ""},
    };
    for (const LanguageEnv& c : cases) {
        ScopedEnv language("LANGUAGE", c.language);
        ScopedEnv all("LC_ALL", c.lcAll);
        ScopedEnv messages("LC_MESSAGES", c.lcMessages);
        ScopedEnv lang("LANG", c.lang);
        EXPECT_EQ(GetSysLanguage(), c.expected) << (c.lang ? c.lang : "(no LANG)");
    }
}

} // namespace
