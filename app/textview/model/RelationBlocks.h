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

// The top row (from 0) the partner of a pair's pane takes when that pane (side B when
// sideB, else side A) scrolled by step to top, showing rowsPerPage rows, while the
// partner shows partnerTop: the block in view stays level; without a block in view
// the partner moves as far as the pane. None while the pair's first block lies off
// the page: the partner then takes the pane's top, the rows before the first block
// standing side by side.
std::optional<int> RelationalPartnerTop(CTextModes& modes, int pair, bool sideB, int top,
                                        int partnerTop, int rowsPerPage, int step);

} // namespace textview
