// The bundle of the status bar. The theme context is not used.
#pragma once

#include "ORVThemes/Color.h"
#include "ORVThemes/Gradient.h"
#include "ORVThemes/ThemeProperty.h"

namespace orvThemes {

class ThemePropertyStatusBar : public ThemeProperty
{
public:
    explicit ThemePropertyStatusBar(int context = 0) { LoadTheme(context); }
    void Load(int context) override { LoadTheme(context); }
    void LoadTheme(int context);

    Color text_;
    Color separator_;
    Gradient gradient_;
};

} // namespace orvThemes
