/*
 * Fills both check box text colours from one theme value, the dockable-window text.
 */
#include "ORVThemes/ThemePropertyCheckbox.h"

namespace orvThemes {

void ThemePropertyCheckbox::LoadTheme(int)
{
    const WindowLayout& layout = GetWindowLayout();
    text_ = layout.dockableWindowText_.GetColor();
    secondText_ = layout.dockableWindowText_.GetColor();
}

} // namespace orvThemes
