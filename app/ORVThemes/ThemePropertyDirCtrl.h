// The bundle of the folder explorer control. The theme context is not used.
#pragma once

#include "ORVThemes/Color.h"
#include "ORVThemes/ThemeProperty.h"

namespace orvThemes {

class ThemePropertyDirCtrl : public ThemeProperty
{
public:
    explicit ThemePropertyDirCtrl(int context = 0) { LoadTheme(context); }
    void Load(int context) override { LoadTheme(context); }
    void LoadTheme(int context);

    Color background_;
    Color text_;
};

} // namespace orvThemes
