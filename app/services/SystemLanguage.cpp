/*
 * Takes the first entry of the platform's list and turns it into a locale code by plain text
 * replacement.
 */
#include "services/SystemLanguage.h"

#include "platform/PreferredLanguages.h"

wxString MapPreferredLanguage(wxString language)
{
    language.Replace("zh-Hans", "zh_CN");
    language.Replace("zh-Hant", "zh_TW");
    // Runs after the Chinese replacements, which need their hyphen still in place. fil-PH stays as
    // it is, since its third character is a letter.
    if (language.length() >= 3 && language[2] == '-')
        language[2] = '_';
    return language;
}

wxString GetSysLanguage()
{
    const std::vector<std::string> languages = zdPlatform::PreferredLanguages();
    if (languages.empty())
        return wxString();
    return MapPreferredLanguage(wxString::FromUTF8(languages.front()));
}
