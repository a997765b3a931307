/*
 * Gathers the docking art's colours and gradients from the window layout, mixing dockable-window,
 * toolbar and application values.
 */
#include "ORVThemes/ThemePropertyDockArt.h"

namespace orvThemes {

void ThemePropertyDockArt::LoadTheme(int)
{
    const WindowLayout& layout = GetWindowLayout();
    applicationBackground_ = layout.applicationBackground_.GetColor();
    captionText_ = layout.dockableWindowCaptionText_.GetColor();
    captionButton_ = layout.dockableWindowCaptionButton_.GetColor();
    captionButtonPressed_ = layout.dockableWindowCaptionButtonMouseDown_.GetColor();
    captionButtonHighlighted_ = layout.dockableWindowCaptionButtonHighlight_.GetColor();
    // Border and text of an auto-hide tab share one theme value, so the theme manager's single
    // "Hidden Dockable Pane Text And Border" row changes both.
    autoHideTabBorder_ = layout.dockableWindowHiddenTextAndBorder_.GetColor();
    autoHideTabText_ = layout.dockableWindowHiddenTextAndBorder_.GetColor();
    gripper_ = layout.toolbarGripper_.GetColor();
    gripperShadow_ = layout.toolbarGripperShadow_.GetColor();
    captionGradient_ = layout.dockableWindowCaptionBackgroundGradient_.GetGradient();
    toolbarGradient_ = layout.toolbarGradient_.GetGradient();
    // Unlike dockableWindowBackground_, this background is a gradient.
    autoHideBarGradient_ = layout.dockableWindowHiddenBackground_.GetGradient();
    paneDividerGradient_ = layout.applicationPaneDivider_.GetGradient();
}

} // namespace orvThemes
