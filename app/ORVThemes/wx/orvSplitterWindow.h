// The themed splitter window: the theme background under the panes and the sash
// drawn as one line in the theme's divider colour.
#pragma once

#include "ORVThemes/ThemePropertySplitterWindow.h"
#include "ORVThemes/wx/ThemedWindowOf.h"

#include <wx/dc.h>
#include <wx/splitter.h>

namespace orvThemes {

class orvSplitterWindow : public ThemedWindowOf<wxSplitterWindow, ThemePropertySplitterWindow>
{
public:
    orvSplitterWindow() = default;
    orvSplitterWindow(int context, wxWindow* parent, int id = wxID_ANY,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxSP_3D);
    bool Create(int context, wxWindow* parent, int id = wxID_ANY,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxSP_3D);

    // Nothing to push into the window: painting reads the reloaded bundle.
    void ApplyTheme() override {}
    // Paints the background and, when split, the divider into dc.
    void Paint(wxDC& dc);

private:
    void OnPaint(wxPaintEvent& event);

    wxDECLARE_DYNAMIC_CLASS(orvSplitterWindow);
    wxDECLARE_EVENT_TABLE();
};

} // namespace orvThemes
