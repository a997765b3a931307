// Fills a scrolled list of the theme manager with the editor rows of a theme's
// values (ThemeManagerRows), each row editing its value in place and announcing
// edits to the owner window.
#pragma once

#include "ORVThemes/ThemeManagerRows.h"

#include <wx/scrolwin.h>

#include <vector>

class wxSizer;

namespace orvThemes {

class ThemeRowList
{
public:
    // Replaces the list's rows; keeps the vertical scroll position when keepScroll,
    // else shows the top. The first row is always white.
    static void Refill(wxScrolledWindow* scroller, wxSizer* sizer, wxWindow* owner,
                       const std::vector<ThemeManagerRow>& rows, bool keepScroll);
    // Appends the editor row of one value.
    static void Add(wxScrolledWindow* scroller, wxSizer* sizer, wxWindow* owner,
                    const ThemeManagerRow& row);
};

} // namespace orvThemes
