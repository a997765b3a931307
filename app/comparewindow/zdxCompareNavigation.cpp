#include "comparewindow/zdxCompareNavigation.h"

#include "comparewindow/model/PaneEditing.h"
#include "comparewindow/model/SettingFlag.h"
#include "comparewindow/zdMDIChildFrame.h"
#include "textcompare/zdxTextLayoutView.h"
#include "textview/CListCtrlText3Ex.h"

#include <algorithm>

bool zdxCompareNavigation::ShowActiveLineWindow() const
{
    return SettingFlag("Show Active Line Window", false);
}

// The session keeps whether its map is scaled rather than scrolled.
bool zdxCompareNavigation::ScrollableMap() const
{
    return !m_frame.Session().scaledScroll;
}

bool zdxCompareNavigation::VerticalScrollSynch() const
{
    return SettingFlag("VerticalScrollSynch", true);
}

bool zdxCompareNavigation::DisableCharacterHighlighting() const
{
    return m_frame.IsCharacterHighlightingDisabled();
}

void zdxCompareNavigation::EnableGotoNext(bool enable)
{
    m_frame.EnableNextPrev(enable, m_frame.PreviousEnabled());
}

void zdxCompareNavigation::EnableGotoPrev(bool enable)
{
    m_frame.EnableNextPrev(m_frame.NextEnabled(), enable);
}

// The selection is the editing caret's: a click, a key or a step places it in its pane.
stDiffCharSelection& zdxCompareNavigation::DiffCharSelection()
{
    PaneEditing& editing = m_frame.Editing();
    if (editing.CaretPane() != 0) {
        const stEditRange range = editing.Selection();
        // A caret moved off the run the last step selected is where the next step starts.
        if (range.startLine != m_selection.caretLine || range.endLine != m_selection.caretLine ||
            range.startCol != m_selection.start || range.endCol != m_selection.end) {
            m_selection.start = m_selection.end = editing.CaretColumn();
            m_selection.lastBlockEnd = -1;
        }
        m_selection.pane = editing.CaretPane();
        m_selection.slot = range.slot;
    }
    m_selection.caretLine = editing.CaretPane() != 0 ? editing.CaretLine() : 0;
    m_selection.caretColumn = editing.CaretColumn();
    return m_selection;
}

// The row comes into view, and the column when it lies outside the bar's page.
void zdxCompareNavigation::EnsureVisibleCursor(int pane, int row, int column)
{
    CListCtrlText3Ex* view = m_frame.PaneView(pane);
    if (!view)
        return;
    view->EnsureVisible(row);
    zdxTextLayoutView* layout = m_frame.GetLayoutView();
    const int bar = zdxTextLayoutView::kBar1 + pane - 1;
    if (!layout || !layout->HasPart(bar))
        return;
    const PaneLayout::ScrollBarState state = layout->GetScrollInfo(bar);
    if (column >= state.position && column < state.position + state.page)
        return;
    layout->SetScrollPosNew(bar, std::max(0, column - state.page / 2), true);
}
