// The themable base of themed windows: a ThemableControl that repaints its window
// after each re-theme. Mix it into a toolkit window class:
//
//     class orvPanel : public wxPanel, public ThemableWindow { ... };
//
// Art providers, which are not windows, derive from ThemableControl directly.
#pragma once

#include "ORVThemes/ThemableControl.h"

namespace orvThemes {

class ThemableWindow : public ThemableControl
{
public:
    explicit ThemableWindow(int context = 0) : ThemableControl(context) {}

protected:
    // Refresh without erasing the background, whole window.
    void RefreshAfterTheme() override;
};

} // namespace orvThemes
