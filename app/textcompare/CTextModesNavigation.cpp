// Block navigation of the text controller, the next / previous availability with the
// end-of-navigation flags of the difference-character commands, and the horizontal
// scroll helper those commands use.
#include "textcompare/CTextModes.h"

#include "services/zdxResult.h"
#include "textaccess/CHighlightResult.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CNavigation.h"
#include "textcompare/zdxNavigationWindow.h"
#include "textcompare/zdxTextLayoutView.h"
#include "textcompare/zdxTextModesHost.h"
#include "textcompare/zdxTextPaneList.h"

#include <algorithm>

// --- block navigation

zdxHighlightSource* CTextModes::HighlightSource() const
{
    // A source set on the controller takes precedence over its own text wrapper. The result is
    // null when neither exists, so callers test it.
    return m_pHighlightSource ? m_pHighlightSource : m_pTextWrapper.get();
}

// The twelve merge enable states travel as: left to right (pair 2-3, pair 1-2), right
// to left (likewise), and before then after for each direction.
void CTextModes::SetBeforeNavigation()
{
    CNavigation& nav = *m_pNavigation;
    nav.SetViewMode(m_nActivePair);
    nav.SetActiveView(m_nActivePane);
    // A list that is gone must not stay behind in the navigator.
    nav.ForgetResults();
    nav.SetResults(GetPairResult(1), GetPairResult(2));
    // Pairs are numbered from 1 but the second index from 0: pair 2-3 is read from [command][1],
    // pair 1-2 from [command][0].
    const auto states = [this](MergeCommand command, int pair) {
        return m_nMergeEnabled[command][pair - 1];
    };
    nav.SetMergeLeftRight(states(kMergeLeftToRight, 2), states(kMergeLeftToRight, 1));
    nav.SetMergeRightLeft(states(kMergeRightToLeft, 2), states(kMergeRightToLeft, 1));
    nav.SetMergeLeftRightBeforeAfter(
        states(kMergeLeftToRightBefore, 2), states(kMergeLeftToRightBefore, 1),
        states(kMergeLeftToRightAfter, 2), states(kMergeLeftToRightAfter, 1));
    nav.SetMergeRightLeftBeforeAfter(
        states(kMergeRightToLeftBefore, 2), states(kMergeRightToLeftBefore, 1),
        states(kMergeRightToLeftAfter, 2), states(kMergeRightToLeftAfter, 1));
    if (m_pFrame)
        nav.SetFrames(m_pFrame->GetPaneList(1), m_pFrame->GetPaneList(2),
                      m_b3Way ? m_pFrame->GetPaneList(3) : nullptr);
    // The navigator holds one active line and one click state, so just those of the active pair go
    // in. The other pair's values stay untouched in the controller.
    if (m_nActivePair == 1) {
        nav.SetActiveLine(m_nActiveLine12);
        nav.SetClick3Mode(m_bLineChosen12);
    } else {
        nav.SetClick3Mode(m_bLineChosen23);
        nav.SetActiveLine(m_nActiveLine23);
    }
}

// Counterpart of SetBeforeNavigation: copies back what the navigator may have changed. It has to
// run before UpdateRelPanes or the next SetBeforeNavigation, otherwise the step just made is
// overwritten by the old state.
void CTextModes::GetAfterNavigation()
{
    CNavigation& nav = *m_pNavigation;
    m_nActivePane = nav.GetActiveView();
    int* states[6][2];
    for (int command = 0; command < 6; ++command) {
        states[command][0] = &m_nMergeEnabled[command][1]; // pair 2-3 first
        states[command][1] = &m_nMergeEnabled[command][0];
    }
    nav.GetMergeLeftRight(*states[kMergeLeftToRight][1], *states[kMergeLeftToRight][0]);
    nav.GetMergeRightLeft(*states[kMergeRightToLeft][1], *states[kMergeRightToLeft][0]);
    nav.GetMergeLeftRightBeforeAfter(
        *states[kMergeLeftToRightBefore][1], *states[kMergeLeftToRightBefore][0],
        *states[kMergeLeftToRightAfter][1], *states[kMergeLeftToRightAfter][0]);
    nav.GetMergeRightLeftBeforeAfter(
        *states[kMergeRightToLeftBefore][1], *states[kMergeRightToLeftBefore][0],
        *states[kMergeRightToLeftAfter][1], *states[kMergeRightToLeftAfter][0]);
    // The pair is not read back, so line and click state return to the pair they were taken from.
    const bool pair2 = m_nActivePair == 2;
    (pair2 ? m_bLineChosen23 : m_bLineChosen12) = nav.GetClick3Mode();
    // A negative line means the navigator has none; the stored line is then kept.
    if (nav.GetActiveLine() >= 0)
        (pair2 ? m_nActiveLine23 : m_nActiveLine12) = nav.GetActiveLine();
}

// Next step: state in, step, state out, then the relation panes. OnGoPrev follows the same order,
// and without a navigator both do nothing.
void CTextModes::OnGoNext()
{
    if (!m_pNavigation)
        return;
    SetBeforeNavigation();
    m_pNavigation->GoNext3Mode();
    GetAfterNavigation();
    UpdateRelPanes(false);
}

bool CTextModes::ShowDifferenceAfterMerge()
{
    // The merged row is taken and cleared before any test, so it serves one call; a second call
    // finds -1 and returns false. Row 0 is valid.
    const int row = m_nMergedRow;
    m_nMergedRow = -1;
    if (!m_pNavigation || row < 0)
        return false;
    // Without moving on, the merged row itself becomes the chosen one and the navigator is not
    // used.
    if (!m_bMoveOnAfterMerge) {
        ChooseMergedRow(row);
        return true;
    }
    SetBeforeNavigation();
    m_pNavigation->GoToDifferenceFrom(row);
    GetAfterNavigation();
    UpdateRelPanes(false);
    return true;
}

// The merged row is chosen as a click chooses it: the next step to a difference starts
// from there, so the block after the merged one is not passed over.
void CTextModes::ChooseMergedRow(int row)
{
    zdxTextPaneList* list = m_pFrame->GetPaneList(m_nActivePane);
    if (!list || list->GetItemCount() <= 0)
        return;
    // The empty list was refused above because clamp needs an upper bound not below 0. A row past
    // the end falls on the last one: row 120 in a list of 100 items gives 99.
    const int chosen = std::clamp(row, 0, list->GetItemCount() - 1);
    list->DeselectAll();
    list->SelectRow(chosen, true);
    ActiveLineOfPair(m_nActivePair) = chosen;
    (m_nActivePair == 2 ? m_bLineChosen23 : m_bLineChosen12) = 1;
    // With relation lines just the active pane's bottom line is set. Otherwise one row number
    // serves both panes of the pair: the outer pane, 3 for pair 2 of a three-way comparison and
    // else 1, and then the middle one.
    if (RelationLines()) {
        SetBottomLine(m_nActivePane, chosen, 1, 0, 1, 0);
    } else {
        SetBottomLine(m_b3Way && m_nActivePair == 2 ? 3 : 1, chosen, 1, 0, 1, 0);
        SetBottomLine(2, chosen, 1, 0, 1, 0);
    }
    UpdateRelPanes(false);
}

void CTextModes::OnGoPrev()
{
    if (!m_pNavigation)
        return;
    SetBeforeNavigation();
    m_pNavigation->GoPrev3Mode();
    GetAfterNavigation();
    UpdateRelPanes(false);
}

void CTextModes::ResetActiveLines()
{
    OnSync(1, -1);
}

// --- availability

void CTextModes::SetGoNextGoPrev(int pair, int pane, int line, int otherSide)
{
    if (!HasSession())
        return;
    zdxResult* list = nullptr;
    int* noNext = nullptr;
    int* noPrev = nullptr;
    bool sideA = false;
    // sideA tells whether the pane is the first of its pair, and so whether its lines are in
    // m_first0/m_last0 or m_first1/m_last1. A pane outside the pair leaves the pointers null,
    // which disables both commands below.
    if (pair == 1 && (pane == 1 || pane == 2)) {
        list = GetPairResult(1);
        noNext = &m_bNoNext12;
        noPrev = &m_bNoPrev12;
        sideA = pane == 1;
    } else if (pair == 2 && (pane == 2 || pane == 3)) {
        list = GetPairResult(2);
        noNext = &m_bNoNext23;
        noPrev = &m_bNoPrev23;
        sideA = pane == 2;
    }
    if (!noNext || !HasFile(pane) || m_pFrame->PaneSession(pane).path.empty()) {
        m_pFrame->EnableNextPrev(false, false);
        return;
    }
    // Pane 2 has two slots, one for each pair: pane 1 is slot 0, pane 2 is slot 1 in pair 1 and
    // slot 2 in pair 2, pane 3 is slot 3.
    const int slot = pane == 1 ? 0 : pane == 3 ? 3 : pair == 1 ? 1 : 2;
    int* endFlags = m_nEndOfNavigation[slot]; // no previous, no next
    const int oldNext = *noNext;
    const int oldPrev = *noPrev;
    *noNext = *noPrev = 0;
    endFlags[0] = endFlags[1] = 0;
    const change_info* first = list ? list->GetList(0) : nullptr;
    const change_info* last = list ? list->GetListEnd(0) : nullptr;
    if (!first || !last || line < 0 || first->m_kind == 0) {
        *noNext = *noPrev = 1;
        endFlags[0] = endFlags[1] = 1;
    } else if (line > 0) {
        // With own true the bounds are those of the pane's side, with own false those of the other
        // side. For sideA, own false reads m_first1.
        const auto firstOf = [sideA](const change_info* b, bool own) {
            return static_cast<int>(own == sideA ? b->m_first0 : b->m_first1);
        };
        const auto lastOf = [sideA](const change_info* b, bool own) {
            return static_cast<int>(own == sideA ? b->m_last0 : b->m_last1);
        };
        const auto inside = [&](const change_info* b, bool own) {
            return line >= firstOf(b, own) && line <= lastOf(b, own);
        };
        // Kind of a block that has lines on the other side alone: 'a' seen from the first side,
        // 'd' from the second.
        const char otherOnly = sideA ? 'a' : 'd';
        *noNext = line >= lastOf(last, true) || inside(last, true) ||
                          (otherSide && last->m_kind == otherOnly && inside(last, false))
                      ? 1
                      : 0;
        *noPrev = lastOf(first, true) >= line || inside(first, true) ||
                          (otherSide && first->m_kind == otherOnly && inside(first, false))
                      ? 1
                      : 0;
        const int lastLine = lastOf(last, true);
        const int firstLine = firstOf(first, true);
        endFlags[1] = line > lastLine ? 1
                      : line == lastLine
                          ? TestNextPrevDIFF(static_cast<unsigned char>(slot), 1, line)
                          : 0;
        endFlags[0] = line < firstLine ? 1
                      : line == firstLine
                          ? TestNextPrevDIFF(static_cast<unsigned char>(slot), 0, line)
                          : 0;
    } else {
        const char otherOnly = sideA ? 'a' : 'd';
        *noNext = last->m_kind == otherOnly ? oldNext : 0;
        *noPrev = first->m_kind == otherOnly ? oldPrev : 0;
    }
    Redraw_list3_page_bounds3Mode(pair, 1);
    m_pFrame->EnableNextPrev(*noNext == 0, *noPrev == 0);
}

// Tells whether the caret is already at the last (direction 1) or first (direction 0) character
// difference of the line; 1 means no further one that way.
int CTextModes::TestNextPrevDIFF(unsigned char slot, int direction, int line)
{
    zdxNavigationWindow* window = m_pFrame ? m_pFrame->GetNavigationWindow() : nullptr;
    zdxHighlightSource* source = HighlightSource();
    // When the caret is not on this line its column says nothing about it, and the line counts as
    // the end of navigation.
    if (line <= 0 || !window || !source || window->DiffCharSelection().caretLine != line)
        return 1;
    const int column = window->DiffCharSelection().caretColumn;
    CHighlightResult cursor;
    unsigned count = 0;
    source->GetResultForLines(slot, &cursor, line, &count, 1);
    const bool side1 = slot == 0 || slot == 2;
    const int length = LineLengthInChars(slot, line, 1);
    change_info block;
    cursor.GetCurrentResult(block);
    // Read before the loop, which overwrites block; the test for the previous direction needs the
    // first block's end.
    const int firstEnd = static_cast<int>(side1 ? block.m_last0 : block.m_last1);
    int start1 = 0;
    int start2 = 0;
    bool firstBlock = true;
    while (block.m_kind != 0) {
        // The first block is measured by its start, later ones by their end. One that lies beyond
        // the line's length ends the walk, so start1 and start2 keep the last block accepted.
        const std::int64_t own = firstBlock ? (side1 ? block.m_first0 : block.m_first1)
                                            : (side1 ? block.m_last0 : block.m_last1);
        if (own > length)
            break;
        // A side without characters of its own takes the smaller of its two bounds: 8 and 7 give
        // 7.
        if (block.m_kind == 'c' || block.m_kind == 'd') {
            start1 = static_cast<int>(block.m_first0);
            start2 = static_cast<int>(block.m_kind == 'd' ? std::min(block.m_first1, block.m_last1)
                                                          : block.m_first1);
        } else if (block.m_kind == 'a') {
            start2 = static_cast<int>(block.m_first1);
            start1 = static_cast<int>(std::min(block.m_first0, block.m_last0));
        }
        firstBlock = false;
        cursor.GetNextResult(block);
        cursor.GetCurrentResult(block);
    }
    // With the last block starting at column 30, a caret at 30 returns 1 and a caret at 12 returns
    // 0.
    if (direction == 1)
        return column >= (side1 ? start1 : start2) ? 1 : 0;
    return column <= firstEnd ? 1 : 0;
}

// --- horizontal scrolling

void CTextModes::EnsureVisibleCursor(unsigned char slot, int row, int column, bool exact)
{
    if (slot > 3 || !m_pFrame)
        return;
    // Slots 1 and 2 both belong to the middle pane, so they share its scroll bar.
    const int pane = slot == 0 ? 1 : slot == 3 ? 3 : 2;
    zdxTextPaneList* list = m_pFrame->GetPaneList(pane);
    zdxTextLayoutView* layout = m_pFrame->GetLayoutView();
    const int bar = zdxTextLayoutView::kBar1 + pane - 1;
    if (!list || !layout || !layout->HasPart(bar))
        return;
    if (exact) {
        if (zdxNavigationWindow* window = m_pFrame->GetNavigationWindow())
            window->EnsureVisibleCursor(pane, row, column);
        return;
    }
    // A tenth of the page stays visible left of the column: with a page of 80, column 50 scrolls
    // to 42. Column 5 has no room for that margin and is used as it is.
    const int tenth = layout->GetScrollInfo(bar).page / 10;
    if (column - tenth > 0)
        column -= tenth;
    list->Repaint(false);
    layout->SetScrollPosNew(bar, column, true);
    // The new position also goes through the scroll handler, as a thumb drag would, because so far
    // just the bar was set.
    OnHScroll(PaneLayout::kHScrollEventThumbTrack, column, bar, false);
}
