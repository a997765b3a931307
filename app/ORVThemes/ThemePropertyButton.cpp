/*
 * Copies the button colours and gradients, normal and pressed, overwriting every member so a
 * reload leaves nothing stale.
 */
#include "ORVThemes/ThemePropertyButton.h"

namespace orvThemes {

void ThemePropertyButton::LoadTheme(int)
{
    const WindowLayout& layout = GetWindowLayout();
    text_ = layout.buttonText_.GetColor();
    checkedText_ = layout.buttonTextChecked_.GetColor();
    border_ = layout.buttonBorder_.GetColor();
    clickedBorder_ = layout.buttonBorderClicked_.GetColor();
    // Not a button value: default-context panels take the same colour.
    parentBackground_ = layout.dockableWindowBackground_.GetColor();
    gradient_ = layout.buttonBackgroundGradient_.GetGradient();
    checkedGradient_ = layout.buttonBackgroundGradientChecked_.GetGradient();
}

} // namespace orvThemes
