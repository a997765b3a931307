// What the text controller's difference navigation needs of its compare window beyond
// zdxTextModesHost and the layout view: the application settings and session option
// it reads, the window's accept-all flag and the separate enabling of its next and
// previous difference commands, the part of the window's word selection that the
// difference-character commands keep, and the pane lists' caret-cell scrolling. The
// compare window implements it and hands it out through
// zdxTextModesHost::GetNavigationWindow; tests use a fake. User-interface thread only.
#pragma once

// The part of the window's word selection the difference-character commands use.
// Columns are 0-based cell positions of the pane's line; rows are list rows.
struct stDiffCharSelection
{
    int pane = 0;     // pane 1-3 of the selection; 0 not yet set
    int wrapPane = 0; // pane used for wrap conversions; 0 not yet set
    int slot = 0;     // slot whose pair's highlight records are consulted
    int start = 0;    // start and end column of the selection
    int end = 0;
    int active = 0;
    int lastBlockEnd = -1; // end column of the last character block selected; -1 none
    int caretLine = 0;     // real line of the caret
    int caretColumn = 0;
};

class zdxNavigationWindow
{
public:
    virtual ~zdxNavigationWindow() = default;

    // "Show Active Line Window", "ScrollableMap" (per session), "VerticalScrollSynch".
    virtual bool ShowActiveLineWindow() const = 0;
    virtual bool ScrollableMap() const = 0;
    virtual bool VerticalScrollSynch() const = 0;
    // The session's "Disable character highlighting" option.
    virtual bool DisableCharacterHighlighting() const = 0;

    // Set by an accept-all merge: the next step starts from the last visited block.
    virtual bool GetAcceptAllDone() const = 0;
    virtual void ClearAcceptAllDone() = 0;
    virtual void EnableGotoNext(bool enable) = 0;
    virtual void EnableGotoPrev(bool enable) = 0;

    virtual stDiffCharSelection& DiffCharSelection() = 0;
    // The list of pane 1-3 scrolls so that the caret cell (row, column) is in view.
    virtual void EnsureVisibleCursor(int pane, int row, int column) = 0;
};
