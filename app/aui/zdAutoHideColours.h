// The colours of the auto-hide bars: the dock art's theme colours when the art is
// themed, the built-in greys otherwise.
#pragma once

#include <wx/colour.h>

class wxAuiDockArt;

namespace zdAui {

struct AutoHideColours
{
    wxColour first;
    wxColour second;
    wxColour tabBorder;
    wxColour text;
};

AutoHideColours AutoHideColoursOf(wxAuiDockArt* art);

} // namespace zdAui
