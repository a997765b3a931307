// The bundle of list headers (part of the list bundle). The theme context is not used.
#pragma once

#include "ORVThemes/Color.h"
#include "ORVThemes/Gradient.h"
#include "ORVThemes/ThemeProperty.h"

namespace orvThemes {

class ThemePropertyHeader : public ThemeProperty
{
public:
    explicit ThemePropertyHeader(int context = 0) { LoadTheme(context); }
    void Load(int context) override { LoadTheme(context); }
    void LoadTheme(int context);

    Color text_;
    Color border_;
    Gradient gradient_;
};

} // namespace orvThemes
