// The selected rows of a text pane, in the order they were selected, with the row a
// Shift+click extends from and the focused row. A plain click selects one row and
// anchors there; Shift+click selects from the anchor to the row; Ctrl+click adds a
// row or takes it out again. Display-free.
#pragma once

#include <vector>

namespace textview {

class RowSelection
{
public:
    void Click(int row);
    void ShiftClick(int row);
    void CtrlClick(int row);
    // Adds a row (the controller's selection calls); nothing for a row already in.
    void Add(int row, bool focus);
    void Clear();

    const std::vector<int>& Rows() const { return m_rows; }
    bool Contains(int row) const;
    int Focused() const { return m_focused; }
    int Anchor() const { return m_anchor; }

private:
    std::vector<int> m_rows;
    int m_anchor = -1;
    int m_focused = -1;
};

} // namespace textview
