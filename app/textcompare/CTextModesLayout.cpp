// Pane layout: which parts of the text view are shown, how many rows each list has,
// the widths of their columns and the page marked on the difference maps.
#include "textcompare/CTextModes.h"

#include "textaccess/CMainTextWrapper.h"
#include "textcompare/PaneLayout.h"
#include "textcompare/zdxMergeCommandHost.h"
#include "textcompare/zdxTextLayoutView.h"
#include "textcompare/zdxTextModesHost.h"
#include "textcompare/zdxTextPaneList.h"

#include <wx/intl.h>

#include <algorithm>

using View = zdxTextLayoutView;

// The result can be null even with a session, so callers test it before use.
zdxTextLayoutView* CTextModes::LayoutView() const
{
    return HasSession() ? m_pFrame->GetLayoutView() : nullptr;
}

stTextViewSettings CTextModes::ViewSettings() const
{
    const zdxTextLayoutView* view = LayoutView();
    return view ? view->GetViewSettings() : stTextViewSettings();
}

// Panes come from the frame, the maps and bottom lines from the layout view, which must also have
// the part. Callers pass pane numbers 1 to 3 directly as parts and must expect null.
zdxTextPaneList* CTextModes::ViewList(int part) const
{
    if (part >= View::kPane1 && part <= View::kPane3)
        return HasSession() ? m_pFrame->GetPaneList(part) : nullptr;
    zdxTextLayoutView* view = LayoutView();
    return view && view->HasPart(part) ? view->GetList(part) : nullptr;
}

bool CTextModes::LongLinesWrapped() const
{
    return HasSession() && m_pFrame->Session().wrapLongLines;
}

bool CTextModes::RelationLines() const
{
    return HasSession() && m_pFrame->Session().relationLines;
}

int CTextModes::PaneCount() const
{
    return m_b3Way ? 3 : 2;
}

// The middle pane belongs to both pairs, so its slot follows the active pair: 1 for pair 1-2,
// otherwise 2.
int CTextModes::SlotOfPane(int pane) const
{
    if (pane == 1)
        return 0;
    if (pane == 3)
        return 3;
    return m_nActivePair == 1 ? 1 : 2;
}

int CTextModes::CreateControls()
{
    for (int pane = 1; pane <= PaneCount(); ++pane)
        if (zdxTextPaneList* list = ViewList(pane))
            list->SetClosed();
    zdxTextLayoutView* view = LayoutView();
    if (!view)
        return 1;
    // The rectangles are stored before the map is shown and the layout forced, as both of these
    // can move the parts.
    view->StoreBottomLineRects();
    if (!m_pFrame->Session().scaledScroll)
        view->ShowPart(View::kMap12, true);
    view->ForceLayout();
    view->BindScrollBars();
    view->ForceLayout();
    return 1;
}

// Shows, hides and repaints the parts around the panes. skipPanes leaves the pane lists and their
// scroll bars untouched; reset scrolls the lists to the top and empties the maps and bottom lines,
// while the pane lists keep their row counts.
void CTextModes::UpdateControls(bool map12, bool map23, bool skipPanes, bool hideBottom, bool reset)
{
    if (!HasSession())
        return;
    zdxTextLayoutView* view = LayoutView();
    if (!skipPanes) {
        for (int pane = 1; pane <= PaneCount(); ++pane)
            if (zdxTextPaneList* list = ViewList(pane)) {
                if (reset)
                    list->ScrollToRow(0);
                list->Repaint(false);
            }
        // The loop counts upwards from kBar1, so the bar parts must be numbered in pane order.
        // Wrapped lines need no bar to scroll sideways, which is why wrapping hides them.
        if (view)
            for (int bar = View::kBar1; bar < View::kBar1 + PaneCount(); ++bar)
                view->ShowPart(bar, !LongLinesWrapped());
    }
    if (!view)
        return;
    UpdatePairMaps(1, map12, reset);
    if (m_b3Way)
        UpdatePairMaps(2, map23, reset);

    // The setting and the caller must both agree; the shared bar below follows the same decision,
    // so it does not stay behind without the lines it scrolls.
    const bool bottom = view->GetViewSettings().bottomLines && !hideBottom;
    for (int part : {View::kOuterBottom, View::kMiddleBottom}) {
        if (!view->HasPart(part))
            continue;
        view->ShowPart(part, bottom);
        if (reset)
            if (zdxTextPaneList* list = view->GetList(part)) {
                list->SetItemCountEx(0);
                list->ScrollToRow(0);
            }
        view->RefreshPart(part, false);
    }
    view->ShowPart(View::kSharedBar, bottom);
}

// A pair has a scrollable map and a scaled one, and the session's scaledScroll decides between
// them, so at most one is visible. Show modes 1 and 2 hide both. The view is used without a test
// here: UpdateControls has already returned if there is none.
void CTextModes::UpdatePairMaps(int pair, bool show, bool reset)
{
    zdxTextLayoutView* view = LayoutView();
    const bool scaled = m_pFrame->Session().scaledScroll;
    const int mode = m_pFrame->GetShowMode();
    const bool modeHides = mode == 1 || mode == 2;
    const int mapPart = pair == 1 ? View::kMap12 : View::kMap23;
    if (view->HasPart(mapPart)) {
        bool visible = show && !scaled;
        zdxTextPaneList* list = view->GetList(mapPart);
        if (reset && list) {
            list->SetItemCountEx(0);
            list->ScrollToRow(0);
        } else if (visible) {
            // GetDiffMapWidth takes a pane number, not a pair: 1 stands for pair 1-2 and 3 for
            // pair 2-3.
            view->SetMinWidth(mapPart, GetDiffMapWidth(pair == 1 ? 1 : 3));
        }
        // The show mode is applied after the width is set, so a map hidden by mode 1 or 2 still
        // has its minimum width up to date.
        visible = visible && !modeHides;
        view->ShowPart(mapPart, visible);
        view->RefreshPart(mapPart, false);
        if (visible)
            view->ShowLeftList(pair);
    }
    const int scaledPart = pair == 1 ? View::kScaledMap12 : View::kScaledMap23;
    if (view->HasPart(scaledPart)) {
        const bool visible = show && scaled && !modeHides;
        view->ShowPart(scaledPart, visible);
        // Pair 1-2's scaled map sits in a frame of its own that repaints it.
        const int repainted = pair == 1 ? View::kScaledFrame12 : View::kScaledMap23;
        if (visible && view->HasPart(repainted)) {
            view->RefreshPart(repainted, false);
            view->UpdatePart(repainted);
        }
    }
}

// Brings the whole text view up to date after its lines or layout changed. Either recount argument
// renews the row counts and widths renews the columns. Wrapped lines take two passes, because
// their row counts are known only once the window has split them.
void CTextModes::UpdateLinesBlock(int recount, int recount2, int widths)
{
    if (!HasSession())
        return;
    const bool wrapped = LongLinesWrapped();
    int rows[3] = {};
    if ((recount || recount2) && wrapped) {
        // The lists get enough rows for the window to measure the wrapped lines.
        GetLinesCountForShows(rows[0], rows[1], rows[2], 1);
        // The unwrapped counts are raised to at least 1000 for the measuring pass: 40 rows become
        // 1000, while 2500 stay 2500.
        SetControlsItemCount(std::max(rows[0], 1000), std::max(rows[1], 1000),
                             std::max(rows[2], 1000));
        UpdateControls(m_bMap12, m_bMap23, false, false, false);
        if (widths)
            SetColumnWidthForAll();
    }
    zdxTextLayoutView* view = LayoutView();
    // The split must come after the provisional rows and columns are in place and before the final
    // counts are read.
    if (wrapped && view)
        view->SplitOnWrappedBlocks(recount, widths, 0);
    if (recount || recount2) {
        // With the last argument 0 this asks for the wrapped counts, which replace the provisional
        // ones set above.
        GetLinesCountForShows(rows[0], rows[1], rows[2], 0);
        SetControlsItemCount(rows[0], rows[1], rows[2]);
    }
    UpdateControls(m_bMap12, m_bMap23, false, false, false);
    if (widths)
        SetColumnWidthForAll();
    // The repaints come last, when rows and columns have their final values.
    UpdateRelPanes(true);
    UpdateListControls(true);
    UpdateMaps(false);
}

// Answers the row count of each pane for the current show mode. It returns 0 and leaves the
// arguments untouched when there is no session or store, so callers start from zeroed rows. A
// non-zero unwrapped asks for the store's counts even while long lines are wrapped.
int CTextModes::GetLinesCountForShows(int& n1, int& n2, int& n3, int unwrapped)
{
    if (!HasSession() || !m_pTextWrapper)
        return 0;
    zdxTextLayoutView* view = LayoutView();
    zdxMergeCommandHost* wrap = m_pFrame->GetMergeCommandHost();
    // Wrapped counts need both the view and the host. If either is absent the store's counts serve
    // instead, so the loop can use both pointers without further tests.
    const bool wrapped = LongLinesWrapped() && !unwrapped && view && wrap;
    const unsigned char slots[3] = {0, static_cast<unsigned char>(m_nActivePair == 1 ? 1 : 2), 3};
    int rows[3] = {};
    const int mode = m_pFrame->GetShowMode();
    for (int i = 0; i < 3; ++i) {
        const int pane = i + 1;
        if (mode == 1)
            rows[i] = wrapped ? view->GetWrappedDiffAndFakeCount(pane)
                              : m_pTextWrapper->GetDiffAndFakeCount(slots[i]);
        else if (mode == 2)
            rows[i] = wrapped ? view->GetWrappedMatchCount(pane)
                              : m_pTextWrapper->GetMatchCount(slots[i]);
        else
            rows[i] =
                wrapped ? wrap->GetWrappedAllCount(pane) : m_pTextWrapper->GetAllCount(slots[i]);
    }
    // With relation lines each pane scrolls over its own rows and keeps its own count; otherwise
    // equal row numbers must face each other, so the counts are evened out.
    if (!RelationLines()) {
        const bool files[3] = {HasFile(1), HasFile(2), HasFile(3)};
        PaneLayout::EqualizeRowCounts(rows, files, m_b3Way != 0);
    }
    n1 = rows[0];
    n2 = rows[1];
    n3 = rows[2];
    return 1;
}

// Passes the row counts on to the lists, including those that depend on the panes: the bottom
// lines and the maps.
void CTextModes::SetControlsItemCount(int n1, int n2, int n3)
{
    if (!HasSession())
        return;
    const int counts[3] = {n1, n2, n3};
    for (int pane = 1; pane <= PaneCount(); ++pane)
        if (zdxTextPaneList* list = ViewList(pane))
            list->SetItemCountEx(counts[pane - 1]);
    const bool bottom = ViewSettings().bottomLines;
    // A bottom line list holds a single row, or none when the setting is off or its pane is empty.
    if (zdxTextPaneList* middle = ViewList(View::kMiddleBottom))
        middle->SetItemCountEx(bottom && n2 != 0 ? 1 : 0);
    if (zdxTextPaneList* outer = ViewList(View::kOuterBottom)) {
        // The outer bottom line belongs to the outer pane of the active pair: pane 3 for pair 2-3,
        // else pane 1.
        const int shown = m_b3Way && m_nActivePair == 2 ? n3 : n1;
        outer->SetItemCountEx(bottom && shown != 0 ? 1 : 0);
    }
    if (zdxTextPaneList* map = ViewList(View::kMap12)) {
        if (HasFile(1) && HasFile(2)) {
            // The map has to reach the end of the longer side: 120 and 95 rows give 120. A map
            // that is not in use gets 0. The page marked on it is worked out after the count is
            // set.
            map->SetItemCountEx(m_bMap12 ? std::max(n1, n2) : 0);
            Set_list3_page_bounds3Mode(1, nullptr, nullptr);
        } else {
            map->SetItemCountEx(0);
        }
    }
    if (!m_b3Way)
        return;
    if (zdxTextPaneList* map = ViewList(View::kMap23)) {
        if (HasFile(3) && HasFile(2)) {
            map->SetItemCountEx(m_bMap23 ? std::max(n3, n2) : 0);
            Set_list3_page_bounds3Mode(2, nullptr, nullptr);
        } else {
            map->SetItemCountEx(0);
        }
    }
}

// Measures the pane's line count as text, so 950 lines need the width of "950". The view is used
// untested; SetColumnWidthForAll calls this after checking it.
int CTextModes::NumberWidthOfPane(int pane) const
{
    zdxTextLayoutView* view = LayoutView();
    int lines = pane == 1 ? m_nLines1 : pane == 2 ? m_nLines2 : m_nLines3;
    // While lines are wrapped the counts are read afresh from the store instead of the members
    // kept by InitAll.
    if (LongLinesWrapped() && m_pTextWrapper->GetInited()) {
        if (pane == 3)
            lines = m_pTextWrapper->GetRealCount(3);
        else if (pane == 2)
            lines = std::max(m_pTextWrapper->GetRealCount(1),
                             m_b3Way && HasFile(3) ? m_pTextWrapper->GetRealCount(2) : 0);
        else
            lines = m_pTextWrapper->GetRealCount(0);
    }
    return PaneLayout::NumberColumnWidth(view->GetTextWidth(pane, wxString::Format("%d", lines)),
                                         m_pFrame->Session().showLineNumbers);
}

// Sets the columns of the panes, then of the bottom lines and maps. Pane columns are 0 for the
// line number, 1 for the merge arrows and 2 for the text, which is computed from what the first
// two take.
void CTextModes::SetColumnWidthForAll()
{
    zdxTextLayoutView* view = LayoutView();
    if (!view)
        return;
    const bool arrows = view->GetViewSettings().mergeArrows;
    int numbers[3] = {};
    for (int pane = PaneCount(); pane >= 1; --pane) {
        if (!ViewList(pane))
            continue;
        // Arrows need a file to merge with: pane 3 looks for file 2, and pane 2 for a file on
        // either side. Without one the arrow column gets width 0.
        const bool partner = pane == 3 ? HasFile(2) : pane == 2 ? HasFile(1) || HasFile(3) : true;
        const int number = NumberWidthOfPane(pane);
        const int arrow = arrows && partner ? view->GetTextWidth(pane, _("<> ")) : 0;
        numbers[pane - 1] = number;
        view->SetColumnWidth(pane, 0, number);
        view->SetColumnWidth(pane, 1, arrow);
        view->SetColumnWidth(pane, 2,
                             PaneLayout::TextColumnWidth(view->GetClientWidth(pane), number, arrow,
                                                         view->GetClientLeft(pane)));
    }
    // Both bottom lists share one number width, the larger of panes 1 and 2, so that their texts
    // start at the same place: 30 and 36 give 36.
    const int bottomNumber =
        m_pFrame->Session().showLineNumbers ? std::max(numbers[1], numbers[0]) : 0;
    for (int part : {View::kOuterBottom, View::kMiddleBottom})
        if (view->HasPart(part)) {
            view->SetColumnWidth(part, 0, bottomNumber);
            view->SetColumnWidth(
                part, 1,
                PaneLayout::BottomTextColumnWidth(view->GetClientWidth(part), bottomNumber));
        }
    if (m_bMap12 && view->HasPart(View::kMap12))
        view->SetColumnWidth(View::kMap12, 0, PaneLayout::kMapColumnWidth);
    if (m_bMap23 && view->HasPart(View::kMap23))
        view->SetColumnWidth(View::kMap23, 0, PaneLayout::kMapColumnWidth);
    // Must follow the widths set above, because it reads the text columns back from the view.
    CalcColsWidthInChars(0);
}

// Entries 0 to 2 belong to the panes, 3 to the outer bottom line and 4 to the middle one. A
// non-zero keep leaves the pane entries as they are and renews just the bottom two.
void CTextModes::CalcColsWidthInChars(int keep)
{
    zdxTextLayoutView* view = LayoutView();
    // Cleared before the tests below, so that a view that is absent or has no character width
    // leaves -1 and not outdated widths.
    if (!keep)
        std::fill(std::begin(m_nColsWidthInChars), std::end(m_nColsWidthInChars), -1);
    const int charWidth = view ? view->GetControlCharWidth() : 0;
    // A null view has given a width of 0, so this return also guards the uses of the view below.
    if (charWidth <= 0)
        return;
    if (!keep)
        for (int pane = 1; pane <= PaneCount(); ++pane)
            if (ViewList(pane))
                m_nColsWidthInChars[pane - 1] =
                    PaneLayout::WidthInChars(view->GetColumnWidth(pane, 2), charWidth);
    // The bottom lines take the width of the text column of panes 1 and 2, not of their own
    // columns.
    if (view->HasPart(View::kOuterBottom))
        m_nColsWidthInChars[3] =
            PaneLayout::WidthInChars(view->GetColumnWidth(View::kPane1, 2), charWidth);
    if (view->HasPart(View::kMiddleBottom))
        m_nColsWidthInChars[4] =
            PaneLayout::WidthInChars(view->GetColumnWidth(View::kPane2, 2), charWidth);
}

// Collects the inputs for PaneLayout::DiffMapWidth, which does the calculation. Pane 3 means pair
// 2-3, and other values mean pair 1-2.
int CTextModes::GetDiffMapWidth(int pane)
{
    if (!HasSession())
        return 0;
    const bool pair23 = pane == 3;
    const stTextSessionState& session = m_pFrame->Session();
    zdxTextPaneList* map = ViewList(pair23 ? View::kMap23 : View::kMap12);
    PaneLayout::MapWidthInput in;
    in.pane = pane;
    in.showMode = m_pFrame->GetShowMode();
    in.pairHasFiles = HasFile(2) && HasFile(pair23 ? 3 : 1);
    in.scaledScroll = session.scaledScroll;
    in.hasMapList = ViewList(View::kMap12) != nullptr;
    in.storeInited = m_pTextWrapper && m_pTextWrapper->GetInited();
    in.wordWrap = session.wrapLongLines;
    // Without a map list or a store the row figures stay at their defaults, so this can be asked
    // before the view is complete.
    in.visibleRows = map ? map->GetVisibleRowCount() : 0;
    if (m_pTextWrapper) {
        in.rowsA = m_pTextWrapper->GetAllCount(pair23 ? 2 : 0);
        in.rowsB = m_pTextWrapper->GetAllCount(pair23 ? 3 : 1);
    }
    in.scrollBarWidth = ViewSettings().scrollBarWidth;
    return PaneLayout::DiffMapWidth(in);
}

// Works out which part of the map the panes now show. It returns false, with the stored rectangles
// and both outputs untouched, when the pair has no map, lacks a file or is trivial.
bool CTextModes::Set_list3_page_bounds3Mode(int pair, PaneLayout::Rect* oldA,
                                            PaneLayout::Rect* oldB)
{
    zdxTextLayoutView* view = LayoutView();
    if (!view)
        return false;
    const bool first = pair == 1;
    zdxTextPaneList* map = ViewList(first ? View::kMap12 : View::kMap23);
    const bool handled =
        first ? map && HasFile(1) && HasFile(2) && !m_bTrivial12
              : pair == 2 && m_b3Way && map && HasFile(3) && HasFile(2) && !m_bTrivial23;
    if (!handled)
        return false;
    // The old rectangles are copied out before they are replaced, so the caller can repaint the
    // area the mark has left. Either pointer may be null.
    if (oldA)
        *oldA = view->GetPageRect(pair, 0);
    if (oldB)
        *oldB = view->GetPageRect(pair, 1);
    const int width = view->GetColumnWidth(first ? View::kMap12 : View::kMap23, 0);
    const int height = view->GetMapRowHeight();
    const int base = map->GetTopRow();
    auto pageOf = [this](int pane) {
        zdxTextPaneList* list = ViewList(pane);
        return list ? PaneLayout::ListPage{list->GetTopRow(), list->GetVisibleRowCount()}
                    : PaneLayout::ListPage{};
    };
    // With relation lines the two panes scroll apart, so each has a rectangle of its own.
    // Otherwise one rectangle, stored as the first, covers both.
    if (RelationLines()) {
        view->SetPageRect(
            pair, 0, PaneLayout::RelationPageRect(0, width, height, base, pageOf(first ? 1 : 2)));
        view->SetPageRect(
            pair, 1, PaneLayout::RelationPageRect(1, width, height, base, pageOf(first ? 2 : 3)));
    } else {
        // The middle pane counts if it is active, otherwise the pair's outer pane: for pair 2 with
        // pane 1 active, that is pane 3.
        const int active = m_nActivePane == 2 ? 2 : first ? 1 : 3;
        view->SetPageRect(pair, 0,
                          PaneLayout::AlignedPageRect(pair, width, height, base, pageOf(active)));
    }
    return true;
}

// Moves the page mark of one pair after scrolling. Pairs other than 1 and 2 are ignored.
void CTextModes::Redraw_list3_page_bounds3Mode(int pair, int repaint)
{
    zdxTextLayoutView* view = LayoutView();
    if (!view || (pair != 1 && pair != 2))
        return;
    // Filled beforehand because Set_list3_page_bounds3Mode leaves them untouched when it returns
    // false; the repaint then covers the mark where it still stands.
    PaneLayout::Rect oldA = view->GetPageRect(pair, 0);
    PaneLayout::Rect oldB = view->GetPageRect(pair, 1);
    Set_list3_page_bounds3Mode(pair, &oldA, &oldB);
    const int height = view->GetMapRowHeight();
    const int scaledPart = pair == 1 ? View::kScaledMap12 : View::kScaledMap23;
    // The scaled map has a view region instead of page rectangles, and this path returns before
    // the repaint argument is looked at.
    if (view->HasPart(scaledPart) && m_pFrame->Session().scaledScroll) {
        view->SetScaledViewRegion(pair);
        if (RelationLines() && pair == 1)
            view->RefreshPart(View::kScaledMap12, false);
        return;
    }
    if (!repaint)
        return;
    view->RefreshMapRect(pair, PaneLayout::GrownByRow(oldA, height));
    if (RelationLines())
        view->RefreshMapRect(pair, PaneLayout::GrownByRow(oldB, height));
}

// Repaints the strips between the panes, and lists with blank space below their rows, such as 5
// rows in a window of 30.
void CTextModes::UpdateRelPanes(bool erase)
{
    zdxTextLayoutView* view = LayoutView();
    if (!view)
        return;
    auto showsBlank = [](zdxTextPaneList* list) {
        return list && list->GetItemCount() < list->GetVisibleRowCount();
    };
    view->RefreshPart(View::kRelPane12, erase);
    for (int pane : {1, 2})
        if (showsBlank(ViewList(pane)))
            ViewList(pane)->Repaint(false);
    if (!m_b3Way)
        return;
    view->RefreshPart(View::kRelPane23, erase);
    if (showsBlank(ViewList(3)))
        if (zdxTextPaneList* list = ViewList(erase ? 2 : 3))
            list->Repaint(false);
}

void CTextModes::UpdateListControls(bool)
{
    // Invalidating and refreshing both repaint at the next paint.
    for (int pane = 1; pane <= PaneCount(); ++pane)
        if (zdxTextPaneList* list = ViewList(pane))
            list->Repaint(false);
}

void CTextModes::UpdateMaps(bool erase)
{
    zdxTextLayoutView* view = LayoutView();
    if (!view)
        return;
    // The map to repaint is the one UpdatePairMaps would show, chosen by the same session setting.
    const bool scaled = m_pFrame->Session().scaledScroll;
    if (m_bMap12)
        view->RefreshPart(scaled ? View::kScaledMap12 : View::kMap12, erase);
    if (m_bMap23)
        view->RefreshPart(scaled ? View::kScaledMap23 : View::kMap23, true);
}

// Gives the three pane bars and the shared bar one common starting state, whichever of them are
// visible.
void CTextModes::ResetScrollBars()
{
    zdxTextLayoutView* view = LayoutView();
    if (!view)
        return;
    const PaneLayout::ScrollBarState empty{0, 0, 1, 1};
    for (int bar : {View::kBar1, View::kBar2, View::kBar3, View::kSharedBar})
        view->SetScrollInfo(bar, empty);
}
