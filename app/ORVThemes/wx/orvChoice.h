// The themed choice: the native drop-down button in the theme's choice colours.
#pragma once

#include "ORVThemes/ThemePropertyChoice.h"
#include "ORVThemes/wx/ThemedWindowOf.h"

#include <wx/choice.h>

#include <string>

namespace orvThemes {

class orvChoice : public ThemedWindowOf<wxChoice, ThemePropertyChoice>
{
public:
    orvChoice() = default;
    orvChoice(int context, wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, const wxArrayString& choices = wxArrayString(),
              long style = 0);

    void ApplyTheme() override;

    // The native choice's style sheet for a bundle: face, label and arrow.
    static std::string FaceCss(const ThemePropertyChoice& bundle);

private:
    wxDECLARE_DYNAMIC_CLASS(orvChoice);
};

} // namespace orvThemes
