// What the text-mode controller needs of one line list of its compare window (a text
// pane, a bottom line or a difference map): its rows, selection, focus and scrolling.
// The text view's list control implements it; tests use a fake. User-interface
// thread only.
#pragma once

#include <vector>

class zdxTextPaneList
{
public:
    virtual ~zdxTextPaneList() = default;

    virtual int GetItemCount() const = 0;
    // A count also puts the list into the open state (rows are shown).
    virtual void SetItemCountEx(int count) = 0;
    // The closed state: no file, no rows.
    virtual void SetClosed() = 0;
    virtual bool ShowsNoFile() const = 0;

    // Selected rows in selection order.
    virtual std::vector<int> GetSelectedRows() const = 0;
    virtual void SelectRow(int row, bool focus) = 0;
    // Removes the selected and focused states of every selected row.
    virtual void DeselectAll() = 0;
    virtual void SetFocus() = 0;

    virtual int GetTopRow() const = 0;
    virtual int GetVisibleRowCount() const = 0;
    virtual void EnsureVisible(int row) = 0;
    virtual void EnsureVisibleCenter(int row) = 0;
    virtual void ScrollToRow(int row) = 0;
    // The view's bookmark of the list's active row.
    virtual void OnAddBookmark() = 0;
    virtual void OnDelBookmark() = 0;
    // Repaint: at once (immediate) or at the next paint.
    virtual void Repaint(bool immediate) = 0;
};
