// The bundle of splitter windows. Context 1 (between text panes) takes the editor's
// text background; any other context the dockable-window background.
#pragma once

#include "ORVThemes/ThemeProperty.h"

namespace orvThemes {

class ThemePropertySplitterWindow : public ThemeProperty
{
public:
    explicit ThemePropertySplitterWindow(int context = 0) { LoadTheme(context); }
    void Load(int context) override { LoadTheme(context); }
    void LoadTheme(int context);

    Color background_;
    Color divider_;
};

} // namespace orvThemes
