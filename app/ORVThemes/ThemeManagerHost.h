// What the theme manager needs of the application: re-theming every window, the
// theme menu, the two theme folders and the remembered theme name. The theme
// manager window implements it for the application; tests implement a fake.
#pragma once

#include <wx/string.h>

namespace orvThemes {

class ThemeManagerHost
{
public:
    virtual ~ThemeManagerHost() = default;

    // Re-themes the whole application from ThemeLibrary::GetCurrent().
    virtual void ApplyNewTheme() = 0;
    // Rebuilds the theme menu from the library's entries.
    virtual void AddThemesToMenuBar() = 0;
    // The folder of the override files of built-in themes; empty: none is written.
    virtual wxString GetDefaultThemeDir() = 0;
    // The folder of custom theme files; empty: none is written or removed.
    virtual wxString GetCustomThemeDir() = 0;
    // Remembers the name of the theme in use in the settings.
    virtual void cfgSetSelectedTheme(const wxString& name) = 0;
};

} // namespace orvThemes
