/*
 * Picks the panel background from the compare section or the window layout.
 */
#include "ORVThemes/ThemePropertyPanel.h"

namespace orvThemes {

void ThemePropertyPanel::LoadTheme(int context)
{
    background_ = context == 1 ? GetCompare().textMatchPair_.background
                               : GetWindowLayout().dockableWindowBackground_.GetColor();
}

} // namespace orvThemes
