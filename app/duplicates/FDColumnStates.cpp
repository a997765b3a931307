#include "duplicates/FDColumnStates.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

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
    if (IsColumnVisible(column) && !m_locked)
        m_columns[static_cast<size_t>(column)].remembered = width;
}

std::vector<int> FDColumnStates::LaidOut(int listWidth, int widthChange,
                                         const std::vector<int>& current)
{
    static const int kPercent[] = {45, 10, 25, 25, 20, 20};
    std::vector<int> widths = current;
    widths.resize(m_columns.size(), 0);
    const bool nudged = widthChange != 0 && std::abs(widthChange) <= 2;
    for (size_t i = 0; i < m_columns.size() && i < std::size(kPercent); ++i) {
        Column& column = m_columns[i];
        if (!column.shown)
            continue;
        const int share = listWidth * kPercent[i] / 100;
        if (i == 0)
            m_minPathWidth = share;
        // Only a width the person gave is kept: one the layout gave would keep a
        // column at its old share in a window made larger.
        int& width = widths[i];
        if (width <= share)
            width = !nudged && column.remembered != 0 && width > 0 ? column.remembered : share;
    }
    return widths;
}

std::vector<int> FDColumnStates::ShowColumn(int column, bool shown, const std::vector<int>& current)
{
    std::vector<int> widths = current;
    widths.resize(m_columns.size(), 0);
    if (column < 0 || column >= Count())
        return widths;
    Column& state = m_columns[static_cast<size_t>(column)];
    const bool changes = state.shown != shown;
    if (state.shown && !shown)
        state.width = widths[static_cast<size_t>(column)];
    state.shown = shown;
    // The Path column gives the room a column shown takes, while it keeps its least
    // width, and takes back the room of a column hidden.
    if (changes && column != 0 && m_columns[0].shown) {
        const int path = widths[0] + (shown ? -state.width : state.width);
        if (!shown || path >= m_minPathWidth)
            widths[0] = path;
    }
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
