/*
 * Fills the list's own values, then reloads its header and scroll-bar parts.
 */
#include "ORVThemes/ThemePropertyListCtrl.h"

namespace orvThemes {

void ThemePropertyListCtrl::LoadTheme(int context)
{
    const WindowLayout& layout = GetWindowLayout();
    const Editor& editor = GetEditor();
    // Context 4 is still a side pane; 0 and 5 are not. Only background and text depend on this,
    // while selection colours and font are the same everywhere.
    const bool sidePane = context >= 1 && context <= 4;
    background_ = sidePane ? layout.dockableWindowBackground_.GetColor()
                           : layout.textControlBackground_.GetColor();
    selectionBackground_ = editor.highlightedControlItem_.background;
    inactiveSelectionBackground_ = editor.highlightedControlItemInactive_.background;
    text_ = sidePane ? layout.dockableWindowText_.GetColor() : layout.textControlText_.GetColor();
    selectionText_ = editor.highlightedControlItem_.foreground;
    inactiveSelectionText_ = editor.highlightedControlItemInactive_.foreground;
    font_ = layout.dockableWindowFont_;
    // The parts hold their own copies, which would keep the old theme without these calls.
    header_.LoadTheme(context);
    scrollBar_.LoadTheme(context);
}

} // namespace orvThemes
