/*
 * Copies the layout's dockable-window text colour into both text members, so the two match after a
 * load.
 */
#include "ORVThemes/ThemePropertyRadioButton.h"

namespace orvThemes {

void ThemePropertyRadioButton::LoadTheme(int)
{
    const WindowLayout& layout = GetWindowLayout();
    text_ = layout.dockableWindowText_.GetColor();
    secondText_ = layout.dockableWindowText_.GetColor();
}

} // namespace orvThemes
