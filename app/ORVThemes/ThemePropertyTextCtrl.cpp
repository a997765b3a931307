/*
 * Chooses text and background together by context, then sets the border, which does not depend on
 * it.
 */
#include "ORVThemes/ThemePropertyTextCtrl.h"

namespace orvThemes {

void ThemePropertyTextCtrl::LoadTheme(int context)
{
    const WindowLayout& layout = GetWindowLayout();
    switch (context) {
    // Both colours come from one source in each case, which keeps the text readable on its
    // background.
    case 1:
        text_ = GetEditor().plainText_.foreground;
        background_ = GetEditor().plainText_.background;
        break;
    case 2:
        text_ = layout.dockableWindowText_.GetColor();
        background_ = layout.dockableWindowBackground_.GetColor();
        break;
    default:
        text_ = layout.textControlText_.GetColor();
        background_ = layout.textControlBackground_.GetColor();
        break;
    }
    border_ = layout.buttonBorder_.GetColor();
}

} // namespace orvThemes
