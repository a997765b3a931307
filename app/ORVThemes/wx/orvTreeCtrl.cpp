#include "ORVThemes/wx/orvTreeCtrl.h"

#include "ORVThemes/wx/RowControlTheme.h"
#include "ORVThemes/wx/ScrollBarThemeColors.h"
#include "ORVThemes/wx/SelectionColors.h"
#include "ORVThemes/wx/ToolkitConversions.h"

namespace orvThemes {

wxIMPLEMENT_DYNAMIC_CLASS(orvTreeCtrl, wxTreeCtrl);

orvTreeCtrl::orvTreeCtrl(int context, wxWindow* parent, int id, const wxPoint& pos,
                         const wxSize& size, long style)
{
    UseThemeContext(context);
    Create(parent, id, pos, size, style, wxDefaultValidator, "treeCtrl");
    ApplyThemeLocal();
}

orvTreeCtrl::~orvTreeCtrl()
{
    ForgetSelectionColors(this);
}

void orvTreeCtrl::ApplyThemeLocal()
{
    ApplyRowControlTheme(*this, property_);
    const wxColour background = wxCol(property_.background_);
    SetScrollBarThemeColors(*this, true, wxCol(property_.scrollBar_.knob_),
                            wxCol(property_.scrollBar_.highlightedKnob_), background);
}

} // namespace orvThemes
