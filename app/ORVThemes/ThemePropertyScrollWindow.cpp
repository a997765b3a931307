/*
 * Refreshes the window's colour and font, then reloads the scroll-bar part with the same context.
 */
#include "ORVThemes/ThemePropertyScrollWindow.h"

namespace orvThemes {

void ThemePropertyScrollWindow::LoadTheme(int context)
{
    const WindowLayout& layout = GetWindowLayout();
    background_ = layout.dockableWindowBackground_.GetColor();
    font_ = layout.dockableWindowFont_;
    scrollBar_.LoadTheme(context);
}

} // namespace orvThemes
