/*
 * Creates a stand-alone scroll bar in its theme context and passes three colours of the bundle to
 * SetScrollBarThemeColors, both at construction and when the theme is applied.
 */
#include "ORVThemes/wx/orvScrollBar.h"

#include "ORVThemes/wx/ScrollBarThemeColors.h"
#include "ORVThemes/wx/ToolkitConversions.h"

namespace orvThemes {

wxIMPLEMENT_DYNAMIC_CLASS(orvScrollBar, wxScrollBar);

orvScrollBar::orvScrollBar(int context, wxWindow* parent, int id, const wxPoint& pos,
                           const wxSize& size, long style)
{
    UseThemeContext(context);
    Create(parent, id, pos, size, style, wxDefaultValidator, "scrollBar");
    // Last, since the colours are set on the created window.
    ApplyThemeLocal();
}

void orvScrollBar::ApplyThemeLocal()
{
    SetScrollBarThemeColors(*this, true, wxCol(property_.knob_), wxCol(property_.highlightedKnob_),
                            wxCol(property_.background_));
}

} // namespace orvThemes
