#include "ORVThemes/wx/orvDirFilterListCtrl.h"

#include "ORVThemes/wx/NativeWidgetCss.h"
#include "ORVThemes/wx/orvChoice.h"

namespace orvThemes {

orvDirFilterListCtrl::orvDirFilterListCtrl(wxGenericDirCtrl* owner, int id, const wxPoint& pos,
                                           const wxSize& size, long style)
{
    Create(owner, id, pos, size, style | wxBORDER_NONE);
    // The native face is drawn from the style sheet, so it is given at once.
    ApplyTheme();
}

void orvDirFilterListCtrl::ApplyTheme()
{
    SetWindowTreeCss(*this, orvChoice::FaceCss(property_));
    Refresh(false);
}

} // namespace orvThemes
