/*
 * Creates the tab window and paints its background from the theme property of its context, at
 * construction and again through ApplyTheme.
 */
#include "ORVThemes/wx/orvAuiMDIChildFrame.h"

#include "ORVThemes/wx/ToolkitConversions.h"

namespace orvThemes {

wxIMPLEMENT_DYNAMIC_CLASS(orvAuiMDIChildFrame, wxAuiMDIChildFrame);

orvAuiMDIChildFrame::orvAuiMDIChildFrame(int context, wxAuiMDIParentFrame* parent, int id,
                                         const wxString& title, const wxPoint& pos,
                                         const wxSize& size, long style)
{
    // The context comes first, so property_ belongs to it when ApplyThemeLocal reads the colour.
    UseThemeContext(context);
    Create(parent, id, title, pos, size, style, "frame");
    ApplyThemeLocal();
}

void orvAuiMDIChildFrame::ApplyThemeLocal()
{
    SetBackgroundColour(wxCol(property_.background_));
    Refresh(false);
}

} // namespace orvThemes
