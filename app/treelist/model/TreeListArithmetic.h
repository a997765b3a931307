// The plain arithmetic of the rows window: line heights, page counts, scroll-position
// clamping, scrolling a row into view, and the in-place editor's place and growth.
// All divisions truncate toward zero.
#pragma once

#include "treelist/model/TreeListStyle.h"

#include <optional>
#include <vector>

namespace TreeListArithmetic {

// The common line height: the font's character height plus the spacing, raised to
// each image's height plus the spacing when an image (in list order) is taller than
// the height so far, and a tenth more from 30 pixels up.
int LineHeight(int charHeight, int spacing, const std::vector<int>& imageHeights);
// A row's own height from its text's and its image's heights: 2 more below 30
// pixels, else a tenth more.
int RowHeight(int textHeight, int imageHeight);

// Rows per page: the window's height less the header's, in whole lines; 0 for a
// line height of 0 or less.
int PageCount(int windowHeight, int headerHeight, int lineHeight);

// A scroll position clamped to 0 .. maximum, where maximum is range - page when
// 0 <= page < range, else range.
int CorrectScrollPos(int position, int range, int page);

// Where ScrollTo puts the view, in scroll units, or nothing when the row is in view:
// a row above the view (or less than 3 pixels below its top, unless both are at 0)
// comes to the top, a row reaching below it to the bottom.
std::optional<int> ScrollToPosition(int itemY, int itemHeight, int startY, int clientHeight,
                                    int unit);

// The in-place editor over a cell.
struct EditorPlace
{
    // Device coordinates.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    // kAlignLeft, kAlignRight or kAlignCentre.
    int alignment = treelist::kAlignLeft;
};
// cellX, cellY and cellWidth in logical coordinates; rowHeight the row's own height;
// viewX, viewY the scrolled origin in pixels.
EditorPlace EditorPlacement(int cellX, int cellY, int cellWidth, int rowHeight, int columnAlignment,
                            int viewX, int viewY);
// The editor's width after a key: the text's extent (with an "M"), cut at the rows
// window's right edge, never below the present width.
int EditorWidthAfterKey(int rowsWidth, int editorX, int textExtent, int currentWidth);

} // namespace TreeListArithmetic
