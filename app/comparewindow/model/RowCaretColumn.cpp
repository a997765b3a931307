#include "comparewindow/model/RowCaretColumn.h"

#include <algorithm>

int RowCaretColumn::Follow(int pane, const stCaretPlace& at, int rowCol, int length)
{
    // A caret hidden on a row without a line still carries its column on.
    const bool sameRun = m_column >= 0 && pane == m_pane && (pane == 0 || at == m_at);
    if (!sameRun)
        m_column = std::max(0, rowCol);
    return std::clamp(m_column, 0, std::max(0, length));
}

void RowCaretColumn::Left(int pane, const stCaretPlace& at)
{
    m_pane = pane;
    m_at = at;
}
