// The theme hook of native scroll bars: knob, knob under the mouse and trough
// background, put on the bar's native widget as a style sheet.
#pragma once

#include <wx/colour.h>
#include <wx/window.h>

namespace orvThemes {

// Colours the window's native scroll bars (the window itself when it is a scroll
// bar). With themed false the native theme's colours come back. No repaint is
// asked of the window; the native widgets redraw themselves.
void SetScrollBarThemeColors(wxWindow& window, bool themed, const wxColour& knob,
                             const wxColour& highlightedKnob, const wxColour& background);

} // namespace orvThemes
