// The bundle of radio buttons. The theme context is not used.
#pragma once

#include "ORVThemes/Color.h"
#include "ORVThemes/ThemeProperty.h"

namespace orvThemes {

class ThemePropertyRadioButton : public ThemeProperty
{
public:
    explicit ThemePropertyRadioButton(int context = 0) { LoadTheme(context); }
    void Load(int context) override { LoadTheme(context); }
    void LoadTheme(int context);

    Color text_;
    Color secondText_;
};

} // namespace orvThemes
