#include "ORVThemes/wx/orvTextCtrl.h"

#include "ORVThemes/wx/NativeWidgetCss.h"
#include "ORVThemes/wx/ToolkitConversions.h"

namespace orvThemes {

wxIMPLEMENT_DYNAMIC_CLASS(orvTextCtrl, wxTextCtrl);

orvTextCtrl::orvTextCtrl(int context, wxWindow* parent, int id, const wxString& value,
                         const wxPoint& pos, const wxSize& size, long style)
{
    UseThemeContext(context);
    Create(parent, id, value, pos, size, style | wxBORDER_NONE, wxDefaultValidator, "text");
    ApplyThemeLocal();
}

void orvTextCtrl::ApplyThemeLocal()
{
    const wxColour text = wxCol(property_.text_);
    const wxColour background = wxCol(property_.background_);
    SetBackgroundColour(background);
    SetForegroundColour(text);
    // The caret and the field while it is edited; no frame, no focus ring.
    SetWindowTreeCss(*this, "entry, textview, textview text { caret-color: " + CssColor(text) +
                                "; color: " + CssColor(text) +
                                "; background-color: " + CssColor(background) +
                                "; background-image: none; border: none; box-shadow: none; "
                                "outline-style: none; transition: none; }\n");
}

} // namespace orvThemes
