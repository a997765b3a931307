// The language the user prefers for the interface (application-wide helper).
#pragma once

#include <wx/string.h>

// The first preferred language as a locale code such as de, pt_BR or zh_CN;
// empty when the system names none. Start-up looks the code up whole and then by
// its first two letters.
wxString GetSysLanguage();

// The mapping of one preferred-language text: "zh-Hans" becomes "zh_CN"
// and "zh-Hant" "zh_TW" wherever they occur, then a "-" standing third becomes
// "_" (pt-BR gives pt_BR, zh-Hans-CN gives zh_CN-CN). Nothing else changes.
wxString MapPreferredLanguage(wxString language);
