// A flat panel that paints a short centred text, in white on dark backgrounds and
// black on light ones, with an optional one-pixel light-grey frame. The cells and
// small buttons of the theme manager's rows. Fixed colours: not themed.
#pragma once

#include <wx/colourdata.h>
#include <wx/panel.h>

namespace orvThemes {

class wxPanelWithText : public wxPanel
{
public:
    // The minimum client width of every such panel.
    static constexpr int width = 60;
    // Shared by every colour cell: the chooser's initial colour and its custom
    // colours, kept from one opening to the next.
    static wxColourData colorData;

    wxPanelWithText(wxWindow* parent, const wxString& label, bool border);
    // An empty placeholder of the same size; paints nothing.
    explicit wxPanelWithText(wxWindow* parent);
    ~wxPanelWithText() override = default;

    // Black or white, whichever reads on background.
    static wxColour TextColourOn(const wxColour& background);

private:
    void OnPaint(wxPaintEvent& event);

    wxString label_;
    bool border_ = false;
};

} // namespace orvThemes
