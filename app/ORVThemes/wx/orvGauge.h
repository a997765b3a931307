// The themed gauge: in the registry like every themed control, with the native look.
#pragma once

#include "ORVThemes/ThemePropertyGauge.h"
#include "ORVThemes/wx/ThemedWindowOf.h"

#include <wx/gauge.h>

namespace orvThemes {

class orvGauge : public ThemedWindowOf<wxGauge, ThemePropertyGauge>
{
public:
    orvGauge() = default;
    orvGauge(int context, wxWindow* parent, int id, int range,
             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
             long style = wxGA_HORIZONTAL)
    {
        UseThemeContext(context);
        Create(parent, id, range, pos, size, style, wxDefaultValidator, "gauge");
    }

    void ApplyTheme() override {}

private:
    wxDECLARE_DYNAMIC_CLASS(orvGauge);
};

} // namespace orvThemes
