/*
 * Builds the remote tree window in two steps, creation and then theming, and drops its selection
 * colours when it is destroyed.
 */
#include "Net/wx/orvNetTreeControl.h"

#include "ORVThemes/wx/RowControlTheme.h"
#include "ORVThemes/wx/ScrollBarThemeColors.h"
#include "ORVThemes/wx/SelectionColors.h"
#include "ORVThemes/wx/ToolkitConversions.h"

namespace orvThemes {

wxIMPLEMENT_DYNAMIC_CLASS(orvNetTreeControl, orv::NetTreeControl);

orvNetTreeControl::orvNetTreeControl(int context, orv::NetManager* manager, wxWindow* parent,
                                     int id, const wxPoint& pos, const wxSize& size, long style)
{
    UseThemeContext(context);
    Create(manager, parent, id, pos, size, style);
    ApplyThemeLocal();
}

orvNetTreeControl::~orvNetTreeControl()
{
    // The colours are dropped by window address, so this has to happen while the address still
    // belongs to this control; a later window could be allocated at the same one.
    ForgetSelectionColors(this);
}

void orvNetTreeControl::ApplyThemeLocal()
{
    ApplyRowControlTheme(*this, property_);
    const wxColour background = wxCol(property_.background_);
    SetScrollBarThemeColors(*this, true, wxCol(property_.scrollBar_.knob_),
                            wxCol(property_.scrollBar_.highlightedKnob_), background);
}

} // namespace orvThemes
