#include "ORVThemes/wx/orvControl.h"

#include "ORVThemes/wx/ScrollBarThemeColors.h"
#include "ORVThemes/wx/ToolkitConversions.h"

namespace orvThemes {

wxIMPLEMENT_DYNAMIC_CLASS(orvControl, wxControl);

orvControl::orvControl(int context, wxWindow* parent, int id, const wxPoint& pos,
                       const wxSize& size, long style)
{
    Create(context, parent, id, pos, size, style);
}

bool orvControl::Create(int context, wxWindow* parent, int id, const wxPoint& pos,
                        const wxSize& size, long style)
{
    UseThemeContext(context);
    const bool created =
        wxControl::Create(parent, id, pos, size, style, wxDefaultValidator, "control");
    if (created)
        ApplyThemeLocal();
    return created;
}

void orvControl::ApplyThemeLocal()
{
    const wxColour background = wxCol(property_.background_);
    SetBackgroundColour(background);
    // The trough takes the control's own background, not the scroll-bar part's.
    SetScrollBarThemeColors(*this, true, wxCol(property_.scrollBar_.knob_),
                            wxCol(property_.scrollBar_.highlightedKnob_), background);
}

} // namespace orvThemes
