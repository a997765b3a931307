// The bundle of choice controls and the folder view's filter list. The theme context is not used.
#pragma once

#include "ORVThemes/Color.h"
#include "ORVThemes/Gradient.h"
#include "ORVThemes/ThemeProperty.h"

namespace orvThemes {

class ThemePropertyChoice : public ThemeProperty
{
public:
    explicit ThemePropertyChoice(int context = 0) { LoadTheme(context); }
    void Load(int context) override { LoadTheme(context); }
    void LoadTheme(int context);

    Color text_;
    Color background_;
    Color border_;
    Color icon_;
    Gradient buttonGradient_;
};

} // namespace orvThemes
