// The modal choosers the theme manager opens: colour, font, a theme file to import
// or export, and the new-theme dialog. The toolkit's dialogs serve by default; tests
// install their own answers.
//
// User-interface thread only.
#pragma once

#include <wx/colourdata.h>
#include <wx/fontdata.h>
#include <wx/string.h>

#include <string>

class wxWindow;

namespace orvThemes {

class Theme;

class ThemeChoosers
{
public:
    virtual ~ThemeChoosers() = default;

    // True with the chosen colour in data on OK.
    virtual bool ChooseColour(wxWindow* parent, wxColourData& data) = 0;
    // True with the chosen font in data on OK.
    virtual bool ChooseFont(wxWindow* parent, wxFontData& data) = 0;
    // The chosen path; empty when cancelled. forSaving asks before overwriting.
    virtual wxString ChooseThemeFile(wxWindow* parent, const wxString& message, bool forSaving) = 0;
    // True with the new theme's name and the theme it copies on OK.
    virtual bool AskNewTheme(wxWindow* parent, std::string& name, const Theme*& basis) = 0;

    // The choosers in use: the toolkit's unless a test installed others (null puts
    // the toolkit's back). Returns the ones installed before.
    static ThemeChoosers* Install(ThemeChoosers* choosers);
    static ThemeChoosers& Get();
};

} // namespace orvThemes
