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

std::int32_t RowRuns::RowsBefore(std::int32_t r) const
{
    const auto after =
        std::upper_bound(m_runs.begin(), m_runs.end(), r - 1,
                         [](std::int64_t value, const Run& run) { return value < run.row; });
    if (after == m_runs.begin())
        return 0;
    const Run& run = *(after - 1);
    const std::int32_t end = after == m_runs.end() ? m_count + 1 : after->number;
    return std::min(run.number + (r - run.row), end) - 1;
}

void RowRuns::Splice(std::int32_t first, std::int32_t end, const RowRuns& rows,
                     std::int32_t rowShift)
{
    const std::int32_t before = RowsBefore(first);
    const std::int32_t upTo = RowsBefore(end);
    const std::int32_t numberShift = rows.m_count - (upTo - before);
    // Runs of rows before first stay; the rows from end on keep their runs, the run end
    // falls in cut to begin at the first of them.
    const auto keepEnd =
        std::lower_bound(m_runs.begin(), m_runs.end(), first,
                         [](const Run& run, std::int32_t value) { return run.row < value; });
    const std::size_t keep = std::size_t(keepEnd - m_runs.begin());
    std::size_t tail = keep;
    while (tail < m_runs.size() && m_runs[tail].row < end)
        ++tail;
    std::vector<Run> middle;
    for (Run run : rows.m_runs) {
        run.number += before;
        middle.push_back(run);
    }
    const std::size_t fresh = middle.size();
    if (upTo < m_count && (tail == m_runs.size() || m_runs[tail].number != upTo + 1)) {
        // The first row at or after end, in the run that holds it.
        const Run& holder = m_runs[tail - 1];
        middle.push_back({holder.row + (upTo + 1 - holder.number), upTo + 1});
    }
    m_runs.erase(m_runs.begin() + std::ptrdiff_t(keep), m_runs.begin() + std::ptrdiff_t(tail));
    m_runs.insert(m_runs.begin() + std::ptrdiff_t(keep), middle.begin(), middle.end());
    for (std::size_t i = keep + fresh; i < m_runs.size(); ++i) {
        m_runs[i].row += rowShift;
        m_runs[i].number += numberShift;
    }
    m_count += numberShift;
    const std::size_t seams[2] = {keep + fresh, keep};
    for (const std::size_t at : seams) {
        if (at > 0 && at < m_runs.size() &&
            m_runs[at].row - m_runs[at - 1].row == m_runs[at].number - m_runs[at - 1].number)
            m_runs.erase(m_runs.begin() + std::ptrdiff_t(at));
    }
}

void RowRuns::Spans(std::vector<std::pair<std::int32_t, std::int32_t>>& out) const
{
    out.clear();
    out.reserve(m_runs.size());
    for (std::size_t i = 0; i < m_runs.size(); ++i) {
        const std::int32_t end = i + 1 < m_runs.size() ? m_runs[i + 1].number : m_count + 1;
        out.emplace_back(m_runs[i].row, m_runs[i].row + (end - m_runs[i].number) - 1);
    }
}

bool RowRuns::RunFrom(std::int64_t r, std::int32_t& first, std::int32_t& last) const
{
    auto at = std::upper_bound(m_runs.begin(), m_runs.end(), r,
                               [](std::int64_t value, const Run& run) { return value < run.row; });
    if (at != m_runs.begin())
        --at;
    for (; at != m_runs.end(); ++at) {
        const auto next = at + 1;
        const std::int32_t end = next == m_runs.end() ? m_count + 1 : next->number;
        first = at->row;
        last = at->row + (end - at->number) - 1;
        if (last >= r)
            return true;
    }
    return false;
}
