// The lines of each pane pair that a merge produced, kept in step as later merges add
// or remove lines, so that the panes can mark merged blocks. Rows here are the lines
// of each side's file (a pane's own lines move only when its file changes, unlike the
// rows shown, which padding opposite another pane's lines moves); a line r lies inside
// a side when first < r < end; -2 marks a side without a line and is never moved.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

struct stMergedBlock
{
    int firstA = 0, endA = 0; // side A: the left pane of the pair
    int firstB = 0, endB = 0; // side B: the right pane
    unsigned char pair = 1;   // 1 panes 1-2, 2 panes 2-3
    int direction = 0;        // nonzero: lines went from side A to side B
    int destinationStart = 0;
    int shift = 0;          // rows the destination gained (negative: lost)
    unsigned char kind = 0; // 0 a block or line merge, 1 a block of accept-all
    // The older blocks this merge moved by shift, with the rows it moved (Row bits), so
    // that its undo moves them back.
    std::vector<std::pair<size_t, unsigned char>> moved;
};

class MergedBlockList
{
public:
    // Records a merged block, the destination's range as it stood before the merge;
    // count 0 takes the size difference from the ranges. The destination's range grows
    // to the source's size, and blocks below it on the destination side move by the
    // lines it added or removed.
    void SetMergedBlock(unsigned char pair, int firstA, int firstB, int endA, int endB,
                        int direction, int count, unsigned char kind);
    // 1 when the row of pane 1-3 lies in a merged block of the pair. With an undo
    // pending, the undone pair's newest block goes instead (the blocks it moved move
    // back) and the answer is 0. markMerged: the "Mark Merged Blocks" setting; off, nothing is
    // answered or consumed.
    int GetMergedBlock(unsigned char pair, unsigned char pane, int row, bool markMerged);
    // Removes the newest accept-all blocks of the pair and moves the pair's other
    // blocks back by the rows they had added.
    void ChopMergedBlock(unsigned char pair);
    void ResetMergedBlocks() { m_blocks.clear(); }
    // A merge of the pair is undone: its accept-all blocks go now, its newest block at
    // the next GetMergedBlock. Only a merge undo may call it: an undo of an in-place
    // edit leaves the merged blocks as they are.
    void UndoMerge(unsigned char pair);

    const std::vector<stMergedBlock>& Blocks() const { return m_blocks; }

private:
    enum Row : unsigned char
    {
        kFirstA = 1,
        kEndA = 2,
        kFirstB = 4,
        kEndB = 8
    };
    void MoveBelow(stMergedBlock& added);
    // The pair's newest block goes; the rows it moved move back.
    void PopNewest(unsigned char pair);

    std::vector<stMergedBlock> m_blocks; // oldest first
    bool m_undoPending = false;
    unsigned char m_undoPair = 0;
};
