/*
 * Takes the same five theme values as ThemePropertyChoice: text-control colours for the field,
 * button colours for icon, border and gradient.
 */
#include "ORVThemes/ThemePropertyComboBox.h"

namespace orvThemes {

void ThemePropertyComboBox::LoadTheme(int)
{
    const WindowLayout& layout = GetWindowLayout();
    icon_ = layout.buttonText_.GetColor();
    border_ = layout.buttonBorder_.GetColor();
    background_ = layout.textControlBackground_.GetColor();
    text_ = layout.textControlText_.GetColor();
    buttonGradient_ = layout.buttonBackgroundGradient_.GetGradient();
}

} // namespace orvThemes
