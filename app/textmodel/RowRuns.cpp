#include "textmodel/RowRuns.h"

#include <algorithm>

void RowRuns::Clear()
{
    std::vector<Run>().swap(m_runs);
    m_count = 0;
}

void RowRuns::Add(std::int32_t row)
{
    ++m_count;
    if (!m_runs.empty()) {
        const Run& last = m_runs.back();
        if (row - last.row == m_count - last.number)
            return;
    }
    m_runs.push_back({row, m_count});
}

std::int32_t RowRuns::RowOf(std::int64_t n) const
{
    if (n < 1 || m_count == 0)
        return 0;
    const std::int32_t number = std::int32_t(std::min<std::int64_t>(n, m_count));
    const auto after =
        std::upper_bound(m_runs.begin(), m_runs.end(), number,
                         [](std::int32_t value, const Run& run) { return value < run.number; });
    const Run& run = *(after - 1);
    return run.row + (number - run.number);
}

std::int32_t RowRuns::NumberOf(std::int64_t r) const
{
    const auto after =
        std::upper_bound(m_runs.begin(), m_runs.end(), r,
                         [](std::int64_t value, const Run& run) { return value < run.row; });
    if (after == m_runs.begin())
        return 0;
    const Run& run = *(after - 1);
    const std::int32_t end = after == m_runs.end() ? m_count + 1 : after->number;
    const std::int64_t number = run.number + (r - run.row);
    return number < end ? std::int32_t(number) : 0;
}

void RowRuns::AddRows(std::int32_t row, std::int32_t count)
{
    if (count <= 0)
        return;
    Add(row);
    m_count += count - 1;
}

void RowRuns::Splice(std::int32_t first, std::int32_t end, const RowRuns& rows,
                     std::int32_t rowShift)
{
    std::vector<Run> old;
    old.swap(m_runs);
    const std::int32_t oldCount = m_count;
    m_count = 0;
    const auto runRows = [&](std::size_t i) {
        return (i + 1 < old.size() ? old[i + 1].number : oldCount + 1) - old[i].number;
    };
    for (std::size_t i = 0; i < old.size() && old[i].row < first; ++i)
        AddRows(old[i].row, std::min(runRows(i), first - old[i].row));
    for (std::size_t i = 0; i < rows.m_runs.size(); ++i)
        AddRows(rows.m_runs[i].row,
                (i + 1 < rows.m_runs.size() ? rows.m_runs[i + 1].number : rows.m_count + 1) -
                    rows.m_runs[i].number);
    for (std::size_t i = 0; i < old.size(); ++i) {
        const std::int32_t last = old[i].row + runRows(i);
        const std::int32_t from = std::max(old[i].row, end);
        if (from < last)
            AddRows(from + rowShift, last - from);
    }
}
