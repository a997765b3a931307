/*
 * Answers merge commands from the window's current state: row queries read the layout's
 * wrapped-row index, block look-ups go through the text controller, and enabling reaches the
 * frame's buttons. Where the table, controller or editor is absent, queries return -1, 0 or null
 * and button changes are dropped.
 */
#include "comparewindow/zdxCompareMergeHost.h"

#include "comparewindow/zdMDIChildFrame.h"
#include "comparewindow/zdxCompareLayoutView.h"
#include "textcompare/CTextModes.h"
#include "textview/CInPlaceEdit.h"
#include "textview/CListCtrlText3Ex.h"
#include "textview/CZDButtonEx.h"
#include "textview/model/MergeButtonRules.h"

// The merge commands read the line table, so a display row stands for its virtual row.
int zdxCompareMergeHost::GetWrappedBlockBorder(int pane, int item) const
{
    const WrappedRowIndex& rows = m_layout.Wrapped(pane);
    // Items count from 0, so with 5 wrapped rows item 5 already gives -1.
    if (!rows.HasTable() || item < 0 || item >= rows.GetWrappedAllCount())
        return -1;
    return rows.Rows()[static_cast<size_t>(item)].virtualRow;
}

int zdxCompareMergeHost::GetWrappedLineByItem(int pane, int item) const
{
    const WrappedRowIndex& rows = m_layout.Wrapped(pane);
    // The same bounds as GetWrappedBlockBorder, but failure gives 0 here, not -1.
    if (!rows.HasTable() || item < 0 || item >= rows.GetWrappedAllCount())
        return 0;
    return rows.GetWrappedLineByItem(item);
}

int zdxCompareMergeHost::GetWrappedAllCount(int pane) const
{
    return m_layout.Wrapped(pane).GetWrappedAllCount();
}

const change_info* zdxCompareMergeHost::GetBlockByRow(int pair, int row, bool rightSide,
                                                      int& offset1, int& offset2) const
{
    CTextModes* modes = m_frame.TextController();
    // On failure offset1 and offset2 keep the caller's values, so test the pointer before reading
    // them.
    if (!modes || !FindRelationBlock(*modes, pair, rightSide, row, false, m_relation))
        return nullptr;
    offset1 = m_relation.offset1;
    offset2 = m_relation.offset2;
    return &m_relation.block;
}

int zdxCompareMergeHost::GetEditedRow() const
{
    // The lowest-numbered pane with an open editor wins.
    for (int pane = 1; pane <= 3; ++pane) {
        CListCtrlText3Ex* view = m_frame.PaneView(pane);
        if (CInPlaceEdit* editor = view ? view->Editor() : nullptr)
            return editor->Item();
    }
    return -1;
}

// The buttons of the active pair that merge in that direction.
void zdxCompareMergeHost::EnableSplitButtons(int state, int leftToRight)
{
    CTextModes* modes = m_frame.TextController();
    if (!modes)
        return;
    textview::MergeButtonSession session;
    session.compareMode = m_frame.GetCompareMode();
    session.lineModeMerge = m_frame.Session().lineModeMerge;
    session.threeWay = session.compareMode == 4;
    for (int id = textview::kMergeButtonFirstId; id <= textview::kMergeButtonLastId; ++id) {
        CZDButtonEx* button = m_frame.MergeButton(id);
        if (!button || textview::MergeButtonPair(id) != modes->m_nActivePair)
            continue;
        using textview::MergeAction;
        const MergeAction action = textview::MergeButtonClickAction(id, session, 0);
        const bool toRight = action == MergeAction::LeftToRight ||
                             action == MergeAction::LeftToRightBefore ||
                             action == MergeAction::LeftToRightAfter;
        // Actions other than None and the three above count as right to left: with leftToRight 0
        // they match, with 1 they are skipped and keep their enabled state.
        if (action != MergeAction::None && toRight == (leftToRight != 0))
            button->Enable(state != 0);
    }
}
