/*
 * Does the arithmetic of printed pages: the edges of the printable area in scaled units, the rows
 * a page holds, and the range of rows on a given page.
 */
#include "reports/PrintPagination.h"

#include <algorithm>

stPageEdges PageEdges(int pageWidthMm, int pageHeightMm, const stPageMargins& margins,
                      float printerDpi, float scale)
{
    stPageEdges edges;
    if (scale <= 0)
        return edges;
    // 25.4 mm make an inch: 600 dpi at scale 2 gives about 11.8 units per mm. A scale of 0 or less
    // has already returned the default edges.
    edges.unitsPerMm = printerDpi / (scale * 25.4f);
    const float u = edges.unitsPerMm;
    edges.left = std::max(kMinSideMarginMm, margins.left) * u;
    edges.top = std::max(kMinTopMarginMm, margins.top) * u;
    edges.right = (pageWidthMm - std::max(kMinSideMarginMm, margins.right)) * u;
    edges.bottom = (pageHeightMm - std::max(kMinSideMarginMm, margins.bottom)) * u;
    return edges;
}

int RowsThatFit(int contentHeight, int pitch, int linesPerRow)
{
    const int rowHeight = std::max(1, pitch) * std::max(1, linesPerRow);
    // At least one row, so that paging always advances.
    return std::max(1, contentHeight / rowHeight);
}

int PageCount(std::int64_t total, int perPage)
{
    if (total <= 0)
        return 0;
    perPage = std::max(1, perPage);
    return static_cast<int>((total + perPage - 1) / perPage);
}

stPageRows RowsOfPage(int page, int perPage, std::int64_t total)
{
    perPage = std::max(1, perPage);
    stPageRows rows;
    // The range is half-open and counts from 0: page 3 at 50 of 101 rows gives 100 to 101. A page
    // past the end gives an empty range at total.
    rows.first = std::min<std::int64_t>(std::int64_t(std::max(0, page - 1)) * perPage, total);
    rows.last = std::min<std::int64_t>(std::int64_t(std::max(0, page)) * perPage, total);
    return rows;
}
