// The bundle of notebook tab art. The tab strip's gradient follows the context:
// 1 the output tabs, 2 the group tabs, any other the file tabs.
#pragma once

#include "ORVThemes/ThemeProperty.h"

namespace orvThemes {

class ThemePropertyTabArt : public ThemeProperty
{
public:
    explicit ThemePropertyTabArt(int context = 0) { LoadTheme(context); }
    void Load(int context) override { LoadTheme(context); }
    void LoadTheme(int context);

    Color borderAccent_;
    Color activeTabText_;
    Color tabText_;
    Color tabButton_;
    Color tabButtonHighlightedBackground_;
    Color tabButtonPressedBackground_;
    Color controlButtons_;
    Color controlButtonsHighlightedBackground_;
    Color controlButtonsPressedBackground_;
    Gradient activeTabGradient_;
    Gradient tabGradient_;
    Gradient tabStripGradient_;
};

} // namespace orvThemes
