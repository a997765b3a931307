// The bundle of check boxes. The theme context is not used.
#pragma once

#include "ORVThemes/Color.h"
#include "ORVThemes/ThemeProperty.h"

namespace orvThemes {

class ThemePropertyCheckbox : public ThemeProperty
{
public:
    explicit ThemePropertyCheckbox(int context = 0) { LoadTheme(context); }
    void Load(int context) override { LoadTheme(context); }
    void LoadTheme(int context);

    Color text_;
    Color secondText_;
};

} // namespace orvThemes
