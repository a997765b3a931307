// The images of the theme manager's buttons, drawn for this program: add, delete,
// export, revert and preview, by their resource names ("images/theme-add-16.png",
// ...), on white. 16 x 16 points; on a high-resolution display drawn at 32 x 32 pixels with
// scale factor 2.
#pragma once

#include <wx/bitmap.h>

namespace orvThemes {

class ThemeManagerBitmaps
{
public:
    // The null bitmap for any other name.
    static wxBitmap Get(const wxString& name, bool highResolution);
};

} // namespace orvThemes
