/*
 * Fills the knob colours from the window layout in each context; the context decides the
 * background alone.
 */
#include "ORVThemes/ThemePropertyScrollBar.h"

namespace orvThemes {

void ThemePropertyScrollBar::LoadTheme(int context)
{
    const WindowLayout& layout = GetWindowLayout();
    knob_ = layout.scrollBarKnob_.GetColor();
    highlightedKnob_ = layout.scrollBarKnobHighlighted_.GetColor();
    background_ = context == 1 ? GetCompare().textMatchPair_.background : Color(0, 0, 0);
}

} // namespace orvThemes
