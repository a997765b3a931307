// The arithmetic of printed pages, apart from any device: where the printable area of a
// page lies, how many rows of a pitch fit it and which rows each page takes. Pages are
// laid out in logical units of one screen pixel at the printer's size, margins in whole
// millimetres.
#pragma once

#include <cstdint>

// Margins below these are raised to them.
constexpr int kMinSideMarginMm = 5;
constexpr int kMinTopMarginMm = 15;
// A printed binary line, in logical units.
constexpr int kBinaryLinePitch = 17;

struct stPageMargins
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The printable area in logical units; right and bottom are coordinates.
struct stPageEdges
{
    float unitsPerMm = 0;
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// scale is the printer's resolution over the screen's (dots per inch across).
stPageEdges PageEdges(int pageWidthMm, int pageHeightMm, const stPageMargins& margins,
                      float printerDpi, float scale);

// Rows that fit the content height when each takes linesPerRow lines of pitch; never
// below 1, so small paper still prints a row a page.
int RowsThatFit(int contentHeight, int pitch, int linesPerRow);

// Pages for total rows at perPage a page; 0 without rows.
int PageCount(std::int64_t total, int perPage);

// The rows [first, last) of 1-based page.
struct stPageRows
{
    std::int64_t first = 0;
    std::int64_t last = 0;
};
stPageRows RowsOfPage(int page, int perPage, std::int64_t total);
