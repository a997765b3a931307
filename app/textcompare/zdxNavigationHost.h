// What the difference navigation of a text comparison (CNavigation) needs of its
// compare window and the window's text controller: the line store's rows, the
// session's view options, the window's accept-all flag and command enabling, the
// bottom lines and the difference maps. The pane lists are bound with
// CNavigation::SetFrames. The text controller gives an implementation built from
// itself and its window (CTextModesNavigationHost); tests use a fake.
//
// User-interface thread only.
#pragma once

class zdxTextPaneList;

class zdxNavigationHost
{
public:
    virtual ~zdxNavigationHost() = default;

    // The window, its session record, its text controller and the line store exist.
    virtual bool CanNavigate() const = 0;

    // --- the line store (virtual rows counted from 1)
    // The row on which a real line of the slot stands.
    virtual int GetVirtualLineNum(unsigned char slot, int line) = 0;
    virtual int GetAllCount(unsigned char slot) = 0;
    // The row type: 0 equal, 1 differing, 2-4 padding facing a difference, 5-7 other
    // padding rows.
    virtual int GetDiff(unsigned char slot, int row) = 0;

    // --- session options and settings
    virtual bool RelationLinesMode() const = 0;
    // "Show Active Line Window"
    virtual bool ShowActiveLineWindow() const = 0;
    // The session's maps scroll with the panes ("ScrollableMap").
    virtual bool ScrollableMap() const = 0;
    // "VerticalScrollSynch"
    virtual bool VerticalScrollSynch() const = 0;

    // --- window state
    // Set by an accept-all merge: the next step starts from the last visited block.
    virtual bool GetAcceptAllDone() const = 0;
    virtual void ClearAcceptAllDone() = 0;
    // The availability of the window's next / previous difference commands.
    virtual void EnableGotoNext(bool enable) = 0;
    virtual void EnableGotoPrev(bool enable) = 0;

    // --- bottom lines, pages and maps of the text view
    // The real line the bottom line of pane 1 to 3 shows.
    virtual int GetBottomLine(int pane) = 0;
    // The bottom line of pane 1 to 3 shows line-table row `row` (from 0); active marks
    // the active side.
    virtual void SetBottomLine(int pane, int row, bool active) = 0;
    virtual void RepaintBottomLines() = 0;
    // The list row of pane 1 to 3 that shows 0-based virtual row `row` (its first
    // display row while long lines are wrapped).
    virtual int ListRow(int, int row) const { return row; }
    // Repaints the visible page of the panes of pair 1 or 2.
    virtual void RepaintPage(int pair) = 0;
    // The difference-map list of pair 1 or 2; null when missing.
    virtual zdxTextPaneList* GetMapList(int pair) = 0;
};
