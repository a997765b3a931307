// The bundle of toolbar art: items, grippers, separators and the customise button. The theme
// context is not used.
#pragma once

#include "ORVThemes/Color.h"
#include "ORVThemes/Gradient.h"
#include "ORVThemes/ThemeProperty.h"

namespace orvThemes {

class ThemePropertyToolBarArt : public ThemeProperty
{
public:
    explicit ThemePropertyToolBarArt(int context = 0) { LoadTheme(context); }
    void Load(int context) override { LoadTheme(context); }
    void LoadTheme(int context);

    Color checkedItemHighlightedBackground_;
    Color itemHighlightedBackground_;
    Color checkedItemToggledBackground_;
    Color itemHighlightedBorder_;
    Color itemToggledBorder_;
    Color text_;
    Color disabledText_;
    Color gripper_;
    Color gripperShadow_;
    Color customizeButtonIcon_;
    Color separator_;
    Gradient toolbarGradient_;
    Gradient customizeButtonGradient_;
    Gradient customizeButtonHighlightedGradient_;
};

} // namespace orvThemes
