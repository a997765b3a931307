// The themed radio button: label, box and mark in the theme's dockable-window text colour.
#pragma once

#include "ORVThemes/ThemePropertyRadioButton.h"
#include "ORVThemes/wx/ThemedWindowOf.h"

#include <wx/radiobut.h>

namespace orvThemes {

// Wraps the native radio button for one theme context; the constructor without a context hands on
// to the other with context 0, so creation and theming happen in one place.
class orvRadioButton : public ThemedWindowOf<wxRadioButton, ThemePropertyRadioButton>
{
public:
    // Makes no native window yet; the toolkit's creation by class name needs this form.
    orvRadioButton() = default;
    orvRadioButton(wxWindow* parent, int id, const wxString& label,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = 0)
        : orvRadioButton(0, parent, id, label, pos, size, style)
    {
    }
    orvRadioButton(int context, wxWindow* parent, int id, const wxString& label,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = 0);

    void ApplyTheme() override;

private:
    wxDECLARE_DYNAMIC_CLASS(orvRadioButton);
};

} // namespace orvThemes
