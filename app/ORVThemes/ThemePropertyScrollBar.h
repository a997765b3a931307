// The bundle of scroll bars, also held as a part by the control, list, tree and
// scroll-window bundles. Context 1 (the text compare panes): the background is the
// text compare's match background; any other context: black.
#pragma once

#include "ORVThemes/ThemeProperty.h"

namespace orvThemes {

class ThemePropertyScrollBar : public ThemeProperty
{
public:
    explicit ThemePropertyScrollBar(int context = 0) { LoadTheme(context); }
    void Load(int context) override { LoadTheme(context); }
    void LoadTheme(int context);

    Color knob_;
    Color highlightedKnob_;
    Color background_;
};

} // namespace orvThemes
