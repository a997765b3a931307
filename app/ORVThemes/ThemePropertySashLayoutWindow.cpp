/*
 * Takes the sash divider colour from the layout's splitter divider entry.
 */
#include "ORVThemes/ThemePropertySashLayoutWindow.h"

namespace orvThemes {

void ThemePropertySashLayoutWindow::LoadTheme(int)
{
    const WindowLayout& layout = GetWindowLayout();
    divider_ = layout.splitterDivider_.GetColor();
}

} // namespace orvThemes
