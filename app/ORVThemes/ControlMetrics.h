// Sizes, in pixels, with which folder controls and the compare windows lay out
// their combo boxes and small square buttons.
#pragma once

namespace orvThemes {

inline int GetDefaultMargin()
{
    return 4;
}

inline int GetSmallButtonWidth()
{
    return 26;
}

inline int GetComboBoxHeight()
{
    return 22;
}

} // namespace orvThemes
