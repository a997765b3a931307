// The bundle of push and bitmap buttons. The theme context is not used.
#pragma once

#include "ORVThemes/Color.h"
#include "ORVThemes/Gradient.h"
#include "ORVThemes/ThemeProperty.h"

namespace orvThemes {

class ThemePropertyButton : public ThemeProperty
{
public:
    explicit ThemePropertyButton(int context = 0) { LoadTheme(context); }
    void Load(int context) override { LoadTheme(context); }
    void LoadTheme(int context);

    Color text_;
    Color checkedText_;
    Color border_;
    Color clickedBorder_;
    Color parentBackground_;
    Gradient gradient_;
    Gradient checkedGradient_;
};

} // namespace orvThemes
