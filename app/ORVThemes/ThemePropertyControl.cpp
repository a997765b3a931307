/*
 * Loads the scroll-bar part, then a background chosen by context and a gradient that ignores it.
 */
#include "ORVThemes/ThemePropertyControl.h"

namespace orvThemes {

void ThemePropertyControl::LoadTheme(int context)
{
    scrollBar_.LoadTheme(context);
    const WindowLayout& layout = GetWindowLayout();
    // These numbers are specific to this bundle: in ThemePropertyListCtrl, contexts 1 to 4 all
    // select the dockable-window colours.
    switch (context) {
    case 1:
        background_ = GetEditor().plainText_.background;
        break;
    case 2:
        background_ = GetCompare().textMatchPair_.background;
        break;
    case 3:
        background_ = GetCompare().binaryMatchPair_.background;
        break;
    case 4:
        background_ = GetCompare().folderMatchPair_.background;
        break;
    default:
        background_ = layout.dockableWindowBackground_.GetColor();
        break;
    }
    gradient_ = layout.buttonBackgroundGradient_.GetGradient();
}

} // namespace orvThemes
