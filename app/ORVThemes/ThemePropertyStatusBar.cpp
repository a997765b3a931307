/*
 * Copies the status bar's text colour, separator colour and background gradient from their own
 * layout entries.
 */
#include "ORVThemes/ThemePropertyStatusBar.h"

namespace orvThemes {

void ThemePropertyStatusBar::LoadTheme(int)
{
    const WindowLayout& layout = GetWindowLayout();
    text_ = layout.statusBarText_.GetColor();
    separator_ = layout.statusBarSeparator_.GetColor();
    gradient_ = layout.statusBarGradient_.GetGradient();
}

} // namespace orvThemes
