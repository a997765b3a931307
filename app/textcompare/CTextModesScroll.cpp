// The active pane and pair, the current row of each pair and the bottom lines that
// show the current lines.
#include "textcompare/CTextModes.h"

#include "services/zdxResult.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CMerge3Mode.h"
#include "textcompare/zdxTextLayoutView.h"
#include "textcompare/zdxTextModesHost.h"
#include "textcompare/zdxTextPaneList.h"

#include <algorithm>

using View = zdxTextLayoutView;

// Gives a reference, so SetBottomLine assigns through it. Any pane other than 2 or 3 ends at pane
// 1's field, so the pane number has to be checked beforehand.
int& CTextModes::BottomRowOf(int pane)
{
    return pane == 3 ? m_nBottomRow3 : pane == 2 ? m_nBottomRow2 : m_nBottomRow1;
}

int& CTextModes::BottomLineOf(int pane)
{
    return pane == 3 ? m_nBottomLine3 : pane == 2 ? m_nBottomLine2 : m_nBottomLine1;
}

int& CTextModes::BottomDiffOf(int pane)
{
    return pane == 3 ? m_nBottomDiff3 : pane == 2 ? m_nBottomDiff2 : m_nBottomDiff1;
}

// Settles the active pane and pair first, then brings lists, switches, navigation and bottom line
// after them. Pane 3 means pair 2 and pane 1 means pair 1, while pane 2 belongs to both and leaves
// the pair alone. An outer pane without a file does not become active; if the opposite outer pane
// has one, its pair is activated instead.
void CTextModes::SwitchPanes(int pane, int chosen, int, int keepNav, int sync, bool restore,
                             int hint)
{
    if (!HasSession())
        return;
    zdxTextLayoutView* view = LayoutView();
    // Read before activatePair runs, because the later steps compare the new pair with this one.
    const int before = m_nActivePair;
    const bool restoring = view && view->IsRestoringFocus();
    // Coming back to a pair whose row was not chosen offers its next/previous state.
    auto offerNavigation = [&](int pair) {
        const int lineChosen = pair == 2 ? m_bLineChosen23 : m_bLineChosen12;
        if (chosen)
            (pair == 2 ? m_bLineChosen23 : m_bLineChosen12) = 1;
        else if (!lineChosen && !keepNav && !restoring)
            m_pFrame->EnableNextPrev(!(pair == 2 ? m_bNoNext23 : m_bNoNext12),
                                     !(pair == 2 ? m_bNoPrev23 : m_bNoPrev12));
    };
    auto activatePair = [&](int pair) {
        if (before != pair)
            m_bPairSwitched = 1;
        m_nActivePair = pair;
    };
    if (pane == 3) {
        if (HasFile(3)) {
            offerNavigation(2);
            activatePair(2);
            m_nActivePane = 3;
        } else if (HasFile(1)) {
            activatePair(1);
        }
    } else if (pane == 2) {
        // Pane 2 is in both pairs, so the mark goes to the pair that was active on entry.
        if (chosen)
            (before == 2 ? m_bLineChosen23 : m_bLineChosen12) = 1;
        m_nActivePane = 2;
    } else if (pane == 1) {
        if (HasFile(1)) {
            offerNavigation(1);
            activatePair(1);
            m_nActivePane = 1;
        } else if (HasFile(3)) {
            activatePair(2);
        }
    }
    // Has to follow the pane and pair choice above, since pane 2 owns a slot in each pair.
    m_nActiveSlot = static_cast<unsigned char>(SlotOfPane(m_nActivePane));
    if (view)
        view->SwitchFrames(m_nActivePane);
    // A hint naming a pair other than the active one also counts as a change: with pair 2 active
    // before and after, hint 1 still repaints the switches and sets the bottom line.
    const bool pairChanged = m_nActivePair != before || (hint >= 1 && hint != m_nActivePair);

    if (sync && ViewSettings().switchSync && !RelationLines())
        BringPairInStep(keepNav);
    if (pairChanged && view) {
        view->SetSwitchOn(1, m_nActivePair == 1);
        view->RefreshPart(View::kRelPane12, false);
        if (m_b3Way) {
            view->SetSwitchOn(2, m_nActivePair == 2);
            view->RefreshPart(View::kRelPane23, false);
        }
    }
    if (CMerge3Mode* merges = GetMerge3Mode(0))
        merges->SetViewMode(m_nActivePair);
    NavigationFollowsPair(m_nActivePair);
    // Wrapped three-way lists go through the switch once more. The inner call gets sync 0, so it
    // cannot recurse again, and it clears m_bPairSwitched, so the block count below runs there and
    // not a second time here.
    if (sync && LongLinesWrapped() && m_b3Way && m_bPairSwitched)
        SwitchPanes(pane, chosen, 0, keepNav, 0, false, 0);
    if (m_b3Way && m_bPairSwitched) {
        CountBlocks3Mode();
        if (ViewSettings().pairRepaint)
            UpdateListControls(true);
    }
    m_bPairSwitched = 0;
    // A pair whose current row is negative leaves the bottom line as it was, because SetBottomLine
    // returns on such rows.
    if (pairChanged)
        SetBottomLine(m_nActivePane, GetActiveLine(m_nActivePair), 1, 0, 1, 0);
    if (view)
        view->ClearPendingPaneSwitch();
    if (restore)
        RestoreSelection(m_nActivePane);
}

// Lines up the panes in one of two ways: by revealing the pair's current row in both of its panes,
// or by copying the top row and page height of one pane to the others.
void CTextModes::BringPairInStep(int keepNav)
{
    auto withFile = [this](int pane) { return HasFile(pane) ? ViewList(pane) : nullptr; };
    // The page of the last of the given panes that shows a file.
    auto pageOf = [&](int a, int b, int& top, int& visible) {
        // Later panes overwrite earlier ones: for (3, 2) pane 2's page wins, and pane 3's counts
        // only when pane 2 shows no file.
        for (int pane : {a, b})
            if (zdxTextPaneList* list = withFile(pane)) {
                top = list->GetTopRow();
                visible = list->GetVisibleRowCount();
            }
    };
    auto showPage = [](zdxTextPaneList* list, int top, int visible) {
        if (!list)
            return;
        // Asking for both ends places the whole page: top 100 with 20 visible rows asks for row
        // 100 and then row 119.
        list->EnsureVisible(top);
        list->EnsureVisible(top + visible - 1);
    };
    const int pair = m_b3Way && m_nActivePair == 2 ? 2 : 1;
    const bool chosenRow = pair == 2 ? m_bLineChosen23 : m_bLineChosen12;
    int row = pair == 2 ? m_nActiveLine23 : m_nActiveLine12;
    // With no current row yet, a pane that has a file starts from its first row. Row stays
    // negative only when the active pane is empty, which the page copy for pair 1 below relies on.
    if (row < 0 && HasFile(m_nActivePane))
        row = 0;
    auto showRow = [&](std::initializer_list<int> panes) {
        for (int pane : panes)
            if (zdxTextPaneList* list = withFile(pane)) {
                // A row that was chosen is only brought into view; one that was not is centred.
                if (chosenRow)
                    list->EnsureVisible(row);
                else if (row >= 0)
                    list->EnsureVisibleCenter(row);
            }
    };
    int top = 0;
    int visible = 0;
    if (pair == 2) {
        if (!keepNav)
            showRow({3, 2});
        // Runs after showRow, so the page copied to pane 1 is the one pane 2 has just moved to.
        if (HasFile(3) || HasFile(2)) {
            pageOf(3, 2, top, visible);
            showPage(withFile(2), top, visible);
            showPage(ViewList(1), top, visible);
        }
        return;
    }
    // With keepNav the current row must not pull the lists, so pane 2, and pane 3 in a three-way
    // comparison, take over the page already on screen.
    if (keepNav || (!chosenRow && row < 0)) {
        pageOf(1, 2, top, visible);
        showPage(ViewList(2), top, visible);
        if (m_b3Way)
            showPage(withFile(3), top, visible);
        return;
    }
    showRow({1, 2});
}

// Returns 0 after a switch and 1 when there is no pane to go to.
int CTextModes::ChangeActivePane(int compareMode)
{
    int next = 0;
    if (m_nActivePair == 2) {
        // In pair 2, pane 2 is the crossing point: mode 3 leads to pane 1, mode 4 to pane 3, and
        // other modes stay put. Pane 3 is left only with mode 4.
        if (m_nActivePane == 1)
            next = 2;
        else if (m_nActivePane == 2)
            next = compareMode == 3 ? 1 : compareMode == 4 ? 3 : 0;
        else if (m_nActivePane == 3 && compareMode == 4)
            next = 2;
    } else if (m_nActivePair == 1) {
        // In pair 1 the mode plays no part; panes 1 and 2 simply alternate.
        next = m_nActivePane == 1 ? 2 : m_nActivePane == 2 ? 1 : 0;
    }
    if (!next)
        return 1;
    SwitchPanes(next, 1, 0, 0, 1, true, 0);
    return 0;
}

// Slots 0 to 3 stand for pane 1, pane 2 in pair 1, pane 2 in pair 2 and pane 3. The answer is 0
// only for a slot of the second pair in a two-way comparison; an out-of-range slot gives 1, as
// does a completed call.
int CTextModes::ShowActiveLine(unsigned char slot, int row)
{
    if (slot > 3)
        return 1;
    if (!m_b3Way && slot >= 2)
        return 0;
    const int pane = slot == 0 ? 1 : slot == 3 ? 3 : 2;
    // Set directly because SwitchPanes does not activate an outer pane without a file.
    m_nActivePane = pane;
    zdxTextPaneList* list = ViewList(pane);
    if (list) {
        SwitchPanes(pane, 0, 0, 0, 1, false, 0);
        DeselectAll();
        list->SetFocus();
        list->EnsureVisibleCenter(row);
    }
    if (slot <= 1) {
        m_bLineChosen12 = 1;
        // A negative row leaves the stored row alone, although the pair is still marked as chosen.
        if (row >= 0)
            m_nActiveLine12 = row;
    } else {
        m_bLineChosen23 = 1;
        if (row >= 0)
            m_nActiveLine23 = row;
    }
    SetBottomLine(pane, row, 1, 0, 1, 0);
    if (!RelationLines()) {
        // Indexed by slot, this gives the other pane of the same pair: slot 1 (pane 2) leads to
        // pane 1, slot 2 (also pane 2) to pane 3. In the aligned display both panes share the row
        // number, which does not hold in relation mode.
        const int partners[4] = {2, 1, 3, 2};
        SetBottomLine(partners[slot], row, 1, 0, 1, 0);
    }
    OnSync(1, row);
    // Selected last, since DeselectAll above would otherwise remove the selection again.
    if (list)
        list->SelectRow(row, true);
    return 1;
}

// Makes a row current without scrolling the panes into step, as sync is passed as 0.
void CTextModes::MakeActiveRow(int pane, int row)
{
    if (!HasSession() || row < 0 || pane < 1 || pane > 3)
        return;
    SwitchPanes(pane, 1, 0, 1, 0, false, 0);
    m_pFrame->ResetWordSelection();
    if (zdxTextLayoutView* view = LayoutView())
        view->CalcSelection(row, 0);
    // For pane 2 the pair is known only from m_nActivePair, so it is read after SwitchPanes.
    const int pair = pane == 1 ? 1 : pane == 3 ? 2 : m_nActivePair;
    ActiveLineOfPair(pair) = row;
    (pair == 2 ? m_bLineChosen23 : m_bLineChosen12) = 1;
    // A pair change inside SwitchPanes has shown the pair's former row; this replaces it with the
    // new one.
    SetBottomLine(pane, row, 1, 0, 1, 0);
    if (!RelationLines())
        SetBottomLine(pane != 2 ? 2 : pair == 2 ? 3 : 1, row, 1, 0, 1, 0);
    UpdateRelPanes(false);
}

// Converts a row as displayed into a line-table row counted from 0. Every lookup that finds
// nothing falls back to the row itself. The kind is filled only for wrapped lines in show mode 0;
// otherwise it keeps the caller's value.
int CTextModes::MapBottomRow(int pane, int slot, int row, int& kind) const
{
    const int mode = m_pFrame->GetShowMode();
    zdxTextLayoutView* view = LayoutView();
    if (LongLinesWrapped() && view && mode == 0) {
        // A display row stands for the line-table row of its line.
        int first = -1;
        view->GetWrappedBlock(row, pane, first, kind);
        // The kind travels back with row 0, and outside relation mode it makes SetBottomLine keep
        // the line number it showed before.
        if (kind >= 2)
            return 0;
        return first >= 0 ? first : row;
    }
    if (mode != 1 && mode != 2)
        return row;
    if (LongLinesWrapped() && view) {
        // The wrapped lists count from 0 and answer line-table rows from 0, -1 for none.
        const int mapped = mode == 1 ? view->GetWrappedVirtLineNumByDiffAndFakeNum(pane, row)
                                     : view->GetWrappedVirtLineNumByMatchNum(pane, row);
        return mapped >= 0 ? mapped : row;
    }
    // These lookups count from 1 on both sides: row 4 is asked as 5, and an answer of 12 becomes
    // row 11. An answer of 1 or less returns the row unchanged.
    const int mapped = mode == 1 ? m_pTextWrapper->GetVirtLineNumByDiffAndFakeNum(slot, row + 1)
                                 : m_pTextWrapper->GetVirtLineNumByMatchNum(slot, row + 1);
    return mapped - 1 >= 1 ? mapped - 1 : row;
}

// Records row, line and difference kind for one pane's bottom line, then refreshes the display.
// With mapRow 0 the row must already be a line-table row.
void CTextModes::SetBottomLine(int pane, int row, int mapRow, int state, int updateNav,
                               int moveCaret)
{
    if (row < 0 || !HasSession() || pane < 1 || pane > 3)
        return;
    const int slot = SlotOfPane(pane);
    int kind = -1;
    if (mapRow)
        row = MapBottomRow(pane, slot, row, kind);
    const auto store = static_cast<unsigned char>(slot);
    const int line = m_pTextWrapper->GetRealLineNum(store, row + 1);
    int shown = line;
    // Without a real line number the row number itself is shown.
    if (line < 0) {
        shown = row;
    } else if (!RelationLines()) {
        const int diff = m_pTextWrapper->GetDiff(store, row + 1, 0);
        // A kind already found by the wrapped mapping takes precedence over the table's, but
        // either one at 2 or more turns the shown line into 0.
        if (kind < 0)
            kind = diff;
        shown = diff < 2 && kind < 2 ? line : 0;
    }
    if (updateNav)
        UpdateNextPrev(pane, shown);
    m_nBottomLineState = state;
    // Kind is still -1 when neither source supplied it, as in relation mode without wrapping, and
    // is stored as 0.
    BottomDiffOf(pane) = std::max(kind, 0);
    BottomRowOf(pane) = row;
    // A padding row keeps the line last shown.
    if (shown >= 1)
        BottomLineOf(pane) = shown;
    zdxTextLayoutView* view = LayoutView();
    if (moveCaret && view) {
        // The column is put back afterwards because SetPosLineCol recalculates the selection. Its
        // select argument is 0, so it returns before its own SetBottomLine call and the two do not
        // loop.
        const int column = view->GetCaretColumn();
        SetPosLineCol(line, column, 0, row);
        view->SetCaretColumn(column);
        if (pane != 3 || m_b3Way)
            if (zdxTextPaneList* list = ViewList(pane))
                list->Repaint(false);
    }
    if (view) {
        view->RefreshPart(View::kOuterBottom, false);
        view->RefreshPart(View::kMiddleBottom, false);
    }
}

// Goes to a line and column counted from 1. With select 0 just the caret and the pair's current
// row change; otherwise the row is also selected, centred, marked as chosen and synchronised. The
// result is 1 on every path.
int CTextModes::SetPosLineCol(int line, int column, int select, int fallback)
{
    if (!HasSession())
        return 1;
    const int pane = m_nActivePane == 3 && !m_b3Way ? 1 : m_nActivePane;
    const auto slot = static_cast<unsigned char>(SlotOfPane(pane));
    // A line past the end becomes the last shown line.
    line = std::min(line, m_pTextWrapper->GetShownLineCount(slot));
    int row =
        line == 0 && fallback >= 1 ? fallback : m_pTextWrapper->GetVirtualLineNum(slot, line) - 1;
    const int col = std::max(column - 1, 0);
    zdxTextLayoutView* view = LayoutView();
    if (LongLinesWrapped() && view) {
        // The piece of the line that holds the column, as near as its width tells.
        const int width = view->GetWrapWidth(pane);
        // With width 80, column 170 gives col 169 and 169 / 80 = 2, the third piece. If the line
        // starts at item 40 and the next at 42, item 42 is cut back to 41, so the caret stays
        // within the line. A width of 0 picks the first piece.
        const int first = view->GetWrappedItemByLine(row, pane);
        const int next = view->GetWrappedItemByLine(row + 1, pane);
        row = first + (width > 0 ? col / width : 0);
        if (next > first)
            row = std::min(row, next - 1);
    }
    m_pFrame->ResetWordSelection();
    if (view)
        view->CalcSelection(row, col);
    int& activeLine = pane == 1   ? m_nActiveLine12
                      : pane == 3 ? m_nActiveLine23
                                  : ActiveLineOfPair(m_nActivePair);
    if (!select) {
        activeLine = row;
        return 1;
    }
    DeselectAll();
    zdxTextPaneList* list = ViewList(pane);
    if (list) {
        // The row above is centred; the first row has none.
        list->EnsureVisibleCenter(std::max(row - 1, 0));
        list->SelectRow(row, true);
    }
    activeLine = row;
    // The next step to a difference starts from the row gone to, as after a click.
    const int pair = pane == 1 ? 1 : pane == 3 ? 2 : m_nActivePair;
    (pair == 2 ? m_bLineChosen23 : m_bLineChosen12) = 1;
    SetBottomLine(pane, row, 1, 0, 1, 0);
    if (list)
        list->Repaint(true);
    // OnSync copies the active list's top row to its partner, so it must come after the centring
    // above.
    if (!RelationLines())
        OnSync(1, -1);
    UpdateRelPanes(false);
    if (view) {
        view->RefreshPart(View::kOuterBottom, false);
        view->RefreshPart(View::kMiddleBottom, false);
    }
    return 1;
}

void CTextModes::FocusAndDeselect(int pane)
{
    if (!HasSession() || m_pFrame->IsCompareRunning())
        return;
    if (zdxTextPaneList* list = ViewList(pane)) {
        list->SetFocus();
        list->DeselectAll();
    }
}

void CTextModes::deselect_and_unfocus_all_items3Mode(zdxTextPaneList* list)
{
    if (list)
        list->DeselectAll();
}

wxString CTextModes::GetToolTiptext(int, int) const
{
    return wxString();
}

int CTextModes::GetActiveLine(int which) const
{
    if (which == 2)
        return m_nActiveLine23;
    if (which == 1)
        return m_nActiveLine12;
    return m_nActivePair == 2 ? m_nActiveLine23 : m_nActiveLine12;
}

// The chosen mark goes to the pair of the active pane, while which decides only where the row is
// stored; without a valid which, that pair takes the row as well.
void CTextModes::SetActiveLine(int row, int which, int chosen)
{
    if (row < 0)
        return;
    int pair = 0;
    if (m_nActivePane == 3)
        pair = 2;
    else if (m_nActivePane == 1)
        pair = 1;
    else if (m_nActivePane == 2 && (m_nActivePair == 1 || m_nActivePair == 2))
        pair = m_nActivePair;
    if (chosen && pair)
        (pair == 2 ? m_bLineChosen23 : m_bLineChosen12) = 1;
    const int target = which == 2 ? 2 : which == 1 ? 1 : pair;
    if (target)
        ActiveLineOfPair(target) = row;
}

// The line is left untouched for a pane outside 1 to 3. The returned state is the one from the
// latest SetBottomLine, shared by all panes.
int CTextModes::GetBottomLine(int pane, int& line) const
{
    if (pane >= 1 && pane <= 3)
        line = pane == 3 ? m_nBottomLine3 : pane == 2 ? m_nBottomLine2 : m_nBottomLine1;
    return m_nBottomLineState;
}

int CTextModes::GetBottomDiff(int pane, int& kind) const
{
    if (pane >= 1 && pane <= 3)
        kind = pane == 3 ? m_nBottomDiff3 : pane == 2 ? m_nBottomDiff2 : m_nBottomDiff1;
    return m_nBottomLineState;
}

int CTextModes::SetClick(int value)
{
    (m_nActivePair == 2 ? m_bLineChosen23 : m_bLineChosen12) = value;
    return m_nActivePair;
}

// Returns the number unchanged when the pair has no list, otherwise 0. The flags a and b are only
// ever cleared, and only for a block of kind 'c'.
int CTextModes::TestDiff(unsigned char slot, int row, int number, int& a, int& b)
{
    zdxResult* list = GetPairResult(slot == 2 || slot == 3 ? 2 : 1);
    if (!list)
        return number;
    change_info block;
    if (list->GetResultByNum(block, number) && block.m_kind == 'c') {
        const std::int64_t span =
            std::max(block.m_last0 - block.m_first0, block.m_last1 - block.m_first1);
        if ((slot == 1 || slot == 3) && span < row - block.m_first1)
            a = 0;
        if ((slot == 0 || slot == 2) && span < row - block.m_first0)
            b = 0;
    }
    return 0;
}
