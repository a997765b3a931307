/*
 * Picks the background from the editor or the window layout by context; the divider colour ignores
 * the context.
 */
#include "ORVThemes/ThemePropertySplitterWindow.h"

namespace orvThemes {

void ThemePropertySplitterWindow::LoadTheme(int context)
{
    const WindowLayout& layout = GetWindowLayout();
    background_ = context == 1 ? GetEditor().plainText_.background
                               : layout.dockableWindowBackground_.GetColor();
    divider_ = layout.splitterDivider_.GetColor();
}

} // namespace orvThemes
