// The themed plain control: the base of the program's owner-drawn views. It takes
// its background by theme context and themes its native scroll bars; what it shows
// the derived views paint.
#pragma once

#include "ORVThemes/ThemePropertyControl.h"
#include "ORVThemes/wx/ThemedWindowOf.h"

#include <wx/control.h>

namespace orvThemes {

class orvControl : public ThemedWindowOf<wxControl, ThemePropertyControl>
{
public:
    orvControl() = default;
    orvControl(int context, wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = 0);
    bool Create(int context, wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

    void ApplyTheme() override { ApplyThemeLocal(); }
    void ApplyThemeLocal();

private:
    wxDECLARE_DYNAMIC_CLASS(orvControl);
};

} // namespace orvThemes
