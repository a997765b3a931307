// What a flip of panes and a manual alignment leave to the next comparison's result:
// the caret's line, the bookmarks' panes and the aligned lines.
#include "comparewindow/zdMDIChildFrame.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModes.h"
#include "textview/CTextPaneGroup.h"

void zdMDIChildFrame::ResetFlipFocus()
{
    m_flipFocus = {};
    if (!m_modes || !m_modes->m_pTextWrapper->GetInited())
        return;
    const int pane = m_modes->m_nActivePane;
    const int pair = pane == 1 ? 1 : pane == 3 ? 2 : m_modes->m_nActivePair;
    if (pane < 1 || pane > 3 || pair < 1 || pair > 2)
        return;
    const int slot = pane == 1 ? 0 : pane == 3 ? 3 : pair;
    const int row = m_modes->GetActiveLine(pair);
    if (row < 0)
        return;
    const int line =
        m_modes->m_pTextWrapper->GetRealLineNum(static_cast<unsigned char>(slot), row + 1);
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
