/*
 * Answers a text controller's layout questions and carries out its orders on the frame's child
 * windows, which are fetched from the frame at each call, so a window that is absent gives zero,
 * null or no action. The numbered part goes through Window or Bar to reach its window. The caret
 * column, word selection, page rectangles and wrapped-row tables are kept here between calls.
 * SplitOnWrappedBlocks has to fill those tables before the wrapped-row lookups can give more than
 * the row they were asked for.
 */
#include "comparewindow/zdxCompareLayoutView.h"

#include "comparewindow/model/SettingFlag.h"
#include "comparewindow/zdMDIChildFrame.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModes.h"
#include "textview/CActiveLinePane.h"
#include "textview/CListCtrlText3Ex.h"
#include "textview/CMapStrip.h"
#include "textview/CRelPane.h"
#include "textview/CScaleDiffMap.h"
#include "textview/ZDScrollBar.h"

#include <wx/window.h>

#include <algorithm>

namespace {

// The middle pane belongs to both pairs and so has two slots: pane 2 is slot 1 while pair 1 is
// active and slot 2 in pair 2. Pane 1 is slot 0 and pane 3 slot 3 whatever the pair; any other
// number is treated as pane 2.
int SlotOfPane(int pane, int pair)
{
    if (pane == 1)
        return 0;
    if (pane == 3)
        return 3;
    return pair == 2 ? 2 : 1;
}

} // namespace

WrappedRowIndex& zdxCompareLayoutView::Wrapped(int pane)
{
    // A bad pane number lands on pane 1's table instead of outside the array, so a caller that
    // must tell the two apart, as WrappedRow does, checks the range itself.
    return m_wrapped[pane >= 1 && pane <= 3 ? pane - 1 : 0];
}

const WrappedRowIndex& zdxCompareLayoutView::Wrapped(int pane) const
{
    return m_wrapped[pane >= 1 && pane <= 3 ? pane - 1 : 0];
}

wxWindow* zdxCompareLayoutView::Window(int part) const
{
    // An unknown part, or one the frame does not have, comes back as null; HasPart is built on
    // that and every caller tests for it.
    switch (part) {
    case kPane1:
    case kPane2:
    case kPane3:
        return m_frame.PaneView(part);
    case kScaledMap12:
    case kScaledMap23:
        return m_frame.ScaledMap(part == kScaledMap12 ? 1 : 2);
    case kMap12:
    case kMap23:
        return m_frame.MapStrip(part == kMap12 ? 1 : 2);
    case kRelPane12:
    case kRelPane23:
        return m_frame.LinkPane(part == kRelPane12 ? 1 : 2);
    case kOuterBottom:
    case kMiddleBottom:
        return m_frame.ActiveLinePane(part == kOuterBottom);
    case kBar1:
    case kBar2:
    case kBar3:
    case kSharedBar:
        return Bar(part);
    default:
        return nullptr;
    }
}

ZDScrollBar* zdxCompareLayoutView::Bar(int part) const
{
    // The subtraction needs the bar constants to be consecutive, ending with the shared one: kBar1
    // asks the frame for bar 1, kSharedBar for bar 4.
    return part >= kBar1 && part <= kSharedBar ? m_frame.PaneScrollBar(part - kBar1 + 1) : nullptr;
}

stTextViewSettings zdxCompareLayoutView::GetViewSettings() const
{
    stTextViewSettings settings;
    // The active-line panes are the bottom lines, their bar the shared bar.
    settings.bottomLines = SettingFlag("Show Active Line Window", false);
    settings.sharedBar = SettingFlag("BottomScrollSynch", true);
    settings.hSync = SettingFlag("HorizontalScrollSynch", true);
    return settings;
}

void zdxCompareLayoutView::ShowPart(int part, bool show)
{
    if (wxWindow* window = Window(part))
        window->Show(show);
}

void zdxCompareLayoutView::RefreshPart(int part, bool erase)
{
    if (wxWindow* window = Window(part))
        window->Refresh(erase);
}

void zdxCompareLayoutView::UpdatePart(int part)
{
    // Paints at once what an earlier RefreshPart only marked; with nothing marked there is nothing
    // to paint.
    if (wxWindow* window = Window(part))
        window->Update();
}

void zdxCompareLayoutView::SetMinWidth(int part, int width)
{
    // Only the width changes: the minimum height already set is read back and passed on.
    if (wxWindow* window = Window(part))
        window->SetMinSize(wxSize(width, window->GetMinSize().y));
}

// The panes show one text column: its width is the pane's client width.
int zdxCompareLayoutView::GetColumnWidth(int part, int column) const
{
    return column == 0 ? GetClientWidth(part) : 0;
}

int zdxCompareLayoutView::GetClientWidth(int part) const
{
    wxWindow* window = Window(part);
    return window ? window->GetClientSize().x : 0;
}

int zdxCompareLayoutView::GetClientLeft(int part) const
{
    wxWindow* window = Window(part);
    return window ? window->GetPosition().x : 0;
}

int zdxCompareLayoutView::GetTextWidth(int part, const wxString& text) const
{
    wxWindow* window = Window(part);
    // Measured in the window's own font, so the same text can differ in width between parts.
    return window ? window->GetTextExtent(text).x : 0;
}

int zdxCompareLayoutView::GetControlCharWidth()
{
    // Pane 1 stands for all panes here. The result is 0 without it, so guard any division, as
    // GetWrapWidth does for its own pane.
    CListCtrlText3Ex* view = m_frame.PaneView(1);
    return view ? view->CharWidth() : 0;
}

PaneLayout::Rect zdxCompareLayoutView::GetPageRect(int pair, int which) const
{
    // Pairs count from 1 but which from 0; outside those ranges the caller gets a default
    // rectangle, and SetPageRect ignores the call.
    if (pair < 1 || pair > 2 || which < 0 || which > 1)
        return {};
    return m_pages[pair - 1][which];
}

void zdxCompareLayoutView::SetPageRect(int pair, int which, const PaneLayout::Rect& rect)
{
    if (pair >= 1 && pair <= 2 && which >= 0 && which <= 1)
        m_pages[pair - 1][which] = rect;
}

void zdxCompareLayoutView::SetScaledViewRegion(int pair)
{
    // No region is stored: the map is just marked for repainting. Any pair other than 2 means the
    // first map.
    RefreshPart(pair == 2 ? kScaledMap23 : kScaledMap12, false);
}

void zdxCompareLayoutView::SetSwitchOn(int pair, bool on)
{
    if (CRelPane* link = m_frame.LinkPane(pair))
        link->SetSwitchOn(on);
}

void zdxCompareLayoutView::ForceLayout()
{
    // The children get their new places before the whole frame is marked for repainting; Layout
    // below does the first step alone.
    m_frame.Layout();
    m_frame.Refresh(false);
}

void zdxCompareLayoutView::Layout()
{
    m_frame.Layout();
}

void zdxCompareLayoutView::SwitchFrames(int pane)
{
    // A hidden pane does not take the focus, which then stays where it was.
    if (CListCtrlText3Ex* view = m_frame.PaneView(pane); view && view->IsShown())
        view->SetFocus();
}

// The caret row of the active pane is its last selected row; columns start at 1. The
// editing caret goes to the column of the row's line.
void zdxCompareLayoutView::CalcSelection(int row, int column)
{
    CTextModes* modes = m_frame.TextController();
    CListCtrlText3Ex* view = modes ? m_frame.PaneView(modes->m_nActivePane) : nullptr;
    if (!view || row < 0)
        return;
    view->SelectRow(row, true);
    // The incoming column counts from 0 and the kept one from 1: column 4 is kept as 5, while the
    // frame is still handed 4.
    m_caretColumn = column + 1;
    m_frame.PlaceCaretOnRow(row, column);
}

void zdxCompareLayoutView::KeepCaret(int pane, int row, int column)
{
    // Just these three fields change; the rest of the word selection stays as it was.
    m_word.m_pane = pane;
    m_word.m_row = row;
    m_word.m_startColumn = column;
}

zdxTextLayoutView::Selection zdxCompareLayoutView::GetCurrentSelection() const
{
    Selection selection;
    CTextModes* modes = m_frame.TextController();
    CListCtrlText3Ex* view = modes ? m_frame.PaneView(modes->m_nActivePane) : nullptr;
    if (!view)
        return selection;
    selection.pane = modes->m_nActivePane;
    selection.slot = SlotOfPane(selection.pane, modes->m_nActivePair);
    const std::vector<int> rows = view->GetSelectedRows();
    // The selected rows give the first guess: rows 3, 4 and 5 make 3 the anchor and 5 the caret
    // row.
    if (!rows.empty()) {
        selection.anchorRow = rows.front();
        selection.caretRow = rows.back();
    }
    // The editing caret, where the pane holds it.
    int caretRow = -1;
    int caretColumn = 0;
    // The editing caret overrides the caret row but not an anchor found above. With no row
    // selected, a caret on row 7 gives 7 for both.
    if (m_frame.EditingCaretRow(selection.pane, caretRow, caretColumn)) {
        selection.caretRow = caretRow;
        selection.startColumn = caretColumn;
        if (selection.anchorRow < 0)
            selection.anchorRow = caretRow;
    }
    // With long lines wrapped the caret row is a display row of its line.
    const stWrappedBlock* wrapped = m_frame.Session().wrapLongLines && selection.caretRow >= 0
                                        ? WrappedRow(selection.pane, selection.caretRow)
                                        : nullptr;
    // WrappedRow is null when the table has no such row, and the caret row is then used unchanged.
    const int virtualRow = wrapped ? wrapped->virtualRow : selection.caretRow;
    if (virtualRow >= 0 && modes->m_pTextWrapper)
        selection.realLine = modes->m_pTextWrapper->GetRealLineNum(
            static_cast<unsigned char>(selection.slot), virtualRow + 1);
    return selection;
}

void zdxCompareLayoutView::SetWordSelection(const stWordSelection& selection)
{
    CopySelection(selection, m_word, true);
}

void zdxCompareLayoutView::CalcSelectionAfterEdit(int column, int row, unsigned char, int, int, int)
{
    // Unlike CalcSelection, this neither selects the row nor sets m_caretColumn here.
    m_frame.PlaceCaretOnRow(row, column);
}

PaneLayout::ScrollBarState zdxCompareLayoutView::GetScrollInfo(int bar) const
{
    ZDScrollBar* scrollBar = Bar(bar);
    return scrollBar ? scrollBar->GetScrollInfo() : PaneLayout::ScrollBarState();
}

void zdxCompareLayoutView::SetScrollInfo(int bar, const PaneLayout::ScrollBarState& state)
{
    if (ZDScrollBar* window = Bar(bar))
        window->SetScrollInfo(state);
}

// Without redraw the bar works out its line's offsets for the position; with it the
// thumb moves there.
void zdxCompareLayoutView::SetScrollPosNew(int bar, int position, bool redraw)
{
    // The bar's flag runs opposite to redraw: 0 when the thumb is to move, 1 when it is not.
    if (ZDScrollBar* window = Bar(bar))
        window->SetScrollPosNew(position, redraw ? 0 : 1, -1);
}

void zdxCompareLayoutView::GetScrollOffset(int bar, int& columns, int& pixels, int useThumb,
                                           int* tabs, int* extra)
{
    // Cleared first, so that a missing bar leaves zeros rather than the caller's old values; tabs
    // and extra may be null.
    columns = 0;
    pixels = 0;
    if (tabs)
        *tabs = 0;
    if (extra)
        *extra = 0;
    if (ZDScrollBar* scrollBar = Bar(bar))
        scrollBar->GetOffset(columns, pixels, useThumb, tabs, extra);
}

int zdxCompareLayoutView::GetWrappedItemByLine(int line, int pane) const
{
    return Wrapped(pane).GetWrappedItemByLine(line);
}

int zdxCompareLayoutView::GetWrappedDiffAndFakeCount(int pane) const
{
    return Wrapped(pane).GetWrappedDiffAndFakeCount();
}

int zdxCompareLayoutView::GetWrappedMatchCount(int pane) const
{
    return Wrapped(pane).GetWrappedMatchCount();
}

int zdxCompareLayoutView::GetWrappedVirtLineNumByDiffAndFakeNum(int pane, int k) const
{
    const WrappedRowIndex& rows = Wrapped(pane);
    // Without a table each line is one row, so k is already the answer.
    return rows.HasTable() ? rows.GetWrappedVirtLineNumByDiffAndFakeNum(k, true) : k;
}

int zdxCompareLayoutView::GetWrappedVirtLineNumByMatchNum(int pane, int k) const
{
    const WrappedRowIndex& rows = Wrapped(pane);
    return rows.HasTable() ? rows.GetWrappedVirtLineNumByMatchNum(k, true) : k;
}

// An item outside the table is its own row.
void zdxCompareLayoutView::GetWrappedBlock(int item, int pane, int& firstRow, int& kind) const
{
    const WrappedRowIndex& rows = Wrapped(pane);
    // These values stand when there is no table: item 5 is then row 5, of kind 0.
    firstRow = item;
    kind = 0;
    if (!rows.HasTable())
        return;
    // Once a table exists, an item outside it has no row: with 10 display rows, item 10 gives -1
    // and kind stays 0.
    if (item < 0 || item >= rows.GetWrappedAllCount()) {
        firstRow = -1;
        return;
    }
    // The item indexes all display rows directly; WrappedRow, by contrast, first maps its item
    // through the show mode.
    const stWrappedBlock& block = rows.Rows()[static_cast<size_t>(item)];
    firstRow = block.virtualRow;
    kind = block.rowType;
}
