#include "ORVThemes/wx/orvCheckBox.h"

#include "ORVThemes/wx/NativeWidgetCss.h"
#include "ORVThemes/wx/ToolkitConversions.h"

namespace orvThemes {

wxIMPLEMENT_DYNAMIC_CLASS(orvCheckBox, wxCheckBox);

orvCheckBox::orvCheckBox(int context, wxWindow* parent, int id, const wxString& label,
                         const wxPoint& pos, const wxSize& size, long style)
{
    UseThemeContext(context);
    Create(parent, id, label, pos, size, style, wxDefaultValidator, "check");
    ApplyTheme();
}

void orvCheckBox::ApplyTheme()
{
    SetWindowTreeCss(*this, MarkControlCss("checkbutton", "check", wxCol(property_.text_),
                                           wxCol(property_.secondText_)));
    Refresh(false);
}

} // namespace orvThemes
