#include "textview/CTextPaneGroup.h"

#include "textcompare/CTextModes.h"
#include "textcompare/zdxTextModesHost.h"
#include "textview/CListCtrlText3Ex.h"
#include "textview/model/RelationBlocks.h"

#include <algorithm>

CListCtrlText3Ex* CTextPaneGroup::Pane(int pane) const
{
    for (CListCtrlText3Ex* p : m_panes)
        if (p->Pane() == pane)
            return p;
    return nullptr;
}

void CTextPaneGroup::AddPane(CListCtrlText3Ex* pane)
{
    m_panes.push_back(pane);
}

void CTextPaneGroup::RemovePane(CListCtrlText3Ex* pane)
{
    m_panes.erase(std::remove(m_panes.begin(), m_panes.end(), pane), m_panes.end());
}

ZDScrollBar* CTextPaneGroup::ScrollBar(int pane) const
{
    return pane >= 1 && pane <= 3 ? m_bars[pane - 1] : nullptr;
}

void CTextPaneGroup::SetScrollBar(int pane, ZDScrollBar* bar)
{
    if (pane >= 1 && pane <= 3)
        m_bars[pane - 1] = bar;
}

void CTextPaneGroup::AddCompanion(wxWindow* window)
{
    m_companions.push_back(window);
}

void CTextPaneGroup::RemoveCompanion(wxWindow* window)
{
    m_companions.erase(std::remove(m_companions.begin(), m_companions.end(), window),
                       m_companions.end());
}

void CTextPaneGroup::PaneScrolled(CListCtrlText3Ex& source, int top, int step)
{
    if (m_syncing)
        return;
    m_syncing = true;
    if (m_modes.GetTextModesHost()->Session().relationLines) {
        FollowRelationally(source, top, step);
    } else {
        for (CListCtrlText3Ex* pane : m_panes)
            if (pane != &source)
                pane->ScrollToRow(top);
    }
    m_syncing = false;
    RefreshCompanions();
}

// Both pairs share pane 2: an outer pane takes pane 2 along first, and the other outer
// pane then follows pane 2 as it now stands.
void CTextPaneGroup::FollowRelationally(CListCtrlText3Ex& source, int top, int step)
{
    const int rows = source.GetVisibleRowCount();
    const int from = source.Pane();
    CListCtrlText3Ex* middle = Pane(2);
    if (from == 2) {
        FollowPair(Pane(1), 1, true, top, rows, step, top);
        FollowPair(Pane(3), 2, false, top, rows, step, top);
        return;
    }
    if (!middle)
        return;
    const int before = middle->GetTopRow();
    FollowPair(middle, from == 1 ? 1 : 2, from == 3, top, rows, step, top);
    const int moved = middle->GetTopRow() - before;
    FollowPair(Pane(from == 1 ? 3 : 1), from == 1 ? 2 : 1, from == 3, middle->GetTopRow(), rows,
               moved, top);
}

// Before the first block comes into view the partner takes the fallback top.
void CTextPaneGroup::FollowPair(CListCtrlText3Ex* partner, int pair, bool movedIsSecond,
                                int movedTop, int rows, int step, int fallback)
{
    if (!partner)
        return;
    partner->ScrollToRow(textview::RelationalPartnerTop(m_modes, pair, movedIsSecond, movedTop,
                                                        partner->GetTopRow(), rows, step)
                             .value_or(fallback));
}

void CTextPaneGroup::ShowRow(int row)
{
    if (m_panes.empty())
        return;
    CListCtrlText3Ex& first = *m_panes.front();
    const int before = first.GetTopRow();
    first.ScrollToRow(std::max(0, row - first.GetVisibleRowCount() / 2));
    PaneScrolled(first, first.GetTopRow(), first.GetTopRow() - before);
}

void CTextPaneGroup::RefreshCompanions()
{
    for (wxWindow* window : m_companions)
        window->Refresh(false);
}
