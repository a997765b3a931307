// A colour cell of a theme manager row: shows a theme colour and, on a click,
// lets the user choose another, which is written into the theme at once and
// announced to the owner window with THEME_CHANGED.
#pragma once

#include "ORVThemes/Color.h"
#include "ORVThemes/wx/manager/wxPanelWithText.h"

namespace orvThemes {

class wxColorPanelWithText : public wxPanelWithText
{
public:
    // The colour an empty placeholder cell refers to.
    static Color DUMMY_BLACK;

    wxColorPanelWithText(wxWindow* parent, wxWindow* owner, const wxString& label, Color& color);
    // An empty placeholder: no colour, no click.
    explicit wxColorPanelWithText(wxWindow* parent);
    ~wxColorPanelWithText() override = default;

private:
    void OnLeftButtonPressed(wxMouseEvent& event);

    wxWindow* owner_ = nullptr;
    Color& color_;
};

} // namespace orvThemes
