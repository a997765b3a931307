// The bundle of the docking manager's art: captions, auto-hide tabs, grippers, dividers. The theme
// context is not used.
#pragma once

#include "ORVThemes/Color.h"
#include "ORVThemes/Gradient.h"
#include "ORVThemes/ThemeProperty.h"

namespace orvThemes {

class ThemePropertyDockArt : public ThemeProperty
{
public:
    explicit ThemePropertyDockArt(int context = 0) { LoadTheme(context); }
    void Load(int context) override { LoadTheme(context); }
    void LoadTheme(int context);

    Color applicationBackground_;
    Color captionText_;
    Color captionButton_;
    Color captionButtonPressed_;
    Color captionButtonHighlighted_;
    Color autoHideTabBorder_;
    Color autoHideTabText_;
    Color gripper_;
    Color gripperShadow_;
    Gradient captionGradient_;
    Gradient toolbarGradient_;
    Gradient autoHideBarGradient_;
    Gradient paneDividerGradient_;
};

} // namespace orvThemes
