// The bundle of the themed generic control. The background follows the context:
// 1 the editor's text background, 2 the text compare's match background, 3 the
// binary compare's, 4 the folder compare's, any other the dockable-window
// background. The scroll-bar part takes the same context.
#pragma once

#include "ORVThemes/ThemePropertyScrollBar.h"

namespace orvThemes {

class ThemePropertyControl : public ThemeProperty
{
public:
    explicit ThemePropertyControl(int context = 0) : scrollBar_(context) { LoadTheme(context); }
    void Load(int context) override { LoadTheme(context); }
    void LoadTheme(int context);

    ThemePropertyScrollBar scrollBar_;
    Color background_;
    Gradient gradient_;
};

} // namespace orvThemes
