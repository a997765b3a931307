// The themed stand-alone scroll bar: knob and trough in theme colours through the
// native scroll-bar hook.
#pragma once

#include "ORVThemes/ThemePropertyScrollBar.h"
#include "ORVThemes/wx/ThemedWindowOf.h"

#include <wx/scrolbar.h>

namespace orvThemes {

class orvScrollBar : public ThemedWindowOf<wxScrollBar, ThemePropertyScrollBar>
{
public:
    orvScrollBar() = default;
    orvScrollBar(int context, wxWindow* parent, int id = wxID_ANY,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxSB_HORIZONTAL);

    void ApplyTheme() override { ApplyThemeLocal(); }
    void ApplyThemeLocal();

private:
    wxDECLARE_DYNAMIC_CLASS(orvScrollBar);
};

} // namespace orvThemes
