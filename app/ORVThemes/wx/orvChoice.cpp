#include "ORVThemes/wx/orvChoice.h"

#include "ORVThemes/wx/NativeWidgetCss.h"
#include "ORVThemes/wx/ToolkitConversions.h"

namespace orvThemes {

wxIMPLEMENT_DYNAMIC_CLASS(orvChoice, wxChoice);

orvChoice::orvChoice(int context, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                     const wxArrayString& choices, long style)
{
    UseThemeContext(context);
    Create(parent, id, pos, size, choices, style, wxDefaultValidator, "choice");
    ApplyTheme();
}

std::string orvChoice::FaceCss(const ThemePropertyChoice& bundle)
{
    // The label and the arrow take the text colour and the icon colour.
    return GradientFaceCss("button", wxCol(bundle.buttonGradient_.Start),
                           wxCol(bundle.buttonGradient_.Finish), wxCol(bundle.border_),
                           wxCol(bundle.text_)) +
           "button label, cellview { color: " + CssColor(wxCol(bundle.text_)) +
           "; }\nbutton arrow { color: " + CssColor(wxCol(bundle.icon_)) +
           "; -gtk-icon-shadow: none; }\n";
}

void orvChoice::ApplyTheme()
{
    SetWindowTreeCss(*this, FaceCss(property_));
    Refresh(false);
}

} // namespace orvThemes
