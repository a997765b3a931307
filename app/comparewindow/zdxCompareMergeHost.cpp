#include "comparewindow/zdxCompareMergeHost.h"

#include "comparewindow/zdMDIChildFrame.h"
#include "comparewindow/zdxCompareLayoutView.h"
#include "textcompare/CTextModes.h"
#include "textview/CInPlaceEdit.h"
#include "textview/CListCtrlText3Ex.h"

#include <utility>

zdxCompareMergeHost::NavigateRequests zdxCompareMergeHost::TakeNavigateRequests()
{
    return std::exchange(m_requests, NavigateRequests());
}

// The item's display row leads back to the first display row of its line.
int zdxCompareMergeHost::GetWrappedBlockBorder(int pane, int item) const
{
    const WrappedRowIndex& rows = m_layout.Wrapped(pane);
    if (!rows.HasTable() || item < 0 || item >= rows.GetWrappedAllCount())
        return -1;
    return rows.GetWrappedItemByLine(rows.Rows()[static_cast<size_t>(item)].virtualRow);
}

int zdxCompareMergeHost::GetWrappedLineByItem(int pane, int item) const
{
    const WrappedRowIndex& rows = m_layout.Wrapped(pane);
    if (!rows.HasTable() || item < 0 || item >= rows.GetWrappedAllCount())
        return 0;
    return rows.GetWrappedLineByItem(item);
}

int zdxCompareMergeHost::GetWrappedAllCount(int pane) const
{
    return m_layout.Wrapped(pane).GetWrappedAllCount();
}

int zdxCompareMergeHost::GetEditedRow() const
{
    for (int pane = 1; pane <= 3; ++pane) {
        CListCtrlText3Ex* view = m_frame.PaneView(pane);
        if (CInPlaceEdit* editor = view ? view->Editor() : nullptr)
            return editor->Item();
    }
    return -1;
}

void zdxCompareMergeHost::EnableSplitButtons(int state, int leftToRight)
{
    m_split[leftToRight ? 0 : 1] = state;
}

void zdxCompareMergeHost::SetNavigateRequests(int firstDifference, int afterMerge)
{
    m_requests.firstDifference = firstDifference != 0;
    m_requests.afterMerge = afterMerge != 0;
}
