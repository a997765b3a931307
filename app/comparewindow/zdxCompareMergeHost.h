// The compare window as its merge commands see it: the wrapped rows of the layout
// view, the row the in-place editor edits and the state of the link panes' merge
// buttons. After every comparison, one that follows a merge too, the window selects
// the first difference, so a merge's navigation requests change nothing.
// User-interface thread only.
#pragma once

#include "textcompare/RelationBlock.h"
#include "textcompare/zdxMergeCommandHost.h"

class zdMDIChildFrame;
class zdxCompareLayoutView;

class zdxCompareMergeHost : public zdxMergeCommandHost
{
public:
    zdxCompareMergeHost(zdMDIChildFrame& frame, zdxCompareLayoutView& layout)
        : m_frame(frame), m_layout(layout)
    {
    }

    int GetWrappedBlockBorder(int pane, int item) const override;
    int GetWrappedLineByItem(int pane, int item) const override;
    int GetWrappedAllCount(int pane) const override;
    int GetEditedRow() const override;
    // The block stays valid until the next look-up.
    const change_info* GetBlockByRow(int pair, int row, bool rightSide, int& offset1,
                                     int& offset2) const override;
    void EnableSplitButtons(int state, int leftToRight) override;
    void SetMergeNavigation(int) override {}
    void SetNavigateRequests(int, int) override {}

private:
    zdMDIChildFrame& m_frame;
    zdxCompareLayoutView& m_layout;
    mutable stRelationBlock m_relation;
};
