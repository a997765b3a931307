/*
 * Maps layout entries onto toolbar art. Item highlights, toggles, texts and separators come from
 * the menu entries, so changing a theme's menu colours changes its toolbars too; the gripper, the
 * customise button and the toolbar gradient have toolbar entries of their own.
 */
#include "ORVThemes/ThemePropertyToolBarArt.h"

namespace orvThemes {

void ThemePropertyToolBarArt::LoadTheme(int)
{
    const WindowLayout& layout = GetWindowLayout();
    checkedItemHighlightedBackground_ = layout.menuItemCheckedBackgroundHighlight_.GetColor();
    itemHighlightedBackground_ = layout.menuItemBackgroundHighlight_.GetColor();
    // A theme without this entry gets a brightened menu highlight from WindowLayout.
    checkedItemToggledBackground_ = layout.menuItemCheckedBackgroundToggle_.GetColor();
    itemHighlightedBorder_ = layout.menuItemBorderHighlight_.GetColor();
    itemToggledBorder_ = layout.menuItemBorderToggle_.GetColor();
    text_ = layout.menuTopLevelText_.GetColor();
    disabledText_ = layout.menuTopLevelTextDisabled_.GetColor();
    gripper_ = layout.toolbarGripper_.GetColor();
    gripperShadow_ = layout.toolbarGripperShadow_.GetColor();
    customizeButtonIcon_ = layout.toolbarCustomizeButtonIcon_.GetColor();
    separator_ = layout.menuSeparator_.GetColor();
    toolbarGradient_ = layout.toolbarGradient_.GetGradient();
    customizeButtonGradient_ = layout.toolbarCustomizeButtonGradient_.GetGradient();
    customizeButtonHighlightedGradient_ =
        layout.toolbarCustomizeButtonGradientHighlight_.GetGradient();
}

} // namespace orvThemes
