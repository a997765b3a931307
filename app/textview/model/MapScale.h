// The scaled difference map: the rows of a comparison squeezed (or stretched) into
// the map's height. Every difference keeps at least one pixel row at any scale, also
// when many rows share a pixel; the visible page and a click convert the same way.
// Display-free.
#pragma once

#include <functional>
#include <vector>

namespace textview {

// Display rows from first to last (0-based, both included).
struct RowSpan
{
    int first = 0;
    int last = 0;
    bool operator==(const RowSpan& o) const { return first == o.first && last == o.last; }
};

// Pixel rows from top to bottom, both included.
struct PixelBand
{
    int top = 0;
    int bottom = 0;
    bool operator==(const PixelBand& o) const { return top == o.top && bottom == o.bottom; }
};

// The runs of consecutive rows for which differs answers true.
std::vector<RowSpan> DifferenceSpans(int rowCount, const std::function<bool(int)>& differs);
// The rows in either of two lists of spans (each ascending), as runs of consecutive rows.
std::vector<RowSpan> JoinSpans(const std::vector<RowSpan>& a, const std::vector<RowSpan>& b);

// The first pixel row of a display row in a map of height pixels over rowCount rows.
int MapYOfRow(long long row, int rowCount, int height);
// The display row a pixel row of the map stands for (a click there), within the rows.
int MapRowAtY(int y, int rowCount, int height);
// The bands of the difference spans: each at least one pixel; bands that touch or
// overlap are joined.
std::vector<PixelBand> ScaleSpans(const std::vector<RowSpan>& spans, int rowCount, int height);
// The same bands, asking spanFrom(row, span) only for the span holding a row or else the
// first after it (false when there is none), a few times a pixel row: the spans of rows
// drawn inside a band already painted are never read, so the cost follows the height.
std::vector<PixelBand> ScaleRuns(int rowCount, int height,
                                 const std::function<bool(int, RowSpan&)>& spanFrom);
// The band of the visible page (top row and row count) on the map.
PixelBand PageBand(int top, int visible, int rowCount, int height);

} // namespace textview
