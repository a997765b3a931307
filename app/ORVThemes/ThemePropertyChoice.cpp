/*
 * Combines text-control colours for the field with button colours for the rest.
 */
#include "ORVThemes/ThemePropertyChoice.h"

namespace orvThemes {

void ThemePropertyChoice::LoadTheme(int)
{
    const WindowLayout& layout = GetWindowLayout();
    text_ = layout.textControlText_.GetColor();
    background_ = layout.textControlBackground_.GetColor();
    border_ = layout.buttonBorder_.GetColor();
    // The icon follows the button text colour.
    icon_ = layout.buttonText_.GetColor();
    buttonGradient_ = layout.buttonBackgroundGradient_.GetGradient();
}

} // namespace orvThemes
