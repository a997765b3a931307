// Theme values as the toolkit's drawing objects.
#pragma once

#include "ORVThemes/Color.h"
#include "ORVThemes/Font.h"

#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/gdicmn.h>

namespace orvThemes {

// The opaque toolkit colour.
wxColour wxCol(const Color& color);

// A one-pixel frame just inside rect, in colour; the pen stays selected in dc.
void DrawRectangleOutline(wxDC& dc, const wxRect& rect, const wxColour& colour);

// The toolkit font of a theme font; an unset font gives the desktop's interface
// face at 12 points.
wxFont GetWxFont(const Font& font);

} // namespace orvThemes
