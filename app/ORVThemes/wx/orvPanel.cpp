/*
 * Creates a panel and sets its background from the theme bundle; the constructor goes through
 * Create, so both ways give the same result.
 */
#include "ORVThemes/wx/orvPanel.h"

#include "ORVThemes/wx/ToolkitConversions.h"

namespace orvThemes {

wxIMPLEMENT_DYNAMIC_CLASS(orvPanel, wxPanel);

orvPanel::orvPanel(int context, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                   long style)
{
    Create(context, parent, id, pos, size, style);
}

bool orvPanel::Create(int context, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                      long style)
{
    // Chosen before ApplyThemeLocal reads property_.
    UseThemeContext(context);
    const bool created = wxPanel::Create(parent, id, pos, size, style, "panel");
    // A panel that could not be created gets no colour.
    if (created)
        ApplyThemeLocal();
    return created;
}

void orvPanel::ApplyThemeLocal()
{
    SetBackgroundColour(wxCol(property_.background_));
    Refresh(false);
}

} // namespace orvThemes
