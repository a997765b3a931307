// Where the active pane and the current rows meet the difference navigation: the
// navigation follows the active pair, the next/previous commands follow the current
// line, the current difference is centred, and a pane's selection comes back.
#include "textcompare/CTextModes.h"

#include "textcompare/CNavigation.h"
#include "textcompare/zdxTextLayoutView.h"
#include "textcompare/zdxTextModesHost.h"
#include "textcompare/zdxTextPaneList.h"

using View = zdxTextLayoutView;

void CTextModes::NavigationFollowsPair(int pair)
{
    if (m_pNavigation)
        m_pNavigation->SetViewMode(pair);
}

void CTextModes::UpdateNextPrev(int pane, int line)
{
    SetGoNextGoPrev(m_nActivePair, pane, line, 0);
}

void CTextModes::OnCenterDiff()
{
    if (!HasSession() || !m_pNavigation || !ViewList(1) || !ViewList(2) ||
        (m_b3Way && !ViewList(3)))
        return;
    const bool pair2 = m_b3Way && m_nActivePair == 2;
    const int pair = pair2 ? 2 : 1;
    zdxTextLayoutView* view = LayoutView();
    auto centre = [&](int pane, int position) {
        if (position <= 0)
            return;
        if (LongLinesWrapped() && view)
            position = view->GetWrappedItemByLine(position, pane);
        ViewList(pane)->EnsureVisibleCenter(position);
    };
    const int side1 = m_pNavigation->GetDiffPos1(pair);
    const int side2 = m_pNavigation->GetDiffPos2(pair);
    centre(pair2 ? 3 : 1, side1);
    centre(2, side2);
    if (RelationLines())
        UpdateRelPanes(false);
}

void CTextModes::OnUpdateGoNP(int useFirst)
{
    if (!AllIsHere(1))
        return;
    int line = GetSelectedLine(0);
    if (line < 0 && !useFirst)
        return;
    if (line < 0)
        line = 1;
    const int outer = m_nActivePair == 2 ? 3 : 1;
    UpdateNextPrev(outer, line);
    UpdateNextPrev(2, line);
}
