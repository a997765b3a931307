// Relational lines mode: the difference block of a pair that holds a row (or a real
// line) of one side, with the row offsets of both sides. Each side's rows run ahead
// of its real lines by the unpaired lines of the other side in the blocks before it,
// which stand as empty rows opposite their partners; a row of the block is its real
// line plus the side's offset. User-interface thread only.
#pragma once

#include "services/change_info.h"

class CTextModes;

struct stRelationBlock
{
    change_info block;
    int offset1 = 0; // first side
    int offset2 = 0; // second side
};

// Pair 1 (panes 1-2) or 2 (panes 2-3, 3-way only); line from 1, a row of the side or
// with byReal a real line. False when the result is not ready or no block is found.
bool FindRelationBlock(CTextModes& modes, int pair, bool rightSide, int line, bool byReal,
                       stRelationBlock& found);
