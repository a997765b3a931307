// One recorded merge operation of a pane pair's operation list (CMerge3Mode). The
// ranges hold display rows when recorded and real lines after conversion; the
// destination's range then holds two exclusive bounds (the lines strictly between
// them are replaced), the source's range stays inclusive (first 0: no source lines).
#pragma once

#include <string>

struct MergeOperation
{
    int leftFirst = 0;
    int leftLast = 0;
    int rightFirst = 0;
    int rightLast = 0;
    int typed = 0;          // 1: text replaces the lines instead of source lines
    std::string text;       // UTF-8, one line
    int row = 0;            // the active row when recorded, handed to the undo record
    unsigned char kind = 0; // 0 replace the block, 1 insert before, 2 insert after, 3 delete

    // Merge operation kinds.
    static constexpr unsigned char kReplace = 0;
    static constexpr unsigned char kBefore = 1;
    static constexpr unsigned char kAfter = 2;
    static constexpr unsigned char kDelete = 3;
};
