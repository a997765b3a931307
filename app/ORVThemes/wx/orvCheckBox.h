// The themed check box: label, box and mark in the theme's dockable-window text colour.
#pragma once

#include "ORVThemes/ThemePropertyCheckbox.h"
#include "ORVThemes/wx/ThemedWindowOf.h"

#include <wx/checkbox.h>

namespace orvThemes {

class orvCheckBox : public ThemedWindowOf<wxCheckBox, ThemePropertyCheckbox>
{
public:
    orvCheckBox() = default;
    orvCheckBox(wxWindow* parent, int id, const wxString& label,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = 0)
        : orvCheckBox(0, parent, id, label, pos, size, style)
    {
    }
    orvCheckBox(int context, wxWindow* parent, int id, const wxString& label,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = 0);

    void ApplyTheme() override;

private:
    wxDECLARE_DYNAMIC_CLASS(orvCheckBox);
};

} // namespace orvThemes
