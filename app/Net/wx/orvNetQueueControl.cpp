/*
 * Builds the transfer queue window and gives it the theme's background, font and scroll bar
 * colours, then refits its scrolled area once themes have been applied.
 */
#include "Net/wx/orvNetQueueControl.h"

#include "ORVThemes/wx/ScrollBarThemeColors.h"
#include "ORVThemes/wx/ToolkitConversions.h"

namespace orvThemes {

wxIMPLEMENT_DYNAMIC_CLASS(orvNetQueueControl, orv::NetQueueControl);

orvNetQueueControl::orvNetQueueControl(int context, orv::ControlsObjectFactory* factory,
                                       orv::NetManager* manager, wxWindow* parent, int id,
                                       const wxPoint& pos, const wxSize& size, long style)
{
    UseThemeContext(context);
    // The window must exist before ApplyThemeLocal sets colours and font on it. The base is
    // default-constructed and created here, after the theme context is chosen.
    Create(factory, manager, parent, id, pos, size, style);
    ApplyThemeLocal();
}

void orvNetQueueControl::ApplyThemeLocal()
{
    const wxColour background = wxCol(property_.background_);
    SetBackgroundColour(background);
    SetFont(GetWxFont(property_.font_));
    SetScrollBarThemeColors(*this, true, wxCol(property_.scrollBar_.knob_),
                            wxCol(property_.scrollBar_.highlightedKnob_), background);
}

void orvNetQueueControl::AfterThemesApplied()
{
    // A queue not created yet has no area to fit.
    if (GetHandle())
        FitInside();
}

} // namespace orvThemes
