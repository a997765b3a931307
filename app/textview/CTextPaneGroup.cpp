#include "textview/CTextPaneGroup.h"

#include "textcompare/CTextModes.h"
#include "textcompare/zdxNavigationWindow.h"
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

ZDScrollBar* CTextPaneGroup::ScrollBar(int side) const
{
    return side >= 1 && side <= 4 ? m_bars[side - 1] : nullptr;
}

void CTextPaneGroup::SetScrollBar(int side, ZDScrollBar* bar)
{
    if (side >= 1 && side <= 4)
        m_bars[side - 1] = bar;
}

// Every bar of a pane that shows its file covers the widest line of all the panes: the
// bars follow each other in proportion to their ranges, so equal ranges keep the panes
// on the same columns.
void CTextPaneGroup::UpdateHorizontalRanges()
{
    int range = 1;
    int page = 1;
    std::vector<std::pair<ZDScrollBar*, int>> pages;
    std::vector<ZDScrollBar*> empty;
    for (CListCtrlText3Ex* pane : m_panes) {
        const CListCtrlText3Ex::Extent extent = pane->HorizontalExtent();
        if (ZDScrollBar* bar = ScrollBar(pane->Pane()); bar && extent.range > 0)
            pages.emplace_back(bar, extent.page);
        else if (bar)
            empty.push_back(bar);
        range = std::max(range, extent.range);
        page = std::max(page, extent.page);
    }
    for (const auto& [bar, own] : pages)
        bar->SetRange(range, own);
    // A pane that shows no file's lines has nothing to scroll: its thumb fills its own bar
    // instead of standing at its start as if the neighbour's bar ran on into it.
    for (ZDScrollBar* bar : empty)
        bar->SetRange(1, 1);
    if (ZDScrollBar* bottom = ScrollBar(4))
        bottom->SetRange(range, page);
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

bool CTextPaneGroup::VerticalSync() const
{
    zdxTextModesHost* host = m_modes.GetTextModesHost();
    zdxNavigationWindow* window = host ? host->GetNavigationWindow() : nullptr;
    return !window || window->VerticalScrollSynch();
}

void CTextPaneGroup::PaneScrolled(CListCtrlText3Ex& source, int top, int step)
{
    if (m_syncing)
        return;
    if (!VerticalSync()) {
        RefreshCompanions();
        return;
    }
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

void CTextPaneGroup::ShowRow(int row, int pair)
{
    CListCtrlText3Ex* source = Pane(pair == 2 ? 3 : 1);
    if (!source && !m_panes.empty())
        source = m_panes.front();
    if (!source)
        return;
    const int before = source->GetTopRow();
    source->ScrollToRow(std::max(0, row - source->GetVisibleRowCount() / 2));
    const int top = source->GetTopRow();
    if (VerticalSync()) {
        PaneScrolled(*source, top, top - before);
        return;
    }
    // Without synchronised scrolling the pair's other pane follows, and no other.
    CListCtrlText3Ex* middle = Pane(2);
    if (middle && middle != source) {
        if (m_modes.GetTextModesHost()->Session().relationLines)
            FollowPair(middle, pair == 2 ? 2 : 1, pair == 2, top, source->GetVisibleRowCount(),
                       top - before, top);
        else
            middle->ScrollToRow(top);
    }
    RefreshCompanions();
}

void CTextPaneGroup::RefreshCompanions()
{
    for (wxWindow* window : m_companions)
        window->Refresh(false);
}
