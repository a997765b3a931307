// The themed sash layout window: background and sash strips in the theme's
// splitter divider colour. Its theme context is always 0.
#pragma once

#include "ORVThemes/ThemePropertySashLayoutWindow.h"
#include "ORVThemes/wx/ThemedWindowOf.h"

#include <wx/dc.h>
#include <wx/laywin.h>

namespace orvThemes {

class orvSashLayoutWindow : public ThemedWindowOf<wxSashLayoutWindow, ThemePropertySashLayoutWindow>
{
public:
    orvSashLayoutWindow() = default;
    // The context is taken for the pattern's sake and not used.
    orvSashLayoutWindow(int context, wxWindow* parent, int id = wxID_ANY,
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = wxCLIP_CHILDREN | wxSW_3D);

    void ApplyTheme() override { ApplyThemeLocal(); }
    void ApplyThemeLocal();
    // Paints the borders and the strips of the shown sashes into dc.
    void Paint(wxDC& dc);

private:
    void OnPaint(wxPaintEvent& event);

    wxDECLARE_DYNAMIC_CLASS(orvSashLayoutWindow);
    wxDECLARE_EVENT_TABLE();
};

} // namespace orvThemes
