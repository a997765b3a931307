// What a flip of panes, a save and a manual alignment leave to the next comparison's
// result: the caret's line, the bookmarks' panes and the aligned lines.
#include "comparewindow/zdMDIChildFrame.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModes.h"
#include "textview/CListCtrlText3Ex.h"
#include "textview/CTextPaneGroup.h"

void zdMDIChildFrame::ResetFlipFocus()
{
    m_flipFocus = {};
    if (m_modes && m_modes->m_pTextWrapper->GetInited())
        KeepActivePaneLine(m_modes->GetActiveLine(ActivePanePair()), false);
}

// The pair of the controller's active pane; 0 without one.
int zdMDIChildFrame::ActivePanePair() const
{
    const int pane = m_modes ? m_modes->m_nActivePane : 0;
    const int pair = pane == 1 ? 1 : pane == 3 ? 2 : m_modes ? m_modes->m_nActivePair : 0;
    return pane >= 1 && pane <= 3 && pair >= 1 && pair <= 2 ? pair : 0;
}

// The real line of virtual row row (from 0) of the active pane is the one to show again;
// with orAbove a row without a line of the pane (a gap) gives the nearest line above.
void zdMDIChildFrame::KeepActivePaneLine(int row, bool orAbove)
{
    const int pair = ActivePanePair();
    if (!pair || row < 0)
        return;
    const int pane = m_modes->m_nActivePane;
    const unsigned char slot = static_cast<unsigned char>(pane == 1 ? 0 : pane == 3 ? 3 : pair);
    int line = m_modes->m_pTextWrapper->GetRealLineNum(slot, row + 1);
    while (orAbove && line <= 0 && row-- > 0)
        line = m_modes->m_pTextWrapper->GetRealLineNum(slot, row + 1);
    if (line <= 0)
        return;
    m_flipFocus.slot = slot;
    m_flipFocus.line = line;
}

void zdMDIChildFrame::CompleteFlipFocus(int pair, int pane)
{
    if (m_flipFocus.line <= 0)
        return;
    m_flipFocus.pair = pair;
    m_flipFocus.pane = pane;
    m_flipFocus.pending = true;
}

// A line kept already (a flip under way) is the one to come back to. The line is the
// active line of the pane's pair, or without one the pane's selected row, where a step
// to a difference leaves the current block.
void zdMDIChildFrame::RememberFocus()
{
    if (m_flipFocus.pending || !m_modes || !IsTextMode(GetCompareMode()) ||
        !m_modes->m_pTextWrapper->GetInited())
        return;
    ResetFlipFocus();
    const CListCtrlText3Ex* view = PaneView(m_modes->m_nActivePane);
    if (m_flipFocus.line <= 0 && view && GetShowMode() == 0) {
        const std::vector<int> selected = view->GetSelectedRows();
        if (!selected.empty())
            KeepActivePaneLine(VirtualRowOfListRow(m_modes->m_nActivePane, selected.front(),
                                                   Session().wrapLongLines),
                               true);
    }
    CompleteFlipFocus(ActivePanePair(), m_modes->m_nActivePane);
}

// The bookmarks go with their files to the panes that show them now.
void zdMDIChildFrame::UpdateBookmarkLocation(int, int, int flipType)
{
    if (!m_group)
        return;
    m_group->Bookmarks().update_location(1, 2, 3, flipType);
    InvalidateControls();
}

void zdMDIChildFrame::ShowKeptLines()
{
    ShowFlipFocus();
    ShowAlignedLines();
}

void zdMDIChildFrame::ShowFlipFocus()
{
    if (!m_flipFocus.pending)
        return;
    m_flipFocus.pending = false;
    m_modes->m_nActivePair = m_flipFocus.pair;
    m_modes->m_nActivePane = m_flipFocus.pane;
    MoveToLineCol(m_flipFocus.line, 1);
}

// The active pane shows its aligned line, which the other panes show beside it.
void zdMDIChildFrame::ShowAlignedLines()
{
    if (!m_alignmentPending)
        return;
    m_alignmentPending = false;
    const int slot = m_modes->m_nActiveSlot;
    const int pane = slot == 0 ? 1 : slot == 3 ? 3 : 2;
    if (m_alignment[pane - 1] <= 0)
        return;
    m_modes->m_nActivePane = pane;
    if (pane != 2)
        m_modes->m_nActivePair = pane == 1 ? 1 : 2;
    else if (slot == 1 || slot == 2)
        m_modes->m_nActivePair = slot;
    MoveToLineCol(m_alignment[pane - 1], 1);
}
