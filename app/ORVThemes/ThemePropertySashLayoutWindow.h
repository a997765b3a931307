// The bundle of sash layout windows. The theme context is not used.
#pragma once

#include "ORVThemes/Color.h"
#include "ORVThemes/ThemeProperty.h"

namespace orvThemes {

class ThemePropertySashLayoutWindow : public ThemeProperty
{
public:
    explicit ThemePropertySashLayoutWindow(int context = 0) { LoadTheme(context); }
    void Load(int context) override { LoadTheme(context); }
    void LoadTheme(int context);

    Color divider_;
};

} // namespace orvThemes
