/*
 * Turns measured text widths into column rectangles and moves a page of rows in response to
 * scrolling, the wheel and jumps. The page functions change the caller's BinaryPage in place and
 * hold no state of their own. To centre a row, CenterTarget names a row at the page's future edge,
 * and EnsureRowVisible then shifts the page until that edge is reached.
 */
#include "binary/BinaryViewLayout.h"

#include <algorithm>

namespace {

constexpr int kWheelRows = 20;

// Row counts are 64-bit but page rows are int. A negative value becomes 0: with 10 rows and room
// for 30, count - fit is -20 and the page starts at row 0.
int Clamp(std::int64_t value)
{
    return static_cast<int>(std::max<std::int64_t>(0, std::min<std::int64_t>(value, INT32_MAX)));
}

} // namespace

int PaddedWidth(int measured)
{
    // The division truncates: 160 becomes 170, while a measure below 16 gets no padding.
    return measured + measured / 16;
}

BinaryColumns MeasureColumns(int offsetText, int hexText, int charText, bool showOffsets)
{
    BinaryColumns columns;
    columns.offset = showOffsets ? PaddedWidth(offsetText) : 0;
    columns.hex = PaddedWidth(hexText);
    columns.chars = PaddedWidth(charText);
    return columns;
}

BinaryRowRects RowRects(const BinaryColumns& columns, int originX, int row, int topRow,
                        int rowHeight)
{
    // With top row 10 and height 18, row 12 is placed at y 36.
    const int y = (row - topRow) * rowHeight;
    BinaryRowRects rects;
    rects.row = {originX, y, columns.Row(), rowHeight};
    rects.offset = {originX, y, columns.offset, rowHeight};
    rects.hex = {originX + columns.offset, y, columns.hex, rowHeight};
    rects.chars = {originX + columns.offset + columns.hex, y, columns.chars, rowHeight};
    return rects;
}

bool ScrollPage(BinaryPage& page, BinaryScroll type, int position)
{
    const int fit = page.fit;
    switch (type) {
    case BinaryScroll::kLineUp:
        if (page.top < 1)
            return false;
        --page.top;
        --page.last;
        return true;
    case BinaryScroll::kTop:
        page.top = 0;
        page.last = fit;
        return true;
    case BinaryScroll::kBottom:
        if (page.count < 1)
            return false;
        page.top = Clamp(page.count - 1 - fit);
        page.last = Clamp(page.count - 1);
        return true;
    case BinaryScroll::kLineDown:
        if (page.last >= page.count)
            return false;
        ++page.top;
        ++page.last;
        return true;
    case BinaryScroll::kPageUp:
        if (page.top - fit >= 0) {
            // The old top row stays in view as the new last row: top 50 with fit 20 gives rows 30
            // to 50. last must be set before top changes.
            page.last = page.top;
            page.top -= fit;
        } else {
            page.top = 0;
            page.last = fit;
        }
        return true;
    case BinaryScroll::kPageDown:
        // The sum is made in 64 bits so that it cannot overflow. With count 100 and fit 20, a last
        // of 95 stops at 100 and top becomes 80.
        page.last = Clamp(std::min<std::int64_t>(std::int64_t{page.last} + fit, page.count));
        page.top = std::max(0, page.last - fit);
        return true;
    case BinaryScroll::kThumb: {
        if (page.last > page.count)
            return false;
        const int oldTop = page.top;
        if (position < page.count - fit) {
            page.top = position;
            // last moves by the same distance as top, so the page keeps its height.
            page.last += position - oldTop;
        } else {
            page.top = Clamp(page.count - fit);
            page.last = Clamp(page.count);
        }
        return true;
    }
    case BinaryScroll::kOther:
        break;
    }
    return false;
}

bool WheelPage(BinaryPage& page, bool down)
{
    if (page.fit <= 0 || page.count < page.fit)
        return false;
    if (down) {
        if (page.last + kWheelRows > page.count) {
            page.last = Clamp(page.count - 1);
            page.top = Clamp(page.count - page.fit);
        } else {
            page.top += kWheelRows;
            page.last += kWheelRows;
        }
    } else if (page.top < kWheelRows) {
        page.top = 0;
        page.last = page.fit;
    } else {
        page.top -= kWheelRows;
        page.last -= kWheelRows;
    }
    return true;
}

void FitPage(BinaryPage& page)
{
    // Both ends are inclusive, so a page of 20 rows from top 10 ends at 29. A page that is already
    // longer is not shortened.
    const int p = page.fit - 1;
    if (page.last < page.top)
        page.top = 0;
    if (page.last - page.top < p)
        page.last = Clamp(std::min<std::int64_t>(std::int64_t{page.top} + p, page.count));
}

int CenterTarget(const BinaryPage& page, int row)
{
    // On page 0 to 20 half is 10, so row 50 yields 60. EnsureRowVisible then moves the page to 40
    // to 60, with row 50 in the middle.
    const int half = (page.last - page.top) / 2;
    if (row < page.top + half)
        return std::max(0, row - half);
    return Clamp(std::min<std::int64_t>(std::int64_t{row} + half,
                                        std::max<std::int64_t>(0, page.count - 1)));
}

bool EnsureRowVisible(BinaryPage& page, int target)
{
    if (target <= page.top) {
        if (page.top == 0)
            return false;
        // This needs the old top, so it must run before top is overwritten.
        page.last -= page.top - target;
        page.top = target;
        return true;
    }
    if (page.last <= target) {
        if (page.last == page.count)
            return false;
        page.top += target - page.last;
        page.last = target;
        return true;
    }
    return true;
}
