#include "textmodel/RowTable.h"

#include <algorithm>

RowTable::RowTable(RowTable&& other) noexcept
    : m_runs(std::move(other.m_runs)), m_count(other.m_count), m_firstLine(other.m_firstLine)
{
    other.Clear();
}

RowTable& RowTable::operator=(RowTable&& other) noexcept
{
    m_runs = std::move(other.m_runs);
    m_count = other.m_count;
    m_firstLine = other.m_firstLine;
    m_hint = 0;
    other.Clear();
    return *this;
}

void RowTable::Clear()
{
    std::vector<Run>().swap(m_runs);
    m_count = 0;
    m_hint = 0;
    m_firstLine = 1;
}

void RowTable::StartAt(std::int32_t line)
{
    Clear();
    m_firstLine = line;
}

void RowTable::Add(const stVirtRow& row, std::uint32_t result)
{
    const std::int32_t r = ++m_count;
    const Run* last = m_runs.empty() ? nullptr : &m_runs.back();
    if (row.line == 0) {
        const unsigned char kind = row.kind | kNoLine;
        if (last && last->kind == kind && last->result == result)
            return;
        // The line after the last one shown above.
        std::int32_t next = m_firstLine;
        if (last)
            next = last->kind & kNoLine ? last->line : last->line + (r - last->row);
        m_runs.push_back({r, next, result, kind});
        return;
    }
    if (!last || last->kind != row.kind || last->result != result ||
        std::int64_t(row.line) - last->line != r - last->row)
        m_runs.push_back({r, row.line, result, row.kind});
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
    row.line = run.kind & kNoLine ? 0 : run.line + (std::int32_t(r) - run.row);
    row.kind = run.kind & static_cast<unsigned char>(~kNoLine);
    return row;
}

std::uint32_t RowTable::ResultAt(std::int64_t r) const
{
    return r < 1 || r > m_count ? 0 : m_runs[RunOf(std::int32_t(r))].result;
}

std::int32_t RowTable::RowInRun(std::size_t at, std::int64_t line) const
{
    const Run& run = m_runs[at];
    if (run.kind & kNoLine || line < run.line)
        return 0;
    const std::int64_t end =
        at + 1 < m_runs.size() ? m_runs[at + 1].row : std::int64_t(m_count) + 1;
    const std::int64_t r = run.row + (line - run.line);
    return r < end ? std::int32_t(r) : 0;
}

std::int32_t RowTable::RowOfLine(std::int64_t line) const
{
    if (line < 1 || m_runs.empty())
        return 0;
    // Lines are mostly looked up in order: the run last read or the next one.
    const std::size_t hint = m_hint.load(std::memory_order_relaxed);
    for (std::size_t at = hint; at < m_runs.size() && at <= hint + 1; ++at) {
        if (const std::int32_t r = RowInRun(at, line)) {
            Remember(at);
            return r;
        }
    }
    const auto after =
        std::upper_bound(m_runs.begin(), m_runs.end(), line,
                         [](std::int64_t value, const Run& run) { return value < run.line; });
    if (after == m_runs.begin())
        return 0;
    const std::size_t at = std::size_t(after - m_runs.begin()) - 1;
    const std::int32_t r = RowInRun(at, line);
    if (r > 0)
        Remember(at);
    return r;
}

std::int32_t RowTable::NextLineAt(std::int64_t r) const
{
    if (m_runs.empty() || r < 1)
        return 1;
    const std::int32_t at = std::int32_t(std::min<std::int64_t>(r, m_count + 1));
    const Run& run = m_runs[RunOf(std::min(at, m_count))];
    return run.kind & kNoLine ? run.line : run.line + (at - run.row);
}

bool RowTable::Joins(const Run& last, const Run& next)
{
    if (last.kind != next.kind || last.result != next.result)
        return false;
    return (next.kind & kNoLine) != 0 || std::int64_t(next.line) - last.line == next.row - last.row;
}

void RowTable::Splice(std::int32_t first, std::int32_t count, const RowTable& rows,
                      std::int64_t lineShift, std::int64_t resultShift)
{
    const std::int32_t end = std::min(first + count, m_count + 1);
    const std::int32_t shift = rows.m_count - (end - first);
    // Runs before first stay (the one first cuts ends where the new rows begin); the
    // run end falls in is cut to begin at end.
    std::size_t keep = 0;
    if (!m_runs.empty() && first > 1)
        keep = RunOf(first - 1) + 1;
    std::size_t tail = m_runs.size();
    Run cut{};
    bool hasCut = false;
    if (end <= m_count) {
        tail = RunOf(end);
        cut = m_runs[tail];
        if (!(cut.kind & kNoLine))
            cut.line += end - cut.row;
        cut.row = end;
        hasCut = true;
        ++tail;
    }
    std::vector<Run> middle;
    middle.reserve(rows.m_runs.size() + 1);
    for (Run run : rows.m_runs) {
        run.row += first - 1;
        middle.push_back(run);
    }
    if (hasCut)
        middle.push_back(cut);
    const std::size_t moved =
        std::size_t(std::distance(middle.begin(), middle.end())) - (hasCut ? 1 : 0);
    m_runs.erase(m_runs.begin() + std::ptrdiff_t(keep), m_runs.begin() + std::ptrdiff_t(tail));
    m_runs.insert(m_runs.begin() + std::ptrdiff_t(keep), middle.begin(), middle.end());
    // The rows from end on move.
    for (std::size_t i = keep + moved; i < m_runs.size(); ++i) {
        Run& run = m_runs[i];
        run.row += shift;
        run.line = std::int32_t(run.line + lineShift);
        if (run.result != 0)
            run.result = std::uint32_t(std::int64_t(run.result) + resultShift);
    }
    m_count += shift;
    m_hint = 0;
    // The runs at the two seams join where Add would have made one run.
    const std::size_t seams[2] = {keep + moved, keep};
    for (const std::size_t at : seams) {
        if (at > 0 && at < m_runs.size() && Joins(m_runs[at - 1], m_runs[at]))
            m_runs.erase(m_runs.begin() + std::ptrdiff_t(at));
    }
}
