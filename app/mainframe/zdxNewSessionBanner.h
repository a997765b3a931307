// The banner of the empty main window, beside the New Session picture: the banner's
// picture with its words in the user's language, on the theme's dockable-window
// ground in its text colour, so that it reads in dark themes as in light ones.
#pragma once

#include "ORVThemes/ThemePropertyStaticText.h"
#include "ORVThemes/wx/ThemedWindowOf.h"

#include <wx/bitmap.h>
#include <wx/window.h>

class zdxNewSessionBanner
    : public orvThemes::ThemedWindowOf<wxWindow, orvThemes::ThemePropertyStaticText>
{
public:
    // The window takes the picture's size.
    zdxNewSessionBanner(wxWindow* parent, const wxBitmap& picture);

    void ApplyTheme() override;
    // The words it shows, the title first.
    static wxString Title();
    static wxString Hint();

private:
    void OnPaint(wxPaintEvent& event);

    wxBitmap m_picture;
};
