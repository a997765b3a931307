// What the merge commands of the text-mode controller need of the compare window
// beyond zdxTextModesHost: the wrapped view of long lines, the row being edited in
// place, the difference block of a line in relation-lines mode, the link-pane merge
// buttons and the after-merge navigation requests. The compare window implements it
// and hands it out through zdxTextModesHost::GetMergeCommandHost; without one the
// commands see no wrapping, no edited row and no relation block. Tests use a fake.
// User-interface thread only.
#pragma once

struct change_info;

class zdxMergeCommandHost
{
public:
    virtual ~zdxMergeCommandHost() = default;

    // --- the wrapped view (word wrapping of long lines)
    // The list row of the line that wrapped item `item` of pane 1-3 belongs to;
    // negative when there is none.
    virtual int GetWrappedBlockBorder(int pane, int item) const = 0;
    // The virtual row (from 1) of the line that item `item` of pane 1-3 shows; 0 or
    // less when there is none.
    virtual int GetWrappedLineByItem(int pane, int item) const = 0;
    // The items of a pane's wrapped view.
    virtual int GetWrappedAllCount(int pane) const = 0;

    // The list row being edited in place, -1 when none.
    virtual int GetEditedRow() const = 0;

    // Relation-lines mode: the difference block of pair 1 or 2 that holds virtual row
    // `row` of the pair's left side (the right side with rightSide), and the row
    // offsets of its two sides (a row of the block = its real line + the offset);
    // null when there is none.
    virtual const change_info* GetBlockByRow(int pair, int row, bool rightSide, int& offset1,
                                             int& offset2) const = 0;

    // Enables the link-pane merge buttons of one direction (1 left to right).
    virtual void EnableSplitButtons(int state, int leftToRight) = 0;
    // The 3-way navigation's merge flag, and the first-difference and after-merge
    // requests handed to the navigation after the next comparison.
    virtual void SetMergeNavigation(int value) = 0;
    virtual void SetNavigateRequests(int firstDifference, int afterMerge) = 0;
};
