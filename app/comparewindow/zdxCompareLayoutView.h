// The compare window's text layout as the text controller lays it out: the three
// pane lists with their horizontal bars, the link panes between them, the scaled
// difference maps and the map strips (which draw their pair's rows themselves, so
// there is no map list), and the active-line panes as the bottom lines with their
// bar as the shared bar (they draw their lines themselves: no bottom list). It keeps the page
// rectangles of the maps, the caret column, the window's word selection and each pane's wrapped-row
// table (empty while long lines are not wrapped: every line is then one row). User-interface thread
// only.
#pragma once

#include "textcompare/WrappedRowIndex.h"
#include "textcompare/stWordSelection.h"
#include "textcompare/zdxTextLayoutView.h"
#include "textview/model/MapStrip.h"
#include "textview/zdxWrappedRows.h"

class ZDScrollBar;
class wxWindow;
class ZDScrollBar;
class zdMDIChildFrame;

class zdxCompareLayoutView : public zdxTextLayoutView, public zdxWrappedRows
{
public:
    explicit zdxCompareLayoutView(zdMDIChildFrame& frame) : m_frame(frame) {}

    // The wrapped rows of pane 1 to 3 (pane 1 for any other number).
    WrappedRowIndex& Wrapped(int pane);
    const WrappedRowIndex& Wrapped(int pane) const;

    stTextViewSettings GetViewSettings() const override;
    bool HasPart(int part) const override { return Window(part) != nullptr; }
    void ShowPart(int part, bool show) override;
    void RefreshPart(int part, bool erase) override;
    void UpdatePart(int part) override;
    void SetMinWidth(int part, int width) override;
    // The map strip is its own map list: RefreshPart has repainted it.
    void ShowLeftList(int) override {}

    // No bottom-line or map lists: the active-line panes and the map strips draw their
    // own rows from the panes, so the controller's list calls have nothing to reach.
    zdxTextPaneList* GetList(int) override { return nullptr; }
    int GetColumnWidth(int part, int column) const override;
    // The panes lay out their number, arrow and text columns from their own width and
    // font as they paint; nothing keeps widths handed to them.
    void SetColumnWidth(int, int, int) override {}
    int GetClientWidth(int part) const override;
    int GetClientLeft(int part) const override;
    int GetTextWidth(int part, const wxString& text) const override;
    int GetControlCharWidth() override;

    PaneLayout::Rect GetPageRect(int pair, int which) const override;
    void SetPageRect(int pair, int which, const PaneLayout::Rect& rect) override;
    // The row height the map strips draw at, which the page rectangles count in.
    int GetMapRowHeight() const override { return textview::kMapStripRowHeight; }
    // The strips follow the panes as companions of their group and draw the rectangle of
    // the rows the panes show themselves.
    void RefreshMapRect(int, const PaneLayout::Rect&) override {}
    void SetScaledViewRegion(int pair) override;
    void SetSwitchOn(int pair, bool on) override;

    PaneLayout::ScrollBarState GetScrollInfo(int bar) const override;
    void SetScrollInfo(int bar, const PaneLayout::ScrollBarState& state) override;
    void SetScrollPosNew(int bar, int position, bool redraw) override;

    // The window gives each bar its pane as it makes it (CreatePaneScrollBars).
    void BindScrollBars() override {}
    // The active-line panes paint their lines into their client size of the moment.
    void StoreBottomLineRects() override {}
    void ForceLayout() override;
    void Layout() override;

    void SwitchFrames(int pane) override;
    // A remembered focus comes back through ShowFlipFocus, which sets the pair and pane
    // itself: no pane switch runs while it is restored.
    bool IsRestoringFocus() const override { return false; }
    // A pane switch is never left pending: SwitchFrames acts at once.
    void ClearPendingPaneSwitch() override {}

    int GetCaretColumn() const override { return m_caretColumn; }
    void SetCaretColumn(int column) override { m_caretColumn = column; }
    void CalcSelection(int row, int column) override;
    Selection GetCurrentSelection() const override;
    const stWordSelection& GetWordSelection() const override { return m_word; }
    void SetWordSelection(const stWordSelection& selection) override;
    // The window's editing caret stands on list row row of pane, at character column
    // of the row's line: the word selection keeps it, as the controller saves it for
    // the pane (SetRestoreSelection).
    void KeepCaret(int pane, int row, int column);
    void CalcSelectionAfterEdit(int column, int row, unsigned char, int, int, int) override;
    // Nothing switches the mapping off: the panes always show the rows of the show mode.
    bool IsItemMappingOff() const override { return false; }
    void GetScrollOffset(int bar, int& columns, int& pixels, int useThumb, int* tabs,
                         int* extra) override;

    int GetWrappedItemByLine(int line, int pane) const override;
    int GetWrappedDiffAndFakeCount(int pane) const override;
    int GetWrappedMatchCount(int pane) const override;
    int GetWrappedVirtLineNumByDiffAndFakeNum(int pane, int k) const override;
    int GetWrappedVirtLineNumByMatchNum(int pane, int k) const override;
    void GetWrappedBlock(int item, int pane, int& firstRow, int& kind) const override;
    // The characters of a pane's text column that its rows wrap at.
    int GetWrapWidth(int pane) const override;
    // Rebuilds the wrapped rows of every pane from the panes' widths and font.
    void SplitOnWrappedBlocks(int, int, int) override;

    // zdxWrappedRows: the display row of a list item in the show mode.
    const stWrappedBlock* WrappedRow(int pane, int item) const override;

private:
    wxWindow* Window(int part) const;
    // The horizontal bar under pane 1 to 3 (kBar1 to kBar3); null for the others.
    ZDScrollBar* Bar(int bar) const;

    zdMDIChildFrame& m_frame;
    WrappedRowIndex m_wrapped[3];
    PaneLayout::Rect m_pages[2][2];
    int m_caretColumn = 1;
    stWordSelection m_word;
};
