#include "duplicates/FDColumnStates.h"

#include <algorithm>

bool FDColumnStates::IsColumnVisible(int column) const
{
    return column >= 0 && column < Count() && m_columns[static_cast<size_t>(column)].shown;
}

bool FDColumnStates::IsAnyColumnVisible() const
{
    return std::any_of(m_columns.begin(), m_columns.end(), [](const Column& c) { return c.shown; });
}

void FDColumnStates::Remember(int column, int width)
{
    if (IsColumnVisible(column))
        m_columns[static_cast<size_t>(column)].width = width;
}

std::vector<int> FDColumnStates::ShowColumn(int column, bool shown, const std::vector<int>& current)
{
    std::vector<int> widths = current;
    widths.resize(m_columns.size(), 0);
    if (column < 0 || column >= Count())
        return widths;
    Column& state = m_columns[static_cast<size_t>(column)];
    if (state.shown && !shown)
        state.width = widths[static_cast<size_t>(column)];
    state.shown = shown;
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (!m_columns[i].shown)
            widths[i] = 0;
        else if (static_cast<int>(i) == column)
            widths[i] = state.width;
    }
    if (!m_columns.empty() && !m_columns[0].shown && IsAnyColumnVisible())
        widths[0] = kHiddenPathWidth;
    return widths;
}
