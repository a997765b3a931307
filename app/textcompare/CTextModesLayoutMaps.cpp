// The difference maps beside the pairs, the caret after an in-place edit and the
// caret kept across a relation-mode switch.
#include "textcompare/CTextModes.h"

#include "textcompare/stWordSelection.h"
#include "textcompare/zdxTextLayoutView.h"
#include "textcompare/zdxTextModesHost.h"
#include "textcompare/zdxTextPaneList.h"

#include <algorithm>

using View = zdxTextLayoutView;

// Restores the caret after an in-place edit from the view's selection. A non-zero rowChoice starts
// from the caret row and 0 from the anchor row; the other arguments are handed on to
// CalcSelectionAfterEdit.
void CTextModes::SelectLineCol(int a, int rowChoice, int c, unsigned char flag, int e)
{
    if (!HasSession())
        return;
    DeselectAll();
    zdxTextLayoutView* view = LayoutView();
    if (!view)
        return;
    const View::Selection selection = view->GetCurrentSelection();
    // A negative anchor row means there is no selection to restore; the lists stay deselected.
    if (selection.anchorRow < 0)
        return;
    const int row = rowChoice ? selection.caretRow : selection.anchorRow;
    // A negative start column is taken as column 0.
    const int column = std::max(selection.startColumn, 0);
    const int slot = selection.slot;
    const int pane = slot == 0 ? 1 : slot == 3 ? 3 : 2;
    // A slot outside 0 to 3 gives no list, which skips the pane work below, but the view still
    // recalculates its selection.
    zdxTextPaneList* list = slot >= 0 && slot <= 3 ? ViewList(pane) : nullptr;
    if (list) {
        m_nActivePane = pane;
        const int caret = selection.caretRow;
        if (caret >= 0) {
            // The caret is stored for the pair its slot belongs to: slot 0 for pair 1-2, slot 3
            // for pair 2-3. The middle slots also depend on the active pair.
            if (slot == 0)
                m_nActiveLine12 = caret;
            else if (slot == 1 && (m_nActivePair == 1 || m_nActivePair == 2))
                m_nActiveLine12 = caret;
            else if (slot == 2)
                ActiveLineOfPair(m_nActivePair) = caret;
            else if (slot == 3)
                m_nActiveLine23 = caret;
        }
        // Indexed by slot, giving the pane opposite: slot 1 faces pane 1 and slot 2 faces pane 3.
        // The index is in range because a list was found.
        const int partners[4] = {2, 1, 3, 2};
        SetBottomLine(pane, caret, 1, 0, 1, 0);
        // Without relation lines the same row number holds the opposite line, so the partner's
        // bottom line can use the same caret. With them the rows do not match.
        if (!RelationLines())
            SetBottomLine(partners[slot], caret, 1, 0, 1, 0);
        if (caret >= 0) {
            list->SelectRow(caret, true);
            list->EnsureVisible(caret);
        }
    }
    view->CalcSelectionAfterEdit(column, row, flag, c, a, e);
    if (list)
        list->Repaint(true);
}

void CTextModes::UpdateLeftScrollableMap(bool show, bool reset, unsigned row)
{
    UpdateScrollableMap(1, show, reset, row);
}

void CTextModes::UpdateRightScrollableMap(bool show, bool reset, unsigned row)
{
    if (m_b3Way)
        UpdateScrollableMap(2, show, reset, row);
}

// Updates the scrollable map of one pair. reset takes precedence over show: it empties the map
// first, and show then decides whether it is visible. With neither set the map is just hidden.
void CTextModes::UpdateScrollableMap(int pair, bool show, bool reset, unsigned row)
{
    zdxTextLayoutView* view = LayoutView();
    const int part = pair == 1 ? View::kMap12 : View::kMap23;
    zdxTextPaneList* map = ViewList(part);
    // Map lists are obtained through the layout view, so a list found here also proves that the
    // view exists.
    if (!map)
        return;
    if (reset) {
        map->SetItemCountEx(0);
        map->ScrollToRow(0);
    } else if (show) {
        // The width is renewed before the map is shown, since it depends on the current rows and
        // show mode.
        view->SetMinWidth(part, GetDiffMapWidth(pair == 1 ? 1 : 3));
    } else {
        view->ShowPart(part, false);
        view->RefreshPart(part, false);
        return;
    }
    view->ShowPart(part, show);
    if (show) {
        view->ShowLeftList(pair);
        map->DeselectAll();
        map->SelectRow(static_cast<int>(row), false);
        map->EnsureVisibleCenter(static_cast<int>(row));
    }
    view->RefreshPart(part, false);
}

void CTextModes::UpdateLeftScalableMap(bool show, unsigned)
{
    zdxTextLayoutView* view = LayoutView();
    if (!view || !view->HasPart(View::kScaledMap12))
        return;
    view->ShowPart(View::kScaledMap12, show);
    if (show) {
        view->RefreshPart(View::kScaledFrame12, false);
        view->UpdatePart(View::kScaledFrame12);
    }
}

// A two-way view has no second pair, so this does nothing there.
void CTextModes::UpdateRightScalableMap(bool show, unsigned)
{
    zdxTextLayoutView* view = LayoutView();
    if (!m_b3Way || !view || !view->HasPart(View::kScaledMap23))
        return;
    view->ShowPart(View::kScaledMap23, show);
    if (show) {
        view->RefreshPart(View::kScaledMap23, false);
        view->UpdatePart(View::kScaledMap23);
    }
}

// A negative row means no line is known, and the list keeps its selection and position. Otherwise
// the old selection is cleared first, so that no earlier row stays selected beside the new one.
void CTextModes::UpdateTXTControlOnScaleScroll(zdxTextPaneList* list, int row, bool select)
{
    if (!list || row < 0)
        return;
    list->DeselectAll();
    list->SelectRow(row, select);
    list->EnsureVisible(row);
    list->Repaint(false);
}

// Moves the maps and both panes of the active pair to the given rows, first for the pair's left
// pane and second for its right one. Compare modes other than 3 and 4 are ignored, and pair 2-3
// needs mode 4.
void CTextModes::SetDiffMapsActiveLine(unsigned first, unsigned second)
{
    const int mode = GetCompareMode();
    zdxTextLayoutView* view = LayoutView();
    if (!view || (mode != 3 && mode != 4))
        return;
    const bool scrollable = !m_pFrame->Session().scaledScroll;
    const int rows[2] = {static_cast<int>(first), static_cast<int>(second)};
    if (m_nActivePair == 1) {
        if (scrollable && view->HasPart(View::kMap12)) {
            UpdateLeftScrollableMap(true, false, first);
            view->RefreshPart(View::kMap12, true);
        }
        // The active pane's list is selected last and keeps the selection.
        const bool secondActive = m_nActivePane == 2;
        // With pane 2 active and rows 10 and 14, list 1 goes to row 10 unselected and then list 2
        // to row 14 selected.
        UpdateTXTControlOnScaleScroll(ViewList(secondActive ? 1 : 2), rows[secondActive ? 0 : 1],
                                      false);
        UpdateTXTControlOnScaleScroll(ViewList(secondActive ? 2 : 1), rows[secondActive ? 1 : 0],
                                      true);
        // Must follow the scrolling above, because the page mark is computed from the lists' top
        // rows.
        Redraw_list3_page_bounds3Mode(1, 1);
    } else if (m_nActivePair == 2 && mode == 4) {
        if (scrollable && view->HasPart(View::kMap23)) {
            UpdateRightScrollableMap(true, false, second);
            view->RefreshPart(View::kMap23, true);
        }
        const bool secondActive = m_nActivePane == 3;
        UpdateTXTControlOnScaleScroll(ViewList(secondActive ? 2 : 3), rows[secondActive ? 0 : 1],
                                      false);
        UpdateTXTControlOnScaleScroll(ViewList(secondActive ? 3 : 2), rows[secondActive ? 1 : 0],
                                      true);
        Redraw_list3_page_bounds3Mode(2, 1);
    }
}

// Answers the rows to mark for the active pair. A known active line serves both sides; otherwise
// each side gives its own selected row.
void CTextModes::GetDiffMapsActiveLines(int& first, int& second)
{
    const bool pair1 = m_nActivePair != 2;
    const int panes[2] = {pair1 ? 1 : 2, pair1 ? 2 : 3};
    const int active = GetActiveLine(pair1 ? 1 : 2);
    first = active >= 0 ? active : GetSelectedLine(panes[0]);
    second = active >= 0 ? active : GetSelectedLine(panes[1]);
    // Without relation lines the sides share one row, taken from the active pane: 7 and 9 with the
    // second pane active give 9 for both.
    if (!RelationLines()) {
        const int value = m_nActivePane == panes[1] ? second : first;
        first = second = value;
    }
}

void CTextModes::SetRelModeChangeData()
{
    zdxTextLayoutView* view = LayoutView();
    if (!view)
        return;
    const View::Selection selection = view->GetCurrentSelection();
    m_nRelModeSlot = static_cast<unsigned char>(selection.slot);
    m_nRelModeLine = selection.realLine - 1;
}

// Saves the current word selection under its own pane, so what was saved for the other panes
// stays. A pane number outside 1 to 3 saves nothing, which also keeps the array index in range.
void CTextModes::SetRestoreSelection()
{
    zdxTextLayoutView* view = LayoutView();
    if (!view)
        return;
    const stWordSelection& current = view->GetWordSelection();
    stWordSelection* saved[3] = {&m_selection1, &m_selection2, &m_selection3};
    if (current.m_pane < 1 || current.m_pane > 3)
        return;
    CopySelection(current, *saved[current.m_pane - 1], true);
    m_bSelectionSaved[current.m_pane - 1] = true;
}
