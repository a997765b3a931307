// View state that loads, merges and comparisons hand on: the navigation's reset, the
// panes' scroll positions kept across a comparison, the relation panes' switch
// markers and the remembered selections of the panes.
#include "textcompare/CTextModes.h"

#include "textcompare/CNavigation.h"
#include "textcompare/stWordSelection.h"
#include "textcompare/zdxTextLayoutView.h"
#include "textcompare/zdxTextModesHost.h"
#include "textcompare/zdxTextPaneList.h"

using View = zdxTextLayoutView;

void CTextModes::SetNavigator(int compareMode, int pair)
{
    if (!m_pNavigation)
        return;
    m_pNavigation->SetViewMode(pair);
    m_pNavigation->SetCompareMode(compareMode);
    m_pNavigation->SetDiffPos1(-1, pair);
    m_pNavigation->SetDiffPos2(-1, pair);
    m_pNavigation->SetActiveLine(-1);
    m_pNavigation->SetFirstNext3Mode(1, 1, 3);
}

void CTextModes::SetNeedScrollData(bool force)
{
    // Once positions are saved, a second call leaves them alone until GetNeedScrollData takes
    // them, so a scroll in between does not replace the rows kept first; force overwrites them.
    if (m_bScrollSaved && !force)
        return;
    int* kept[3] = {&m_nSavedScrollPos1, &m_nSavedScrollPos2, &m_nSavedScrollPos3};
    for (int pane = 1; pane <= 3; ++pane) {
        // A pane beyond PaneCount(), or one without a list, is kept as -1, which GetNeedScrollData
        // passes over. The slot is still written, so no row of an earlier save stays behind.
        zdxTextPaneList* list = pane <= PaneCount() ? ViewList(pane) : nullptr;
        *kept[pane - 1] = list ? list->GetTopRow() : -1;
    }
    m_bScrollSaved = true;
}

bool CTextModes::GetNeedScrollData()
{
    if (!m_bScrollSaved)
        return false;
    // The saved rows serve one restore: with the flag down, the next call returns false until
    // SetNeedScrollData has run again.
    m_bScrollSaved = false;
    const int kept[3] = {m_nSavedScrollPos1, m_nSavedScrollPos2, m_nSavedScrollPos3};
    for (int pane = 1; pane <= PaneCount(); ++pane)
        if (zdxTextPaneList* list = ViewList(pane))
            if (kept[pane - 1] >= 0)
                list->ScrollToRow(kept[pane - 1]);
    return true;
}

void CTextModes::SwitchOnLoadClose()
{
    zdxTextLayoutView* view = LayoutView();
    if (!view || !AllIsHere(0))
        return;
    // Anything but 2 counts as pair 1, so with two panes the one marker is on unless the active
    // pair is 2.
    const bool pair1 = m_nActivePair != 2;
    view->SetSwitchOn(1, pair1);
    view->RefreshPart(View::kRelPane12, pair1);
    if (!m_b3Way)
        return;
    view->SetSwitchOn(2, !pair1);
    view->RefreshPart(View::kRelPane23, pair1);
}

void CTextModes::RestoreSelection(int pane)
{
    zdxTextLayoutView* view = LayoutView();
    zdxTextPaneList* list = ViewList(pane);
    // The range test stands before the index: pane 0 would read element -1 of m_bSelectionSaved.
    if (!view || !list || pane < 1 || pane > PaneCount() || !m_bSelectionSaved[pane - 1])
        return;
    const stWordSelection* saved[3] = {&m_selection1, &m_selection2, &m_selection3};
    // A selection the view already has in this pane wins over the remembered one.
    if (view->GetWordSelection().m_pane != pane)
        view->SetWordSelection(*saved[pane - 1]);
    const stWordSelection& selection = view->GetWordSelection();
    const int row = selection.m_row;
    view->CalcSelection(row, selection.m_startColumn);
    ShowActiveLine(static_cast<unsigned char>(SlotOfPane(pane)), row);
    SetBottomLine(pane, row, 1, 1, 1, 0);
    if (!RelationLines()) {
        // Panes 1 and 3 pair with pane 2. Pane 2, with long lines not wrapped, pairs with 3 when
        // pair 2 is active, otherwise with 1.
        int partner = 2;
        if (pane == 2 && !LongLinesWrapped())
            partner = m_nActivePair == 2 ? 3 : 1;
        SetBottomLine(partner, row, 1, 1, 1, 0);
    }
    list->EnsureVisible(row);
    OnSync(0, -1);
}
