// The parts of a compare window's text view that the controller lays out and keeps
// in step, beyond the pane lists of zdxTextModesHost: the bottom lines, the
// difference maps (map lists and scaled maps) with their frames and page
// rectangles, the relation panes, the horizontal scroll bars, the column widths of
// the lists, the caret, the wrapped-line tables and the application's view
// settings. The compare window implements it; tests use a fake. Any part may be
// missing (HasPart); every call on a missing part does nothing.
// User-interface thread only.
#pragma once

#include "textcompare/PaneLayout.h"

#include <wx/string.h>

class zdxTextPaneList;
struct stWordSelection;

// The application's view settings that the layout reads.
struct stTextViewSettings
{
    bool bottomLines = true; // bottom lines and the shared bar shown
    bool mergeArrows = true;
    bool hSync = true;        // the panes scroll together horizontally
    bool sharedBar = true;    // the panes follow the shared bar
    bool switchSync = true;   // the panes are brought in step when the active pane changes
    bool pairRepaint = false; // every pane is repainted when the pair changes
    int scrollBarWidth = 15;
};

class zdxTextLayoutView
{
public:
    enum Part
    {
        kPane1 = 1,
        kPane2 = 2,
        kPane3 = 3,
        kOuterBottom, // shows pane 1, or pane 3 while pair 2-3 is active
        kMiddleBottom,
        kMap12,
        kMap23,
        kScaledMap12,
        kScaledMap23,
        kMapFrame12, // the frame that holds pair 1-2's map list
        kMapFrame23,
        kScaledFrame12, // the frame that holds pair 1-2's scaled map
        kRelPane12,
        kRelPane23,
        kBar1,
        kBar2,
        kBar3,
        kSharedBar
    };

    virtual ~zdxTextLayoutView() = default;

    virtual stTextViewSettings GetViewSettings() const = 0;

    virtual bool HasPart(int part) const = 0;
    virtual void ShowPart(int part, bool show) = 0;
    // Marks the part for repaint (erasing its background with erase).
    virtual void RefreshPart(int part, bool erase) = 0;
    // Repaints what is marked at once.
    virtual void UpdatePart(int part) = 0;
    virtual void SetMinWidth(int part, int width) = 0;
    // The map frame of the pair repaints its map list.
    virtual void ShowLeftList(int pair) = 0;

    // The bottom lines and map lists; null when missing (the panes come from the host).
    virtual zdxTextPaneList* GetList(int part) = 0;
    virtual int GetColumnWidth(int part, int column) const = 0;
    virtual void SetColumnWidth(int part, int column, int width) = 0;
    virtual int GetClientWidth(int part) const = 0;
    virtual int GetClientLeft(int part) const = 0;
    // The pixel width of a text in the part's font.
    virtual int GetTextWidth(int part, const wxString& text) const = 0;
    // The compare window's average character width of the text panes.
    virtual int GetControlCharWidth() = 0;

    // The page rectangles of pair 1 or 2 that the map painter draws: which 0 for
    // rectangle A, 1 for rectangle B.
    virtual PaneLayout::Rect GetPageRect(int pair, int which) const = 0;
    virtual void SetPageRect(int pair, int which, const PaneLayout::Rect& rect) = 0;
    virtual int GetMapRowHeight() const = 0;
    // The map list of the pair repaints an area.
    virtual void RefreshMapRect(int pair, const PaneLayout::Rect& rect) = 0;
    // The scaled map of the pair draws its own view region.
    virtual void SetScaledViewRegion(int pair) = 0;
    // Shows or hides the pair-switch marker of the pair's relation pane.
    virtual void SetSwitchOn(int pair, bool on) = 0;

    // Horizontal bars (kBar1..kSharedBar).
    virtual PaneLayout::ScrollBarState GetScrollInfo(int bar) const = 0;
    virtual void SetScrollInfo(int bar, const PaneLayout::ScrollBarState& state) = 0;
    virtual void SetScrollPosNew(int bar, int position, bool redraw) = 0;

    // Set-up: binds the bars to the window, keeps the bottom lines' client rectangles
    // and forces a new layout of the window.
    virtual void BindScrollBars() = 0;
    virtual void StoreBottomLineRects() = 0;
    virtual void ForceLayout() = 0;
    // Lays the window out after the show mode changed.
    virtual void Layout() = 0;

    // Pane switching: the window shows the active pane's frames; its focus-restore
    // flag; the mark of a pending pane switch.
    virtual void SwitchFrames(int pane) = 0;
    virtual bool IsRestoringFocus() const = 0;
    virtual void ClearPendingPaneSwitch() = 0;

    // The caret: its remembered column (1-based) and placing it at a list row and
    // 0-based column of the active pane.
    virtual int GetCaretColumn() const = 0;
    virtual void SetCaretColumn(int column) = 0;
    virtual void CalcSelection(int row, int column) = 0;
    // The window's current selection, as the caret placement after an edit reads it.
    struct Selection
    {
        int startColumn = 0;
        int anchorRow = -1;
        int caretRow = -1;
        int realLine = 0; // the real line of the caret row
        int pane = 0;     // 1 to 3
        int slot = 0;
    };
    virtual Selection GetCurrentSelection() const = 0;
    // The window's word selection record (copied into a pane's remembered one).
    virtual const stWordSelection& GetWordSelection() const = 0;
    // Puts a remembered selection back as the window's word selection.
    virtual void SetWordSelection(const stWordSelection& selection) = 0;
    // Recomputes the selection after an in-place edit: anchor or caret row, start
    // column and the edit's own values.
    virtual void CalcSelectionAfterEdit(int column, int row, unsigned char flag, int c, int a,
                                        int e) = 0;
    // The window's list-item mapping is switched off: items are taken as rows.
    virtual bool IsItemMappingOff() const = 0;
    // The horizontal offsets of the line under a bar (columns and pixels left of the
    // visible part, tab columns, extra UTF-8 bytes).
    virtual void GetScrollOffset(int bar, int& columns, int& pixels, int useThumb, int* tabs,
                                 int* extra) = 0;

    // Word wrapping, beyond the wrapped view of zdxTextAccessHost and
    // zdxMergeCommandHost: the wrap tables of pane 1-3.
    virtual int GetWrappedItemByLine(int line, int pane) const = 0;
    virtual int GetWrappedDiffAndFakeCount(int pane) const = 0;
    virtual int GetWrappedMatchCount(int pane) const = 0;
    virtual int GetWrappedVirtLineNumByDiffAndFakeNum(int pane, int k) const = 0;
    virtual int GetWrappedVirtLineNumByMatchNum(int pane, int k) const = 0;
    // The wrapped block of a list item: the line-table row (from 0) of its line and its
    // kind (0 when the item is not in the table, firstRow then -1).
    virtual void GetWrappedBlock(int item, int pane, int& firstRow, int& kind) const = 0;
    // The width of a wrapped row in characters.
    virtual int GetWrapWidth(int pane) const = 0;
    // Rebuilds the wrap tables.
    virtual void SplitOnWrappedBlocks(int recount, int widths, int flag) = 0;
};
