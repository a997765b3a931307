// Show modes: all rows (0), differing rows with the padding rows opposite them (1) and
// matching rows (2); the switch between them keeps the panes' current lines selected.
#include "textcompare/CTextModes.h"

#include "textaccess/CMainTextWrapper.h"
#include "textcompare/zdxTextLayoutView.h"
#include "textcompare/zdxTextModesHost.h"
#include "textcompare/zdxTextPaneList.h"

#include <algorithm>

using View = zdxTextLayoutView;

void CTextModes::OnShowAll()
{
    SwitchShowMode(0);
}

void CTextModes::OnShowDiff()
{
    SwitchShowMode(1);
}

void CTextModes::OnShowMatch()
{
    SwitchShowMode(2);
}

// Changes the rows shown and brings lists, columns and selection in line with them. The row counts
// must be set before ResetLinesOnShow, which selects rows by the numbering of the new mode.
void CTextModes::SwitchShowMode(int mode)
{
    if (!m_pFrame)
        return;
    // Read before the mode changes: selected rows still carry the old mode's numbers, and
    // ResetLinesOnShow needs that mode to translate them.
    const int previous = m_pFrame->GetShowMode();
    m_pFrame->SetShowMode(mode);
    m_nBottomLineState = 0;
    if (m_pTextWrapper->GetInited()) {
        int rows[3] = {};
        GetLinesCountForShows(rows[0], rows[1], rows[2], 0);
        SetControlsItemCount(rows[0], rows[1], rows[2]);
        SetColumnWidthForAll();
        ResetLinesOnShow(previous);
        if (mode == 0) {
            UpdateControls(m_bMap12, m_bMap23, false, false, false);
            if (zdxTextLayoutView* view = LayoutView())
                view->Layout();
            UpdateRelPanes(true);
        }
    } else if (!m_bInInitialUpdate) {
        // With no initialised store there are no rows to recount, so the view is refreshed
        // instead, except during the initial update.
        OnRefreshTMS();
    }
}

namespace {

// Selects one row of a list as its only selection and centres it.
void SelectCentred(zdxTextPaneList* list, int row)
{
    if (!list)
        return;
    list->DeselectAll();
    list->SelectRow(row, true);
    list->EnsureVisibleCenter(row);
}

} // namespace

// Selects the current line again in the active pair's outer pane and in the middle pane. A two-way
// view counts as pair 1-2. Translated lines count from 1 and list rows from 0, so a result of 25
// selects row 24, and a result below 1 selects the first row.
void CTextModes::ResetLinesOnShow(int previous)
{
    const bool pair1 = m_nActivePair == 1 || !m_b3Way;
    int outer = -1;
    if (pair1 && HasFile(1))
        outer = GetVirtLineByRealOnShow(0, 1, m_nBottomLine1, previous);
    else if (!pair1 && HasFile(3))
        outer = GetVirtLineByRealOnShow(3, 3, m_nBottomLine3, previous);
    const int middle =
        HasFile(2) ? GetVirtLineByRealOnShow(pair1 ? 1 : 2, 2, m_nBottomLine2, previous) : -1;

    if (pair1) {
        m_nActiveLine12 = outer >= 1 ? outer : 1;
        SelectCentred(ViewList(View::kPane1), outer >= 1 ? outer - 1 : 0);
        if (zdxTextPaneList* map = ViewList(View::kMap12))
            map->EnsureVisibleCenter(outer >= 1 ? outer : 0);
        Redraw_list3_page_bounds3Mode(1, 1);
    } else {
        m_nActiveLine23 = outer >= 1 ? outer : 0;
        SelectCentred(ViewList(View::kPane3), outer >= 1 ? outer - 1 : 0);
        if (zdxTextPaneList* map = ViewList(View::kMap23))
            map->EnsureVisibleCenter(outer >= 1 ? outer - 1 : 0);
        Redraw_list3_page_bounds3Mode(2, 1);
    }
    SelectCentred(ViewList(View::kPane2), middle >= 1 ? middle - 1 : 0);
}

// Translates a pane's current line into a row of the new show mode, counted from 1, with 0 for
// none. It first finds the place among all rows, then converts that place to the new mode.
int CTextModes::GetVirtLineByRealOnShow(unsigned char slot, int pane, int line, int previous)
{
    if (!HasSession())
        return 0;
    const bool wrapped = LongLinesWrapped();
    zdxTextLayoutView* view = LayoutView();
    int row = 0;
    // A known real line is looked up directly; otherwise the list's first selected row serves,
    // read by the numbering of the previous mode.
    if (line >= 1) {
        row = m_pTextWrapper->GetVirtualLineNum(slot, line);
    } else {
        zdxTextPaneList* list = ViewList(pane);
        const std::vector<int> selected = list ? list->GetSelectedRows() : std::vector<int>();
        if (selected.empty())
            return 0;
        const int item = selected.front();
        // The wrapped lists count their rows from 0 and answer rows from 0.
        if (previous == 2)
            row = wrapped && view ? view->GetWrappedVirtLineNumByMatchNum(pane, item) + 1
                                  : m_pTextWrapper->GetVirtLineNumByMatchNum(slot, item + 1);
        else if (previous == 1)
            row = wrapped && view ? view->GetWrappedVirtLineNumByDiffAndFakeNum(pane, item) + 1
                                  : m_pTextWrapper->GetVirtLineNumByDiffAndFakeNum(slot, item + 1);
        else
            row = item + 1;
        if (row < 1)
            return 0;
    }
    const int mode = m_pFrame->GetShowMode();
    // Showing all rows needs no further translation, except that wrapped lines take up several
    // list rows.
    if (mode == 0)
        return wrapped && view ? view->GetWrappedItemByLine(row - 1, pane) + 1 : row;
    // The wrapped rows' place counts from 1, like the result; the maps number the
    // rows of a show mode from 2 (0 for a row the mode does not show).
    if (wrapped && view) {
        const auto list = static_cast<unsigned char>(pane);
        return mode == 1 ? m_pFrame->GetWrappedDiffAndFakeNumByVirtLineNum(list, row - 1)
                         : m_pFrame->GetWrappedMatchNumByVirtLineNum(list, row - 1);
    }
    const int number = mode == 1 ? m_pTextWrapper->GetDiffAndFakeNumByVirtLineNum(slot, row)
                                 : m_pTextWrapper->GetMatchNumByVirtLineNum(slot, row);
    // The map's number 2 becomes row 1, and its 0 for a row not shown stays 0 instead of turning
    // into -1.
    return std::max(number - 1, 0);
}

// The way back from a list item to its place among all rows, both counted from 0. Without a
// session, or in a mode other than 1 and 2, the item is already that place.
int CTextModes::GetTextModeLineByControlItem(unsigned char slot, int item, int pane, int check)
{
    if (!HasSession())
        return item;
    zdxTextLayoutView* view = LayoutView();
    // A non-zero check lets the view switch the translation off; with 0 the items are translated
    // regardless.
    if (check && view && view->IsItemMappingOff())
        return item;
    const int mode = m_pFrame->GetShowMode();
    if (mode != 1 && mode != 2)
        return item;
    if (LongLinesWrapped() && view)
        return (mode == 1 ? view->GetWrappedVirtLineNumByDiffAndFakeNum(pane, item + 1)
                          : view->GetWrappedVirtLineNumByMatchNum(pane, item + 1)) -
               1;
    // The store counts from 1 on both sides: item 2 asks for number 3, and if that stands at row
    // 40 the result is 39.
    return (mode == 1 ? m_pTextWrapper->GetVirtLineNumByDiffAndFakeNum(slot, item + 1)
                      : m_pTextWrapper->GetVirtLineNumByMatchNum(slot, item + 1)) -
           1;
}

// Tells whether a row belongs to the current show mode and may be copied. Rows below 1, and a view
// with no session or initialised store, are let through.
bool CTextModes::IsLineValidToCopy(unsigned char slot, int row)
{
    if (!HasSession() || !m_pTextWrapper->GetInited() || row <= 0)
        return true;
    const int kind = m_pTextWrapper->GetDiff(slot, row, 0);
    // Kinds 1 to 4 count as differing. A row of kind 3 is refused in mode 2 and accepted in mode
    // 1, a row of kind 0 the other way round, and mode 0 takes both.
    const bool differing = kind >= 1 && kind <= 4;
    const int mode = m_pFrame->GetShowMode();
    if (mode == 2)
        return !differing;
    if (mode == 1)
        return differing;
    return true;
}
