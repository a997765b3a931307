/*
 * Computes sizes, rectangles and scroll positions from the arguments alone, keeping no state
 * between calls. The page rectangles can be passed on to GrownByRow, and the code from
 * HorizontalWheelRequest is one that HScrollTarget understands. Divisions are integer ones and
 * drop the remainder.
 */
#include "textcompare/PaneLayout.h"

#include <algorithm>

namespace PaneLayout {

int DiffMapWidth(const MapWidthInput& in)
{
    if (in.showMode == 1 || in.showMode == 2)
        return 0;
    if (in.pane == 3 || in.pane == 1) {
        if (!in.pairHasFiles)
            return 0;
        if (in.scaledScroll)
            return kMapWidth;
        // Pair 1-2 without its list or an initialised store has no row counts to go by and gets
        // the plain width.
        if (in.pane == 1 && (!in.hasMapList || !in.storeInited))
            return kMapWidth;
    } else {
        return kMapWidth;
    }
    // Wrapped rows cannot be judged by line counts, so with word wrap the scroll bar's width is
    // added regardless. Without it, 40 visible rows hold 40 rows at width 28, while 41 rows add
    // the bar.
    if (!in.wordWrap && in.visibleRows >= std::max(in.rowsA, in.rowsB))
        return kMapWidth;
    return kMapWidth + in.scrollBarWidth;
}

Rect RelationPageRect(int side, int columnWidth, int rowHeight, int mapTop, ListPage pane)
{
    Rect rect;
    // A column of 27 pixels splits into 1 to 12 for side 0 and 13 to 26 for side 1.
    rect.left = side == 0 ? 1 : columnWidth / 2;
    rect.right = side == 0 ? columnWidth / 2 - 1 : columnWidth - 1;
    // Rows count from the map's own top: pane top 50, map top 40 and row height 3 give 30. A pane
    // starting above the map's top gives a negative value.
    rect.top = (pane.top - mapTop) * rowHeight;
    rect.bottom = (pane.top + pane.visible - mapTop) * rowHeight;
    return rect;
}

Rect AlignedPageRect(int pair, int columnWidth, int rowHeight, int mapTop, ListPage pane)
{
    Rect rect;
    rect.left = 1;
    rect.right = pair == 1 ? columnWidth - 1 : columnWidth;
    rect.top = (pane.top - mapTop) * rowHeight;
    rect.bottom = (pane.top + pane.visible - mapTop) * rowHeight;
    return rect;
}

Rect GrownByRow(Rect rect, int rowHeight)
{
    rect.top -= rowHeight;
    rect.bottom += rowHeight;
    return rect;
}

int NumberColumnWidth(int numberTextWidth, bool showLineNumbers)
{
    return showLineNumbers ? numberTextWidth + 6 : 0;
}

int TextColumnWidth(int clientWidth, int numberColumn, int arrowColumn, int clientLeft)
{
    return clientWidth - numberColumn - arrowColumn - clientLeft;
}

int BottomTextColumnWidth(int clientWidth, int numberColumn)
{
    return clientWidth - numberColumn - 10;
}

int WidthInChars(int columnWidth, int charWidth)
{
    return charWidth > 0 ? columnWidth / charWidth + 5 : -1;
}

void EqualizeRowCounts(int rows[3], const bool hasFile[3], bool threeWay)
{
    // In 2-way rows[2] is neither read nor written.
    const int panes = threeWay ? 3 : 2;
    const int largest = *std::max_element(rows, rows + panes);
    for (int i = 0; i < panes; ++i)
        rows[i] = hasFile[i] ? largest : 0;
}

int HorizontalPage(int clientWidth, int columns, int clientLeft, int scrollBarWidth, int charWidth,
                   std::uint64_t longest)
{
    if (charWidth > 0)
        return (clientWidth - columns - clientLeft - scrollBarWidth) / charWidth;
    // The share is 5 percent, cut to a whole number: 200 gives 10 and 19 gives 0, while anything
    // above 200 gives 2.
    return longest > 200 ? 2 : static_cast<int>(static_cast<double>(longest) * 0.05);
}

std::optional<int> HScrollTarget(int code, const ScrollBarState& bar, int trackPosition)
{
    // The result is not held between minimum and maximum: ten back from position 3 gives -7.
    const int p = bar.position;
    switch (code) {
    case kHScrollLineUp:
    case kHScrollEventLineUp:
    case kHScrollEventPageUp:
        return p - 1;
    case kHScrollLineDown:
    case kHScrollEventLineDown:
        return p + 1;
    case kHScrollTop:
    case kHScrollEventTop:
        return bar.minimum;
    case kHScrollBottom:
    case kHScrollEventBottom:
        return bar.maximum;
    case kHScrollTenForward:
        return p + 10;
    case kHScrollTenBack:
        return p - 10;
    case kHScrollEventPageDown:
        return p + bar.page;
    case kHScrollEventThumbTrack:
        return trackPosition;
    default:
        return std::nullopt;
    }
}

int HorizontalWheelRequest(int rotation)
{
    return rotation > 0 ? kHScrollTenForward : rotation < 0 ? kHScrollTenBack : kHScrollLineUp;
}

int MirroredPosition(int position, int otherRange, int movedRange)
{
    // This keeps the division below from dividing by zero. Otherwise position 50 of 100 maps to
    // 100 on a bar of range 200.
    if (movedRange == 0)
        return 0;
    // Ranges are line lengths in characters: the product may not fit an int.
    return static_cast<int>(static_cast<std::int64_t>(position) * otherRange / movedRange);
}

} // namespace PaneLayout
