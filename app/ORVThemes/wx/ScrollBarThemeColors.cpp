#include "ORVThemes/wx/ScrollBarThemeColors.h"

#include "ORVThemes/wx/NativeWidgetCss.h"

namespace orvThemes {

void SetScrollBarThemeColors(wxWindow& window, bool themed, const wxColour& knob,
                             const wxColour& highlightedKnob, const wxColour& background)
{
    if (!themed) {
        SetScrollBarsCss(window, std::string());
        return;
    }
    const std::string trough = CssColor(background);
    // The knob is a plain rounded rectangle over a flat trough, as the native
    // theme's shading would hide the theme colours; no fade, so a theme change
    // shows at once.
    const std::string css =
        "scrollbar, scrollbar contents, scrollbar trough { background-color: " + trough +
        "; background-image: none; border-color: " + trough +
        "; box-shadow: none; transition: none; }\n"
        "scrollbar slider { background-color: " +
        CssColor(knob) +
        "; background-image: none; border: none; border-radius: 2px; transition: none; }\n"
        "scrollbar slider:hover, scrollbar slider:active { background-color: " +
        CssColor(highlightedKnob) + "; }\n";
    SetScrollBarsCss(window, css);
}

} // namespace orvThemes
