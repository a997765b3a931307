#include "ORVThemes/wx/orvBitmapButton.h"

#include "ORVThemes/wx/NativeWidgetCss.h"
#include "ORVThemes/wx/orvButton.h"

namespace orvThemes {

wxIMPLEMENT_DYNAMIC_CLASS(orvBitmapButton, wxBitmapButton);

orvBitmapButton::orvBitmapButton(int context, wxWindow* parent, int id, const wxPoint& offset,
                                 const wxBitmapBundle& bitmap, const wxPoint& pos,
                                 const wxSize& size, long style)
    : offset_(offset)
{
    UseThemeContext(context);
    Create(parent, id, bitmap, pos, size, style, wxDefaultValidator, "button");
    ApplyTheme();
}

void orvBitmapButton::ApplyTheme()
{
    SetWindowTreeCss(*this, orvButton::FaceCss(property_, false));
    Refresh(false);
}

} // namespace orvThemes
