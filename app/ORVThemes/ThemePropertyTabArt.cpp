/*
 * Loads the tab colours and gradients from the window layout. Everything but the strip gradient is
 * the same in each context, so the switch at the end touches that one member.
 */
#include "ORVThemes/ThemePropertyTabArt.h"

namespace orvThemes {

void ThemePropertyTabArt::LoadTheme(int context)
{
    const WindowLayout& layout = GetWindowLayout();
    borderAccent_ = layout.fileTabBorderAccent_.GetColor();
    activeTabText_ = layout.fileTabTextActive_.GetColor();
    tabText_ = layout.fileTabText_.GetColor();
    tabButton_ = layout.fileTabButton_.GetColor();
    tabButtonHighlightedBackground_ = layout.fileTabButtonBackgroundHighlight_.GetColor();
    tabButtonPressedBackground_ = layout.fileTabButtonBackgroundMouseDown_.GetColor();
    controlButtons_ = layout.fileTabControlButtons_.GetColor();
    controlButtonsHighlightedBackground_ =
        layout.fileTabControlButtonsBackgroundHighlight_.GetColor();
    controlButtonsPressedBackground_ = layout.fileTabControlButtonsBackgroundMouseDown_.GetColor();
    activeTabGradient_ = layout.fileTabBackgroundActive_.GetGradient();
    tabGradient_ = layout.fileTabBackground_.GetGradient();
    switch (context) {
    case 1:
        tabStripGradient_ = layout.outputTabsBackground_.GetGradient();
        break;
    case 2:
        tabStripGradient_ = layout.groupTabsBackground_.GetGradient();
        break;
    default:
        // Mind the plural: fileTabsBackground_ is for the strip, while fileTabBackground_ above is
        // for a single tab. Context 7 ends up here just as context 0 does.
        tabStripGradient_ = layout.fileTabsBackground_.GetGradient();
        break;
    }
}

} // namespace orvThemes
