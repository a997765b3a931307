// The compare window as its merge commands see it: the wrapped rows of the layout
// view, the row the in-place editor edits and the state of the link panes' merge
// buttons. After every comparison, one that follows a merge too, the window selects
// the first difference, so a merge's navigation requests change nothing.
// Relation-lines blocks are not looked up yet: GetBlockByRow answers none, so a
// merge in relation-lines mode does nothing.
// User-interface thread only.
#pragma once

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
    const change_info* GetBlockByRow(int, int, bool, int&, int&) const override { return nullptr; }
    void EnableSplitButtons(int state, int leftToRight) override;
    void SetMergeNavigation(int) override {}
    void SetNavigateRequests(int, int) override {}

private:
    zdMDIChildFrame& m_frame;
    zdxCompareLayoutView& m_layout;
};
