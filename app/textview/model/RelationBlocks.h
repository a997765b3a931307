// The difference blocks a link pane joins in relational lines mode, where each pane
// shows only its own lines: for the blocks on a pair's visible rows, their display
// rows on both sides, read from the pair's result list and the access layer.
// Display-free.
#pragma once

#include "textview/model/RelationLink.h"

#include <optional>
#include <vector>

class CTextModes;

namespace textview {

// Pair 1 (panes 1 and 2) or 2 (panes 2 and 3); the pair's left and right panes show
// rows topA and topB (from 0) at their tops and count rows each. Ignored blocks have
// no link. Empty without relational lines, outside the all-lines show mode, or
// without both files of the pair.
std::vector<BlockRows> VisibleRelationBlocks(CTextModes& modes, int pair, int topA, int topB,
                                             int count);

// The list rows (from 1) block number of a pair takes on both sides, as its borders
// outline it; a side without lines has first = last + 1. None for an ignored or
// missing block, without relational lines, outside the all-lines show mode or without
// both files of the pair.
std::optional<BlockRows> GetBlocksBorders(CTextModes& modes, int pair, int number);

// The block borders a pane's list row (from 0) carries: a line above the row a block
// starts on, a line below the row it ends on. The outer panes show their pair's
// blocks, the middle pane the active pair's and, with both outer panes loaded and
// "Highlight Active Frames" off (activeFramesOnly false), the other pair's as well.
struct RowBorders
{
    bool top = false;
    bool bottom = false;
};
RowBorders BordersOfRow(CTextModes& modes, int pane, int listRow, bool activeFramesOnly);

// Relational lines mode, where a pane's row faces no fixed row of its partner: for row
// (from 0) of the painted slot of pair 1 or 2, the partner's row (from 0) and the two
// row types of the pair corrected to the partner's. A changed row of one side takes
// the row type of its partner line on the other side (2 on the first side, 3 on the
// second, when the partner is an unpaired line); negative types are read first (kind:
// the access layer's by-real argument). Outside relational lines (or compare modes 3
// and 4) 0 and nothing changed; without a block the row itself.
int GetHLine(CTextModes& modes, int row, int slot, int& typeA, int& typeB, int kind,
             int& partnerSlot, int pair);

// The top row (from 0) the partner of a pair's pane takes when that pane (side B when
// sideB, else side A) scrolled by step to top, showing rowsPerPage rows, while the
// partner shows partnerTop: the block in view stays level; without a block in view
// the partner moves as far as the pane. None while the pair's first block lies off
// the page: the partner then takes the pane's top, the rows before the first block
// standing side by side.
std::optional<int> RelationalPartnerTop(CTextModes& modes, int pair, bool sideB, int top,
                                        int partnerTop, int rowsPerPage, int step);

} // namespace textview
