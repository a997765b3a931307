// The theme steps of the application's start-up, in the order the application
// object runs them: Prepare() early (folders, library, a first override pass that
// finds the library still empty), LoadThemes() after the other start-up steps.
// At exit the application calls ThemeLibrary::Done() once its windows are gone.
#pragma once

#include <wx/string.h>

#include <utility>
#include <vector>

namespace orvThemes {

class ThemeStartup
{
public:
    // "<settings folder>/DefaultThemeFiles": the override files of built-in themes.
    static wxString GetDefaultThemeDir();
    // "<settings folder>/CustomThemeFiles": the user's own themes.
    static wxString GetCustomThemeDir();

    // Creates both theme folders (mode 0700) when missing and the library in the
    // compare mode. False, with the reason in the diagnostic log, when a folder cannot be made; the
    // library exists all the same.
    static bool Prepare();

    // The built-in themes with "Midnight" current, their overrides, the custom themes,
    // then the theme named by the setting "SelectedTheme" becomes current when an
    // entry has that name (the first such entry).
    static void LoadThemes();

    // The theme files LoadThemes found and skipped, each with why ("it ...").
    static const std::vector<std::pair<wxString, wxString>>& SkippedFiles();
};

} // namespace orvThemes
