/*
 * Copies the three list header values; ThemePropertyListCtrl reloads this bundle as its header
 * part.
 */
#include "ORVThemes/ThemePropertyHeader.h"

namespace orvThemes {

void ThemePropertyHeader::LoadTheme(int)
{
    const WindowLayout& layout = GetWindowLayout();
    text_ = layout.headerText_.GetColor();
    border_ = layout.headerBorder_.GetColor();
    gradient_ = layout.headerBackgroundGradient_.GetGradient();
}

} // namespace orvThemes
