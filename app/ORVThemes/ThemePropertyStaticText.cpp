/*
 * Copies the dockable-window text and background colours, so static texts blend with their window.
 */
#include "ORVThemes/ThemePropertyStaticText.h"

namespace orvThemes {

void ThemePropertyStaticText::LoadTheme(int)
{
    const WindowLayout& layout = GetWindowLayout();
    text_ = layout.dockableWindowText_.GetColor();
    background_ = layout.dockableWindowBackground_.GetColor();
}

} // namespace orvThemes
