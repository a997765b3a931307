#include "textmodel/ResultShiftPoints.h"

#include <algorithm>
#include <iterator>

void ResultShiftPoints::Clear()
{
    m_points.clear();
    m_read = 0;
    m_sum = 0;
}

std::int64_t ResultShiftPoints::At(std::int64_t line) const
{
    while (m_read > 0 && m_points[m_read - 1].line > line)
        m_sum -= m_points[--m_read].shift;
    while (m_read < m_points.size() && m_points[m_read].line <= line)
        m_sum += m_points[m_read++].shift;
    return m_sum;
}

void ResultShiftPoints::Add(std::uint32_t line, std::int64_t shift)
{
    const auto at = std::upper_bound(
        m_points.begin(), m_points.end(), line,
        [](std::uint32_t value, const stResultShift& point) { return value < point.line; });
    if (at != m_points.begin() && std::prev(at)->line == line) {
        std::prev(at)->shift += shift;
        if (std::prev(at)->shift == 0)
            m_points.erase(std::prev(at));
    } else {
        m_points.insert(at, {line, shift});
    }
    m_read = 0;
    m_sum = 0;
}

void ResultShiftPoints::Move(std::uint32_t after, std::int64_t count)
{
    // Points keep their order: a point on a line taken out moves to the first line after
    // them, where the points below stand at or after it.
    for (stResultShift& point : m_points) {
        if (point.line <= after)
            continue;
        const std::int64_t moved = std::max<std::int64_t>(point.line + count, after + 1);
        point.line = static_cast<std::uint32_t>(moved);
    }
}
