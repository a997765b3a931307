// The arithmetic of the hexadecimal view: the widths of its three columns,
// the rectangles of a row, and how the page of rows moves for scroll events,
// the wheel and jumps to a row. Vertical positions are row indexes (the view
// repaints its page from the top row), never pixels.
#pragma once

#include <cstdint>

struct BinaryRect
{
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const BinaryRect& o) const
    {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};

// Column widths from the measured widths of "000000000", the 16 hexadecimal
// bytes and 16 characters; each is the measure plus a sixteenth of it.
struct BinaryColumns
{
    int offset = 0; // 0 while line numbers are hidden
    int hex = 0;
    int chars = 0;
    int Row() const { return offset + hex + chars; }
};
int PaddedWidth(int measured);
BinaryColumns MeasureColumns(int offsetText, int hexText, int charText, bool showOffsets);

// The rectangles the painter gets for row r of the page.
struct BinaryRowRects
{
    BinaryRect row, offset, hex, chars;
};
BinaryRowRects RowRects(const BinaryColumns& columns, int originX, int row, int topRow,
                        int rowHeight);

// The page: top and last row painted (inclusive), the row count and the rows
// that fit (client height / row height).
struct BinaryPage
{
    int top = 0;
    int last = 0;
    std::int64_t count = 0;
    int fit = 0;
};

enum class BinaryScroll
{
    kLineUp,
    kTop,
    kBottom,
    kLineDown,
    kPageUp,
    kPageDown,
    kThumb,
    kOther
};

// Moves the page; false when the event's precondition keeps it where it is.
bool ScrollPage(BinaryPage& page, BinaryScroll type, int position);
// Twenty rows a wheel event; false when the rows all fit.
bool WheelPage(BinaryPage& page, bool down);
// Before painting: the last row so that the page is full (top to 0 when last < top).
void FitPage(BinaryPage& page);
// The row to bring into the page so that row stands about in its middle.
int CenterTarget(const BinaryPage& page, int row);
// Moves the page just enough to hold target; false when it cannot move.
bool EnsureRowVisible(BinaryPage& page, int target);
