#include "textview/CTextPaneGroup.h"

#include "textview/CListCtrlText3Ex.h"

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

void CTextPaneGroup::PaneScrolled(CListCtrlText3Ex& source, int top)
{
    if (m_syncing)
        return;
    m_syncing = true;
    for (CListCtrlText3Ex* pane : m_panes)
        if (pane != &source)
            pane->ScrollToRow(top);
    m_syncing = false;
    RefreshCompanions();
}

void CTextPaneGroup::ShowRow(int row)
{
    if (m_panes.empty())
        return;
    CListCtrlText3Ex& first = *m_panes.front();
    first.ScrollToRow(std::max(0, row - first.GetVisibleRowCount() / 2));
    PaneScrolled(first, first.GetTopRow());
}

void CTextPaneGroup::RefreshCompanions()
{
    for (wxWindow* window : m_companions)
        window->Refresh(false);
}
