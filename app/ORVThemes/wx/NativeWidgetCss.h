// Style sheets on the toolkit's native widgets. The toolkit's colour setters cover
// only a window's own background and text; a sheet reaches the parts the native
// theme draws (scroll-bar knobs and troughs, button faces, entry borders).
#pragma once

#include <wx/colour.h>
#include <wx/window.h>

#include <string>

namespace orvThemes {

// "#RRGGBB", the colour's alpha dropped.
std::string CssColor(const wxColour& colour);

// Gives the window's native widget the style sheet css, replacing the one given
// before; an empty css takes it away. False when the window has no native widget
// or the sheet does not parse.
bool SetWindowCss(wxWindow& window, const std::string& css);

// The same for the native widget and every widget inside it (the label of a
// button, the entry and button of a combo box), as a sheet reaches only the
// widget it is given to.
void SetWindowTreeCss(wxWindow& window, const std::string& css);

// A rule that paints the matched parts as a flat gradient face: Start at the
// bottom, Finish at the top, a square one-pixel border, text in text.
std::string GradientFaceCss(const std::string& selector, const wxColour& start,
                            const wxColour& finish, const wxColour& border, const wxColour& text);

// A check box's or radio button's rule: the label in text, the box or ring and
// its mark in mark, over no native shading.
std::string MarkControlCss(const std::string& node, const std::string& markNode,
                           const wxColour& text, const wxColour& mark);

// The same for the native scroll bars of a scrolling window (the window itself when
// it is a scroll bar); windows without native scroll bars are left alone.
void SetScrollBarsCss(wxWindow& window, const std::string& css);

} // namespace orvThemes
