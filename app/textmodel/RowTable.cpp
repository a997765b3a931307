#include "textmodel/RowTable.h"

#include <algorithm>

RowTable::RowTable(RowTable&& other) noexcept
    : m_runs(std::move(other.m_runs)), m_count(other.m_count)
{
    other.Clear();
}

RowTable& RowTable::operator=(RowTable&& other) noexcept
{
    m_runs = std::move(other.m_runs);
    m_count = other.m_count;
    m_hint = 0;
    other.Clear();
    return *this;
}

void RowTable::Clear()
{
    std::vector<Run>().swap(m_runs);
    m_count = 0;
    m_hint = 0;
}

void RowTable::Add(const stVirtRow& row)
{
    const std::int32_t r = ++m_count;
    if (!m_runs.empty()) {
        const Run& last = m_runs.back();
        const std::int32_t step = r - last.row;
        if (last.kind == row.kind &&
            (last.line == 0 ? row.line == 0 : std::int64_t(row.line) - last.line == step))
            return;
    }
    m_runs.push_back({r, row.line, row.kind});
}

std::size_t RowTable::RunOf(std::int32_t r) const
{
    const std::size_t hint = m_hint.load(std::memory_order_relaxed);
    const std::size_t runs = m_runs.size();
    for (std::size_t at = hint > 0 ? hint - 1 : 0; at < runs && at <= hint + 1; ++at) {
        if (m_runs[at].row <= r && (at + 1 == runs || r < m_runs[at + 1].row))
            return Remember(at);
    }
    const auto after =
        std::upper_bound(m_runs.begin(), m_runs.end(), r,
                         [](std::int32_t value, const Run& run) { return value < run.row; });
    return Remember(std::size_t(after - m_runs.begin()) - 1);
}

std::size_t RowTable::Remember(std::size_t run) const
{
    m_hint.store(run, std::memory_order_relaxed);
    return run;
}

std::optional<stVirtRow> RowTable::At(std::int64_t r) const
{
    if (r < 1 || r > m_count)
        return std::nullopt;
    const Run& run = m_runs[RunOf(std::int32_t(r))];
    stVirtRow row;
    row.line = run.line == 0 ? 0 : run.line + (std::int32_t(r) - run.row);
    row.kind = run.kind;
    return row;
}
