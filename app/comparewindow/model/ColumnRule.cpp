/*
 * Marks the columns of the ranges in force in a table once, so each later question about a
 * position is one lookup instead of a walk over the ranges.
 */
#include "comparewindow/model/ColumnRule.h"

#include <algorithm>

ColumnRule::ColumnRule(const stSessionSettings& session) : m_use(session.columnRangeUse)
{
    if (m_use != 1 && m_use != 2)
        return;
    const stColumnRange* ranges = m_use == 1 ? session.compareRanges : session.ignoreRanges;
    int highest = 0;
    for (int i = 0; i < kColumnRanges; ++i)
        if (ranges[i].from > 0 && ranges[i].to > 0)
            highest = std::max({highest, ranges[i].from, ranges[i].to});
    if (highest == 0)
        return;
    // Ranges 3-5 and 8-8 make nine bytes, of which 2 to 4 and 7 become 1; overlapping ranges just
    // set a byte twice.
    m_marked.assign(static_cast<size_t>(highest) + 1, 0);
    for (int i = 0; i < kColumnRanges; ++i) {
        if (ranges[i].from <= 0 || ranges[i].to <= 0)
            continue;
        const auto [first, last] = std::minmax(ranges[i].from, ranges[i].to);
        std::fill(m_marked.begin() + (first - 1), m_marked.begin() + last, 1);
    }
}

bool ColumnRule::IsActive() const
{
    return (m_use == 1 || m_use == 2) && m_marked.size() > 1;
}

bool ColumnRule::LeavesOut(int position) const
{
    if (!IsActive() || position < 0)
        return false;
    const int size = static_cast<int>(m_marked.size()) - 1;
    if (m_use == 2)
        return position <= size && m_marked[static_cast<size_t>(position)] == 1;
    // Positions past the table lie outside every range, so the compare-only mode leaves them out
    // without an index.
    return position > size || m_marked[static_cast<size_t>(position)] != 1;
}
