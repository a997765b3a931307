// The bundle of text controls. Text and background follow the context: 1 the
// editor's text pair, 2 the dockable-window colours, any other the text-control
// colours.
#pragma once

#include "ORVThemes/ThemeProperty.h"

namespace orvThemes {

class ThemePropertyTextCtrl : public ThemeProperty
{
public:
    explicit ThemePropertyTextCtrl(int context = 0) { LoadTheme(context); }
    void Load(int context) override { LoadTheme(context); }
    void LoadTheme(int context);

    Color text_;
    Color background_;
    Color border_;
};

} // namespace orvThemes
