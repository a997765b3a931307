// The row queries with which a merge-operation list turns the display rows of a pane
// pair into real lines: row kinds and real lines of the virtual rows (numbered from 1)
// and, in relation-lines mode, the difference block that holds a line. The line
// store's row layout answers them; tests use a fake. User-interface thread only.
#pragma once

class zdxMergeRows
{
public:
    virtual ~zdxMergeRows() = default;

    // 0 matching, 1 to 4 inside a difference block (2 to 4: no line of this slot),
    // higher values other rows.
    virtual int GetDiff(int slot, int row) const = 0;
    // The real line a row shows in the slot, 0 for a row without one.
    virtual int GetRealLineNum(int slot, int row) const = 0;
    // All rows of the slot.
    virtual int GetAllCount(int slot) const = 0;
    virtual int GetDiffCount(int slot) const = 0;
    virtual int GetMatchCount(int slot) const = 0;

    // The session's relation-lines mode.
    virtual bool IsRelationLinesMode() const = 0;
    // The difference block of pair (1 or 2) holding a real line of the pair's left
    // side (or right side with rightSide) and its row offsets of side 1 and side 2;
    // false when there is none.
    virtual bool GetBlockByLine(int pair, int line, bool rightSide, int& offset1,
                                int& offset2) const = 0;
};
