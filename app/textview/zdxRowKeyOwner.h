// Who moves the editing caret when a key moves a text pane's focused row (the caret
// goes with the row), when a pane scrolls (the caret goes with its character), an
// in-place edit of a row ends (the caret stays where the editor had it) or a double or
// triple click selects a word or a line.
// User-interface thread only.
#pragma once

class zdxRowKeyOwner
{
public:
    virtual ~zdxRowKeyOwner() = default;
    // A key moved the focused row of pane 1 to 3 from row from to row; lineStart puts
    // the caret at the start of the row's line instead of keeping its column.
    virtual void RowMovedByKey(int pane, int from, int row, bool lineStart) = 0;
    // Pane 1 to 3 shows other rows from the top, or its rows from another column, now.
    virtual void ViewMoved(int pane) = 0;
    // The in-place editor of list row item of pane 1 to 3 wrote its line; its caret
    // stood at character column of the line.
    virtual void LineEditCommitted(int pane, int item, int column) = 0;
    // A double click at client x of list row item of pane 1 to 3 selects the word there
    // for editing, or with line (a triple click) the whole line; later moves and the
    // release of that press select nothing more.
    virtual void SelectByClicks(int pane, int item, int x, bool line) = 0;
};
