/*
 * Keeps the selected rows as a plain list in selection order, searched linearly, with -1 for a
 * missing anchor or focus; Add and CtrlClick look for a row first, so it is never listed twice.
 */
#include "textview/model/RowSelection.h"

#include <algorithm>

namespace textview {

void RowSelection::Click(int row)
{
    m_rows.assign(1, row);
    m_anchor = m_focused = row;
}

void RowSelection::ShiftClick(int row)
{
    // Without an anchor the range starts at the focused row, else at the row itself.
    const int from = m_anchor >= 0 ? m_anchor : m_focused >= 0 ? m_focused : row;
    m_rows.clear();
    // The walk goes from the anchor to the row, so anchor 5 and row 2 give 5, 4, 3, 2.
    const int step = row >= from ? 1 : -1;
    for (int r = from;; r += step) {
        m_rows.push_back(r);
        if (r == row)
            break;
    }
    m_anchor = from;
    m_focused = row;
}

void RowSelection::CtrlClick(int row)
{
    auto it = std::find(m_rows.begin(), m_rows.end(), row);
    if (it != m_rows.end())
        m_rows.erase(it);
    else
        m_rows.push_back(row);
    // Anchor and focus move here even when the click took the row out.
    m_anchor = m_focused = row;
}

void RowSelection::Add(int row, bool focus)
{
    if (!Contains(row))
        m_rows.push_back(row);
    if (focus)
        m_focused = row;
    if (m_anchor < 0)
        m_anchor = row;
}

void RowSelection::Clear()
{
    m_rows.clear();
    m_anchor = m_focused = -1;
}

bool RowSelection::Contains(int row) const
{
    return std::find(m_rows.begin(), m_rows.end(), row) != m_rows.end();
}

} // namespace textview
