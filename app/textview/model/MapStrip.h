// The scrollable difference map strip of a pane pair: one short row per display row,
// coloured as the pair's row, scrolled so that the panes' page stays in view.
// Display-free.
#pragma once

#include "textview/model/RowContent.h"

namespace textview {

constexpr int kMapStripRowHeight = 3;

struct MapStripRow
{
    bool painted = false; // false: the strip shows nothing here
    RowStyle style;
    bool pastEndA = false; // the pair's left side has no row here
    bool pastEndB = false;
};

// Display row row (from 0) of pair 1 (panes 1 and 2) or 2 (panes 2 and 3); nothing
// outside the all-lines show mode or without both files of the pair.
MapStripRow ReadMapStripRow(CTextModes& modes, int pair, int row, const RowOptions& options);
// The rows of the pair: the longer side's; 0 without both files.
int MapStripRowCount(CTextModes& modes, int pair);

// The strip's top row: kept while the panes' page (pageRows rows from pageTop) lies
// inside the strip's stripRows rows from top, else the page in the strip's middle;
// within 0 and rowCount - stripRows.
int MapStripTop(int top, int stripRows, int pageTop, int pageRows, int rowCount);

} // namespace textview
