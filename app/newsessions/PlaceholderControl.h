// A bare control that draws nothing and handles nothing: the panes, strips and dividers
// of the session windows' panels until they get content. The panel sets their sizes.
#pragma once

#include <wx/control.h>

class PlaceholderControl : public wxControl
{
public:
    PlaceholderControl() = default;
    PlaceholderControl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = 0);

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);
    void Init() {}
    void CreateControls() {}
    static bool ShowToolTips() { return true; }
    wxBitmap GetBitmapResource(const wxString&) { return wxNullBitmap; }
    wxIcon GetIconResource(const wxString&) { return wxNullIcon; }

private:
    wxDECLARE_DYNAMIC_CLASS(PlaceholderControl);
};
