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

void orvChoice::ApplyTheme()
{
    // The label and the arrow take the text colour and the icon colour.
    const std::string css = GradientFaceCss("button", wxCol(property_.buttonGradient_.Start),
                                            wxCol(property_.buttonGradient_.Finish),
                                            wxCol(property_.border_), wxCol(property_.text_)) +
                            "button label, cellview { color: " + CssColor(wxCol(property_.text_)) +
                            "; }\nbutton arrow { color: " + CssColor(wxCol(property_.icon_)) +
                            "; -gtk-icon-shadow: none; }\n";
    SetWindowTreeCss(*this, css);
    Refresh(false);
}

} // namespace orvThemes
