// The bundle of panels. Context 1 (the text compare panes) takes the text
// compare's match background; any other context the dockable-window background.
#pragma once

#include "ORVThemes/ThemeProperty.h"

namespace orvThemes {

class ThemePropertyPanel : public ThemeProperty
{
public:
    explicit ThemePropertyPanel(int context = 0) { LoadTheme(context); }
    void Load(int context) override { LoadTheme(context); }
    void LoadTheme(int context);

    Color background_;
};

} // namespace orvThemes
