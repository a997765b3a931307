// The themed push button: native behaviour (clicks, keys, default button, focus),
// its face in the theme's button gradient, border and label colours: pressed in
// the checked ones, disabled faded towards the dockable-window background.
#pragma once

#include "ORVThemes/ThemePropertyButton.h"
#include "ORVThemes/wx/ThemedWindowOf.h"

#include <wx/button.h>

#include <string>

namespace orvThemes {

class orvButton : public ThemedWindowOf<wxButton, ThemePropertyButton>
{
public:
    orvButton() = default;
    orvButton(wxWindow* parent, int id, const wxString& label,
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
              long style = 0)
        : orvButton(0, parent, id, label, pos, size, style)
    {
    }
    orvButton(int context, wxWindow* parent, int id, const wxString& label,
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
              long style = 0);

    void ApplyTheme() override;

    // The native face's style sheet for a bundle; fadeDisabled false paints a
    // disabled button like an enabled one.
    static std::string FaceCss(const ThemePropertyButton& bundle, bool fadeDisabled);

private:
    wxDECLARE_DYNAMIC_CLASS(orvButton);
};

} // namespace orvThemes
