/*
 * Copies the current theme's dockable-window background into the document frame's bundle.
 */
#include "ORVThemes/ThemePropertyAuiMDIChildFrame.h"

namespace orvThemes {

void ThemePropertyAuiMDIChildFrame::LoadTheme(int)
{
    const WindowLayout& layout = GetWindowLayout();
    background_ = layout.dockableWindowBackground_.GetColor();
}

} // namespace orvThemes
