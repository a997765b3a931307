/*
 * Joins two sources: plain items use the dockable-window entries, selected items the editor's
 * highlighted-item pairs.
 */
#include "ORVThemes/ThemePropertyTreeCtrl.h"

namespace orvThemes {

void ThemePropertyTreeCtrl::LoadTheme(int context)
{
    scrollBar_.LoadTheme(context);
    const WindowLayout& layout = GetWindowLayout();
    const Editor& editor = GetEditor();
    text_ = layout.dockableWindowText_.GetColor();
    // Selection text and background must come from the same pair, active or inactive, to stay
    // matched.
    selectionText_ = editor.highlightedControlItem_.foreground;
    inactiveSelectionText_ = editor.highlightedControlItemInactive_.foreground;
    background_ = layout.dockableWindowBackground_.GetColor();
    selectionBackground_ = editor.highlightedControlItem_.background;
    inactiveSelectionBackground_ = editor.highlightedControlItemInactive_.background;
    font_ = layout.dockableWindowFont_;
}

} // namespace orvThemes
