// The compare window as its merge commands see it: the wrapped rows of the layout
// view, the row the in-place editor edits, the state of the link panes' merge
// buttons, and what the navigation does after the comparison that follows a merge
// (TakeNavigateRequests hands that over once).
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

    // The requests of the last merge: select the first difference (true), or keep to
    // the merged place; the default selects the first difference.
    struct NavigateRequests
    {
        bool firstDifference = true;
        bool afterMerge = false;
        int mergeNavigation = 0;
    };
    NavigateRequests TakeNavigateRequests();
    // The merge buttons of each direction (0 left to right, 1 right to left).
    int SplitButtonState(int leftToRight) const { return m_split[leftToRight ? 0 : 1]; }

    int GetWrappedBlockBorder(int pane, int item) const override;
    int GetWrappedLineByItem(int pane, int item) const override;
    int GetWrappedAllCount(int pane) const override;
    int GetEditedRow() const override;
    const change_info* GetBlockByRow(int, int, bool, int&, int&) const override { return nullptr; }
    void EnableSplitButtons(int state, int leftToRight) override;
    void SetMergeNavigation(int value) override { m_requests.mergeNavigation = value; }
    void SetNavigateRequests(int firstDifference, int afterMerge) override;

private:
    zdMDIChildFrame& m_frame;
    zdxCompareLayoutView& m_layout;
    NavigateRequests m_requests;
    int m_split[2] = {0, 0};
};
