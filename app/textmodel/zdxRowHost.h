// What laying out the virtual rows of a text comparison needs of its compare
// window and session: which panes hold files, the relation-lines (linking-pane)
// view, the manual alignment lines, the blank-line ignore option, the tab width,
// the text controller's change lists, and the current-row fields that a marked
// line hands its row to. The compare window implements it; tests use a fake.
// The full layout asks from the compare thread while the user interface waits
// for it; the quick relayout asks from the user-interface thread.
#pragma once

class zdxResult;

class zdxRowHost
{
public:
    virtual ~zdxRowHost() = default;
    // Pane 1, 2 or 3 holds a file.
    virtual bool PaneHasFile(int pane) const = 0;
    // Padding rows are not shown; the link pane draws the correspondence.
    virtual bool IsRelationLinesMode() const = 0;
    // The 1-based line the user aligned in pane 1, 2 or 3; 0 or less when none.
    virtual int GetManualAlignment(int pane) const = 0;
    virtual bool IgnoresBlankLines() const = 0;
    // The session's tab width, and whether the session has a text controller
    // (the widths of the longest lines are measured only then).
    virtual int GetTabWidth() const = 0;
    virtual bool HasTextController() const = 0;
    // The controller's change list of pane pair 1 or 2; null when none.
    virtual zdxResult* GetPairResult(int pair) const = 0;
    // Sets the window's current-row fields (0-based list row).
    virtual void SetCurrentRow(int row) = 0;
};
