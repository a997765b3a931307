/*
 * Creates a label and sets its colour from the theme bundle and its enabled state, so the colour
 * is worked out again whenever either changes.
 */
#include "ORVThemes/wx/orvStaticText.h"

#include "ORVThemes/wx/ToolkitConversions.h"

namespace orvThemes {

wxIMPLEMENT_DYNAMIC_CLASS(orvStaticText, wxStaticText);

orvStaticText::orvStaticText(int context, wxWindow* parent, int id, const wxString& label,
                             const wxPoint& pos, const wxSize& size, long style)
{
    UseThemeContext(context);
    Create(parent, id, label, pos, size, style, "staticText");
    ApplyThemeLocal();
}

bool orvStaticText::Enable(bool enable)
{
    // The base call comes first because ApplyThemeLocal reads IsEnabled to choose the colour.
    const bool changed = wxStaticText::Enable(enable);
    ApplyThemeLocal();
    return changed;
}

void orvStaticText::ApplyThemeLocal()
{
    const Color& text = property_.text_;
    SetForegroundColour(wxCol(IsEnabled() ? text : text.BlendTo(property_.background_, 192)));
    Refresh(false);
}

} // namespace orvThemes
