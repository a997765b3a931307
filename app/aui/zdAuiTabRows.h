// Tabs on several rows: the style flag and the arithmetic of the rows, every row
// but the last widened to fill the strip. A notebook with the style draws its strips
// on rows (zdAuiTabRowStrip); no notebook of the program sets it.
#pragma once

#include <wx/aui/auibook.h>
#include <wx/gdicmn.h>

#include <vector>

// Beside the toolkit's wxAUI_NB_* flags, which end at 0x2000.
constexpr long zdAUI_NB_MULTILINE = 0x4000;

namespace zdAui {

// The rows a strip of the given width needs for tabs of these advances. A row
// whose advances and two indents equal the width exactly is still one row.
int CountTabRows(const std::vector<int>& advances, int width, int indent);
// The tab widths once the free space of every full row is spread over its tabs
// (the first tabs of a row take the remainder, a pixel each); the last row keeps
// its widths.
std::vector<int> WidenTabRows(const std::vector<int>& advances, int width, int indent);
// Where each tab of these widths goes: rows rowHeight apart from y 0, a tab that
// does not fit in what is left of its row starting the next one.
std::vector<wxRect> PlaceTabRows(const std::vector<int>& widths, int width, int indent,
                                 int rowHeight);
// The height a multi-row strip needs: its rows times its tallest tab, each page
// measured by the strip's art as active with a close button; 0 without pages. The
// rows are counted for width, or for the strip's own width when width is negative.
int MultiLineTabCtrlHeight(wxAuiTabCtrl& tabs, int width = -1);

} // namespace zdAui
