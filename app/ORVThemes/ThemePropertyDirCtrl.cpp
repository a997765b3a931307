/*
 * Copies the dockable-window background and text, the same pair side-pane lists use.
 */
#include "ORVThemes/ThemePropertyDirCtrl.h"

namespace orvThemes {

void ThemePropertyDirCtrl::LoadTheme(int)
{
    const WindowLayout& layout = GetWindowLayout();
    background_ = layout.dockableWindowBackground_.GetColor();
    text_ = layout.dockableWindowText_.GetColor();
}

} // namespace orvThemes
