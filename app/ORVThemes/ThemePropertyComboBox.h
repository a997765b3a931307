// The bundle of combo boxes. The theme context is not used.
#pragma once

#include "ORVThemes/Color.h"
#include "ORVThemes/Gradient.h"
#include "ORVThemes/ThemeProperty.h"

namespace orvThemes {

class ThemePropertyComboBox : public ThemeProperty
{
public:
    explicit ThemePropertyComboBox(int context = 0) { LoadTheme(context); }
    void Load(int context) override { LoadTheme(context); }
    void LoadTheme(int context);

    Color icon_;
    Color border_;
    Color background_;
    Color text_;
    Gradient buttonGradient_;
};

} // namespace orvThemes
