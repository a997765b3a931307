// The bundle of static texts. The theme context is not used.
#pragma once

#include "ORVThemes/Color.h"
#include "ORVThemes/ThemeProperty.h"

namespace orvThemes {

class ThemePropertyStaticText : public ThemeProperty
{
public:
    explicit ThemePropertyStaticText(int context = 0) { LoadTheme(context); }
    void Load(int context) override { LoadTheme(context); }
    void LoadTheme(int context);

    Color text_;
    Color background_;
};

} // namespace orvThemes
