// The difference blocks a link pane joins in relational lines mode, where each pane
// shows only its own lines: for the blocks on a pair's visible rows, their display
// rows on both sides, read from the pair's result list and the access layer.
// Display-free.
#pragma once

#include "textview/model/RelationLink.h"

#include <vector>

class CTextModes;

namespace textview {

// Pair 1 (panes 1 and 2) or 2 (panes 2 and 3); the pair's left and right panes show
// rows topA and topB (from 0) at their tops and count rows each. Ignored blocks have
// no link. Empty without relational lines, outside the all-lines show mode, or
// without both files of the pair.
std::vector<BlockRows> VisibleRelationBlocks(CTextModes& modes, int pair, int topA, int topB,
                                             int count);

} // namespace textview
