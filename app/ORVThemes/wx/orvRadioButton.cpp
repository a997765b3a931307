/*
 * Creates the native radio button and colours it through a style sheet. MarkControlCss makes the
 * sheet's text from two theme colours and SetWindowTreeCss gives it to the window, so the window
 * must exist before ApplyTheme runs.
 */
#include "ORVThemes/wx/orvRadioButton.h"

#include "ORVThemes/wx/NativeWidgetCss.h"
#include "ORVThemes/wx/ToolkitConversions.h"

namespace orvThemes {

wxIMPLEMENT_DYNAMIC_CLASS(orvRadioButton, wxRadioButton);

orvRadioButton::orvRadioButton(int context, wxWindow* parent, int id, const wxString& label,
                               const wxPoint& pos, const wxSize& size, long style)
{
    UseThemeContext(context);
    Create(parent, id, label, pos, size, style, wxDefaultValidator, "radioButton");
    ApplyTheme();
}

void orvRadioButton::ApplyTheme()
{
    SetWindowTreeCss(*this, MarkControlCss("radiobutton", "radio", wxCol(property_.text_),
                                           wxCol(property_.secondText_)));
    Refresh(false);
}

} // namespace orvThemes
