/*
 * Converts between display rows and the pixel rows of a map. ScaleSpans, ScaleRuns and PageBand
 * get their pixels from BandOf, which relies on MapYOfRow, and MapRowAtY checks its answer against
 * MapYOfRow too, so drawing and clicking share one rounding. Spans must come in ascending order,
 * since each joining step looks only at the last entry.
 */
#include "textview/model/MapScale.h"

#include <algorithm>

namespace textview {

std::vector<RowSpan> DifferenceSpans(int rowCount, const std::function<bool(int)>& differs)
{
    std::vector<RowSpan> spans;
    for (int row = 0; row < rowCount; ++row) {
        if (!differs(row))
            continue;
        if (!spans.empty() && spans.back().last == row - 1)
            spans.back().last = row;
        else
            spans.push_back({row, row});
    }
    return spans;
}

std::vector<RowSpan> JoinSpans(const std::vector<RowSpan>& a, const std::vector<RowSpan>& b)
{
    std::vector<RowSpan> spans;
    spans.reserve(a.size() + b.size());
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() || j < b.size()) {
        const RowSpan& next =
            j == b.size() || (i < a.size() && a[i].first <= b[j].first) ? a[i++] : b[j++];
        // The + 1 joins spans that merely touch: 1 to 2 and 3 to 4 give 1 to 4.
        if (!spans.empty() && next.first <= spans.back().last + 1)
            spans.back().last = std::max(spans.back().last, next.last);
        else
            spans.push_back(next);
    }
    return spans;
}

int MapYOfRow(long long row, int rowCount, int height)
{
    if (rowCount <= 0 || height <= 0)
        return 0;
    // Rounds down, with the product in 64 bits since it can exceed an int. A row equal to rowCount
    // is allowed and gives height, the end of the last row.
    return static_cast<int>(std::clamp(row, 0LL, static_cast<long long>(rowCount)) * height /
                            rowCount);
}

int MapRowAtY(int y, int rowCount, int height)
{
    if (rowCount <= 0 || height <= 0)
        return 0;
    // The first row drawn at that pixel row.
    const int at = std::clamp(y, 0, height - 1);
    // Rounding up finds the first row starting at or after the pixel: with 100 rows on 10 pixels,
    // pixel 3 gives row 30. In a stretched map that row can start too low: with 3 rows on 10
    // pixels, pixel 5 gives row 2, which starts at 6, so row 1 is taken.
    long long row = (static_cast<long long>(at) * rowCount + height - 1) / height;
    if (MapYOfRow(row, rowCount, height) > at)
        --row;
    return static_cast<int>(std::clamp<long long>(row, 0, rowCount - 1));
}

namespace {

PixelBand BandOf(long long first, long long endRow, int rowCount, int height)
{
    const int top = std::min(MapYOfRow(first, rowCount, height), height - 1);
    // Rows sharing a pixel would end above top, and max keeps that one pixel: rows 32 and 33 of
    // 100 on 10 pixels have top 3 and end 3 - 1 = 2, so the band is 3 to 3.
    const int bottom = std::max(top, MapYOfRow(endRow, rowCount, height) - 1);
    return {top, std::min(bottom, height - 1)};
}

} // namespace

std::vector<PixelBand> ScaleSpans(const std::vector<RowSpan>& spans, int rowCount, int height)
{
    std::vector<PixelBand> bands;
    if (rowCount <= 0 || height <= 0)
        return bands;
    for (const RowSpan& span : spans) {
        const PixelBand band = BandOf(span.first, span.last + 1LL, rowCount, height);
        if (!bands.empty() && band.top <= bands.back().bottom + 1)
            bands.back().bottom = std::max(bands.back().bottom, band.bottom);
        else
            bands.push_back(band);
    }
    return bands;
}

std::vector<PixelBand> ScaleRuns(int rowCount, int height,
                                 const std::function<bool(int, RowSpan&)>& spanFrom)
{
    std::vector<PixelBand> bands;
    if (rowCount <= 0 || height <= 0)
        return bands;
    RowSpan span;
    for (long long row = 0; row < rowCount && spanFrom(int(row), span) && span.first < rowCount;) {
        span.last = std::min(span.last, rowCount - 1);
        const PixelBand band = BandOf(span.first, span.last + 1LL, rowCount, height);
        if (!bands.empty() && band.top <= bands.back().bottom + 1)
            bands.back().bottom = std::max(bands.back().bottom, band.bottom);
        else
            bands.push_back(band);
        // Spans ending before the last row drawn inside the band leave it as it is; the
        // span at that row may still reach past it.
        const long long below = bands.back().bottom + 1LL;
        // The first row starting below the band. With 1000 rows on 10 pixels, a difference in row
        // 0 alone paints pixel 0, firstBelow is 100, and row 99 is asked for next.
        const long long firstBelow = (below * rowCount + height - 1) / height;
        row = std::max<long long>(span.last + 1LL, firstBelow - 1);
    }
    return bands;
}

PixelBand PageBand(int top, int visible, int rowCount, int height)
{
    if (rowCount <= 0 || height <= 0)
        return {0, 0};
    return BandOf(top, static_cast<long long>(top) + std::max(1, visible), rowCount, height);
}

} // namespace textview
