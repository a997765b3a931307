// The bundle of scrolled windows (the transfer queue). Only the scroll-bar part
// uses the context.
#pragma once

#include "ORVThemes/ThemePropertyScrollBar.h"

namespace orvThemes {

class ThemePropertyScrollWindow : public ThemeProperty
{
public:
    explicit ThemePropertyScrollWindow(int context = 0) : scrollBar_(context)
    {
        LoadTheme(context);
    }
    void Load(int context) override { LoadTheme(context); }
    void LoadTheme(int context);

    Color background_;
    Font font_;
    ThemePropertyScrollBar scrollBar_;
};

} // namespace orvThemes
