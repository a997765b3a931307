// The arithmetic of the text view's drawing parts, kept apart from the windows so it
// can be checked by tables: the width of a difference map, the page rectangles it
// marks, the column widths of the pane lists, the row counts the panes get, the
// horizontal scroll positions and their mirroring between bars.
#pragma once

#include <cstdint>
#include <optional>

namespace PaneLayout {

// A rectangle in pixels of a map list, edges included.
struct Rect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const Rect& other) const
    {
        return left == other.left && top == other.top && right == other.right &&
               bottom == other.bottom;
    }
};

// The width of a map list that needs no scroll bar (and of a scaled map).
constexpr int kMapWidth = 28;
// Column 0 of a map list.
constexpr int kMapColumnWidth = 27;

// What decides the width of the map list beside a pair, once the window and the
// session are known to exist.
struct MapWidthInput
{
    int pane = 1;              // 1 pair 1-2, 3 pair 2-3, any other value a plain map
    int showMode = 0;          // the maps are hidden in show modes 1 and 2
    bool pairHasFiles = false; // both panes of the pair hold files
    bool scaledScroll = false;
    bool hasMapList = true; // the map list of pair 1-2 exists
    bool storeInited = false;
    bool wordWrap = false;
    int visibleRows = 0; // rows the map list can show
    int rowsA = 0;       // rows of the pair's two slots
    int rowsB = 0;
    int scrollBarWidth = 0;
};
int DiffMapWidth(const MapWidthInput& in);

// The rows a pane list shows: its top row and how many fit.
struct ListPage
{
    int top = 0;
    int visible = 0;
};

// The page rectangle of one side of a pair in relation mode: side 0 the left half of
// the map (the pair's left pane), side 1 the right half.
Rect RelationPageRect(int side, int columnWidth, int rowHeight, int mapTop, ListPage pane);
// The one page rectangle of the aligned display, from the active pane's list; the
// map of pair 2-3 reaches one pixel further right.
Rect AlignedPageRect(int pair, int columnWidth, int rowHeight, int mapTop, ListPage pane);
// A rectangle grown by one map row at top and bottom, so that a repaint also clears
// the frame drawn around the old page.
Rect GrownByRow(Rect rect, int rowHeight);

// Column 0 of a pane list: the pixel width of the largest line number plus 6, or 0
// when line numbers are not shown.
int NumberColumnWidth(int numberTextWidth, bool showLineNumbers);
// Column 2 of a pane list: what the client width leaves after columns 0 and 1.
int TextColumnWidth(int clientWidth, int numberColumn, int arrowColumn, int clientLeft);
// Column 1 of a bottom line: what its client width leaves after the number column.
int BottomTextColumnWidth(int clientWidth, int numberColumn);
// The cached width of a text column in characters; -1 while no character width is
// known.
int WidthInChars(int columnWidth, int charWidth);

// Outside relation mode every pane with a file gets as many rows as the longest of
// them, a pane without one none; rows[2] counts only in 3-way.
void EqualizeRowCounts(int rows[3], const bool hasFile[3], bool threeWay);

// The page of a pane's horizontal bar in characters: what the text column shows, or
// without a character width a share of the longest line.
int HorizontalPage(int clientWidth, int columns, int clientLeft, int scrollBarWidth, int charWidth,
                   std::uint64_t longest);

// Scroll requests of a horizontal bar. The numeric codes come from the window's own
// commands; the toolkit's scroll events are given their own values by the bar.
enum HScrollCode
{
    kHScrollLineUp = 0,
    kHScrollLineDown = 1,
    kHScrollTop = 6,
    kHScrollBottom = 7,
    kHScrollEnd = 8, // end of a scroll: the pane is not repainted
    kHScrollTenBack = 9,
    kHScrollTenForward = 10,
    kHScrollEventLineUp = 100,
    kHScrollEventLineDown,
    kHScrollEventTop,
    kHScrollEventBottom,
    kHScrollEventPageUp,
    kHScrollEventPageDown,
    kHScrollEventThumbTrack, // both thumb-track events of the toolkit
    kHScrollEventThumbRelease
};

struct ScrollBarState
{
    int position = 0;
    int minimum = 0;
    int maximum = 0;
    int page = 0;
};

// The position a scroll request moves a bar to; none for a thumb release or an
// unknown code (the bar is then left alone). Page-up moves one position only.
std::optional<int> HScrollTarget(int code, const ScrollBarState& bar, int trackPosition);

// The request a sideways wheel turn gives a pane's bar: ten columns the way the wheel
// turned (the toolkit counts a turn to the right as positive), one column left for a
// rotation of 0.
int HorizontalWheelRequest(int rotation);

// The position another bar takes when a bar of range movedRange moved to position:
// the same fraction of its own range (0 when the moved bar has none).
int MirroredPosition(int position, int otherRange, int movedRange);

} // namespace PaneLayout
