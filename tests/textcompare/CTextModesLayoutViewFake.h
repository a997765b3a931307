// The text view's layout parts as the controller sees them, recording what it asks:
// shown state, repaints, column widths, page rectangles, scroll bars and the caret.
// Lists other than the panes are PaneListFakes; a part named in `missing` does not
// exist.
#pragma once

#include "textcompare/TextModesHostFake.h"
#include "textcompare/stWordSelection.h"
#include "textcompare/zdxTextLayoutView.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

using View = zdxTextLayoutView;

// Records what the text-mode controller asks of its layout view and answers its questions from
// public members a test can set. Commands are counted, logged in call order or stored by part, and
// getters such as GetColumnWidth and GetScrollInfo read that same storage back. Measures such as
// client width, map row height and wrap width are constants, so expected positions can be worked
// out by hand. Nothing is drawn or laid out: Layout and ForceLayout just raise their counters.
class LayoutViewFake : public zdxTextLayoutView
{
public:
    stTextViewSettings GetViewSettings() const override { return settings; }
    bool HasPart(int part) const override { return !missing.count(part); }
    void ShowPart(int part, bool show) override
    {
        // A request to show a missing part leaves no entry, so Shown() still answers false for it
        // afterwards.
        if (HasPart(part))
            shown[part] = show;
    }
    void RefreshPart(int part, bool) override { ++refreshes[part]; }
    void UpdatePart(int part) override { ++updates[part]; }
    void SetMinWidth(int part, int width) override { minWidths[part] = width; }
    void ShowLeftList(int pair) override { leftLists.push_back(pair); }

    zdxTextPaneList* GetList(int part) override
    {
        // Null stands for a missing part and for a part number outside kOuterBottom to kMap23.
        // Otherwise the pointer leads into this object's own array, so the caller must not delete
        // it or keep it longer than the fake.
        return HasPart(part) && part >= kOuterBottom && part <= kMap23 ? &lists[part] : nullptr;
    }
    int GetColumnWidth(int part, int column) const override
    {
        // A width that was never set reads as 0. The lookup uses find because this method is const
        // and operator[] would insert an entry.
        const auto found = columns.find({part, column});
        return found == columns.end() ? 0 : found->second;
    }
    void SetColumnWidth(int part, int column, int width) override
    {
        columns[{part, column}] = width;
    }
    int GetClientWidth(int part) const override { return part <= kPane3 ? 400 : 300; }
    int GetClientLeft(int) const override { return 2; }
    // Every character is 7 pixels wide.
    int GetTextWidth(int, const wxString& text) const override
    {
        return 7 * static_cast<int>(text.length());
    }
    // Independent of the 7 pixels in GetTextWidth: with the default of 8, three characters come to
    // 24 pixels by this width but 21 by that one.
    int GetControlCharWidth() override { return charWidth; }

    PaneLayout::Rect GetPageRect(int pair, int which) const override
    {
        // Pairs count from 1 and page rectangles from 0, so pair 2, which 0 is pages[1][0]. There
        // is no range check; pair must be 1 or 2.
        return pages[pair - 1][which];
    }
    void SetPageRect(int pair, int which, const PaneLayout::Rect& rect) override
    {
        pages[pair - 1][which] = rect;
    }
    int GetMapRowHeight() const override { return 2; }
    void RefreshMapRect(int pair, const PaneLayout::Rect& rect) override
    {
        mapRepaints.push_back({pair, rect});
    }
    void SetScaledViewRegion(int pair) override { viewRegions.push_back(pair); }
    void SetSwitchOn(int pair, bool on) override { switchOn[pair] = on; }

    PaneLayout::ScrollBarState GetScrollInfo(int bar) const override { return bars[bar]; }
    void SetScrollInfo(int bar, const PaneLayout::ScrollBarState& state) override
    {
        // Stored as given: the position is not clamped here and no entry goes into barMoves,
        // unlike in SetScrollPosNew.
        bars[bar] = state;
    }
    void SetScrollPosNew(int bar, int position, bool) override
    {
        PaneLayout::ScrollBarState& state = bars[bar];
        // With a range of 0 to 10, a request for 15 stores 10, and barMoves logs that 10 rather
        // than the 15. std::clamp needs minimum <= maximum, so a test must set a valid range
        // first.
        state.position = std::clamp(position, state.minimum, state.maximum);
        barMoves.push_back({bar, state.position});
    }

    void BindScrollBars() override { ++bound; }
    void StoreBottomLineRects() override { ++bottomRects; }
    void ForceLayout() override { ++forcedLayouts; }
    void Layout() override { ++layouts; }

    void SwitchFrames(int pane) override { framesOf.push_back(pane); }
    bool IsRestoringFocus() const override { return restoringFocus; }
    void ClearPendingPaneSwitch() override { ++pendingCleared; }

    int GetCaretColumn() const override { return caretColumn; }
    void SetCaretColumn(int column) override { caretColumn = column; }
    void CalcSelection(int row, int column) override { carets.push_back({row, column}); }
    Selection GetCurrentSelection() const override { return selection; }
    const stWordSelection& GetWordSelection() const override { return wordSelection; }
    void SetWordSelection(const stWordSelection& selection) override
    {
        CopySelection(selection, wordSelection, true);
    }
    void CalcSelectionAfterEdit(int column, int row, unsigned char, int, int, int) override
    {
        // This call receives the column before the row, while CalcSelection receives the row
        // first. Both logs hold {row, column}, so their entries can be compared directly.
        editSelections.push_back({row, column});
    }
    bool IsItemMappingOff() const override { return itemMappingOff; }
    void GetScrollOffset(int bar, int& columns, int& pixels, int, int*, int*) override
    {
        // The offset follows from the bar number at 7 pixels a column, as in GetTextWidth: bar 3
        // gives 3 columns and 21 pixels. The two pointer arguments are left unwritten.
        columns = bar;
        pixels = bar * 7;
    }

    // Without wrapping tables: every line is one row, unless wrappedItems says otherwise.
    int GetWrappedItemByLine(int line, int) const override
    {
        const auto found = wrappedItems.find(line);
        return found == wrappedItems.end() ? line : found->second;
    }
    int GetWrappedDiffAndFakeCount(int) const override { return 0; }
    int GetWrappedMatchCount(int) const override { return 0; }
    int GetWrappedVirtLineNumByDiffAndFakeNum(int, int k) const override { return k; }
    int GetWrappedVirtLineNumByMatchNum(int, int k) const override { return k; }
    void GetWrappedBlock(int item, int, int& firstRow, int& kind) const override
    {
        firstRow = item;
        kind = 0;
    }
    int GetWrapWidth(int) const override { return 0; }
    void SplitOnWrappedBlocks(int, int, int) override { ++splits; }
    std::map<int, int> wrappedItems; // line-table row -> first display row

    bool Shown(int part) const
    {
        const auto found = shown.find(part);
        return found != shown.end() && found->second;
    }

    stTextViewSettings settings;
    // Affects HasPart, ShowPart and GetList; refreshes, updates and widths are still recorded for
    // a part named here.
    std::set<int> missing;
    std::map<int, bool> shown;
    std::map<int, int> refreshes;
    std::map<int, int> updates;
    std::map<int, int> minWidths;
    std::vector<int> leftLists;
    PaneListFake lists[kSharedBar + 1];
    std::map<std::pair<int, int>, int> columns;
    int charWidth = 8;
    PaneLayout::Rect pages[2][2];
    std::vector<std::pair<int, PaneLayout::Rect>> mapRepaints;
    std::vector<int> viewRegions;
    std::map<int, bool> switchOn;
    PaneLayout::ScrollBarState bars[kSharedBar + 1];
    std::vector<std::pair<int, int>> barMoves;
    int bound = 0;
    int bottomRects = 0;
    int forcedLayouts = 0;
    int layouts = 0;
    std::vector<int> framesOf;
    bool restoringFocus = false;
    int pendingCleared = 0;
    int caretColumn = 1;
    std::vector<std::pair<int, int>> carets;
    // Set by the test. CalcSelection and CalcSelectionAfterEdit log their arguments without
    // changing it.
    Selection selection;
    stWordSelection wordSelection;
    std::vector<std::pair<int, int>> editSelections;
    bool itemMappingOff = false;
    int splits = 0;
};
