#include "textmodel/RowRuns.h"

#include <algorithm>
#include <iterator>

void RowRuns::Clear()
{
    std::vector<Chunk>().swap(m_chunks);
    m_count = 0;
}

void RowRuns::Add(std::int32_t row)
{
    ++m_count;
    if (!m_chunks.empty()) {
        const Run last = Get(Prev(At{m_chunks.size(), 0}));
        if (row - last.row == m_count - last.number)
            return;
    }
    if (m_chunks.empty() || m_chunks.back().runs.size() >= kChunk)
        m_chunks.emplace_back();
    Chunk& chunk = m_chunks.back();
    chunk.runs.push_back({row - chunk.rowShift, m_count - chunk.numberShift});
}

RowRuns::Run RowRuns::Get(At at) const
{
    const Chunk& chunk = m_chunks[at.chunk];
    const Run& run = chunk.runs[at.run];
    return {run.row + chunk.rowShift, run.number + chunk.numberShift};
}

RowRuns::At RowRuns::Next(At at) const
{
    if (++at.run < m_chunks[at.chunk].runs.size())
        return at;
    return {at.chunk + 1, 0};
}

RowRuns::At RowRuns::Prev(At at) const
{
    if (at.run > 0)
        return {at.chunk, at.run - 1};
    return {at.chunk - 1, m_chunks[at.chunk - 1].runs.size() - 1};
}

RowRuns::At RowRuns::AfterRow(std::int64_t value) const
{
    const auto chunk = std::upper_bound(
        m_chunks.begin(), m_chunks.end(), value, [](std::int64_t v, const Chunk& c) {
            return v < std::int64_t(c.runs.front().row) + c.rowShift;
        });
    if (chunk == m_chunks.begin())
        return {};
    const std::size_t c = std::size_t(chunk - m_chunks.begin()) - 1;
    const std::vector<Run>& runs = m_chunks[c].runs;
    const auto run = std::upper_bound(runs.begin(), runs.end(), value - m_chunks[c].rowShift,
                                      [](std::int64_t v, const Run& r) { return v < r.row; });
    if (run == runs.end())
        return {c + 1, 0};
    return {c, std::size_t(run - runs.begin())};
}

RowRuns::At RowRuns::AfterNumber(std::int64_t value) const
{
    const auto chunk = std::upper_bound(
        m_chunks.begin(), m_chunks.end(), value, [](std::int64_t v, const Chunk& c) {
            return v < std::int64_t(c.runs.front().number) + c.numberShift;
        });
    if (chunk == m_chunks.begin())
        return {};
    const std::size_t c = std::size_t(chunk - m_chunks.begin()) - 1;
    const std::vector<Run>& runs = m_chunks[c].runs;
    const auto run = std::upper_bound(runs.begin(), runs.end(), value - m_chunks[c].numberShift,
                                      [](std::int64_t v, const Run& r) { return v < r.number; });
    if (run == runs.end())
        return {c + 1, 0};
    return {c, std::size_t(run - runs.begin())};
}

std::int32_t RowRuns::RowOf(std::int64_t n) const
{
    if (n < 1 || m_count == 0)
        return 0;
    const std::int32_t number = std::int32_t(std::min<std::int64_t>(n, m_count));
    const Run run = Get(Prev(AfterNumber(number)));
    return run.row + (number - run.number);
}

std::int32_t RowRuns::NumberOf(std::int64_t r) const
{
    const At after = AfterRow(r);
    if (after.chunk == 0 && after.run == 0)
        return 0;
    const Run run = Get(Prev(after));
    const std::int64_t number = run.number + (r - run.row);
    return number < EndNumber(after) ? std::int32_t(number) : 0;
}

std::int32_t RowRuns::RowsBefore(std::int32_t r) const
{
    const At after = AfterRow(std::int64_t(r) - 1);
    if (after.chunk == 0 && after.run == 0)
        return 0;
    const Run run = Get(Prev(after));
    return std::min(run.number + (r - run.row), EndNumber(after)) - 1;
}

std::size_t RowRuns::CutAtRow(std::int32_t row)
{
    const At at = AfterRow(std::int64_t(row) - 1);
    if (IsEnd(at))
        return m_chunks.size();
    if (at.run == 0)
        return at.chunk;
    Chunk& chunk = m_chunks[at.chunk];
    Chunk tail;
    tail.rowShift = chunk.rowShift;
    tail.numberShift = chunk.numberShift;
    tail.runs.assign(chunk.runs.begin() + std::ptrdiff_t(at.run), chunk.runs.end());
    chunk.runs.resize(at.run);
    m_chunks.insert(m_chunks.begin() + std::ptrdiff_t(at.chunk) + 1, std::move(tail));
    return at.chunk + 1;
}

void RowRuns::Settle(Chunk& chunk)
{
    for (Run& run : chunk.runs) {
        run.row += chunk.rowShift;
        run.number += chunk.numberShift;
    }
    chunk.rowShift = chunk.numberShift = 0;
}

RowRuns::At RowRuns::Locate(std::size_t index) const
{
    At at;
    while (at.chunk < m_chunks.size() && index >= m_chunks[at.chunk].runs.size())
        index -= m_chunks[at.chunk++].runs.size();
    at.run = index;
    return at;
}

std::size_t RowRuns::RunCount() const
{
    std::size_t count = 0;
    for (const Chunk& chunk : m_chunks)
        count += chunk.runs.size();
    return count;
}

void RowRuns::JoinAt(std::size_t index)
{
    if (index == 0 || index >= RunCount())
        return;
    const At at = Locate(index);
    const Run run = Get(at);
    const Run before = Get(Prev(at));
    if (run.row - before.row != run.number - before.number)
        return;
    std::vector<Run>& runs = m_chunks[at.chunk].runs;
    runs.erase(runs.begin() + std::ptrdiff_t(at.run));
    if (runs.empty())
        m_chunks.erase(m_chunks.begin() + std::ptrdiff_t(at.chunk));
}

void RowRuns::JoinChunks(std::size_t lo, std::size_t hi)
{
    for (std::size_t c = lo; c + 1 < m_chunks.size() && c < hi;) {
        Chunk& chunk = m_chunks[c];
        Chunk& next = m_chunks[c + 1];
        if (chunk.runs.size() + next.runs.size() > kChunk) {
            ++c;
            continue;
        }
        Settle(chunk);
        Settle(next);
        chunk.runs.insert(chunk.runs.end(), next.runs.begin(), next.runs.end());
        m_chunks.erase(m_chunks.begin() + std::ptrdiff_t(c) + 1);
        --hi;
    }
}

void RowRuns::Splice(std::int32_t first, std::int32_t end, const RowRuns& rows,
                     std::int32_t rowShift)
{
    const std::int32_t before = RowsBefore(first);
    const std::int32_t upTo = RowsBefore(end);
    const std::int32_t numberShift = rows.m_count - (upTo - before);
    std::vector<Run> middle;
    for (At at; !rows.IsEnd(at); at = rows.Next(at)) {
        Run run = rows.Get(at);
        run.number += before;
        middle.push_back(run);
    }
    const std::size_t fresh = middle.size();
    const At tail = AfterRow(std::int64_t(end) - 1);
    if (upTo < m_count && (IsEnd(tail) || Get(tail).number != upTo + 1)) {
        // The first row at or after end, in the run that holds it, moved with the rows.
        const Run holder = Get(Prev(tail));
        middle.push_back(
            {holder.row + (upTo + 1 - holder.number) + rowShift, upTo + 1 + numberShift});
    }
    // Runs of rows before first stay; the runs of rows from first up to end go, and the
    // rows from end on move by one shift a chunk.
    const std::size_t keep = CutAtRow(first);
    const std::size_t cut = CutAtRow(end);
    m_chunks.erase(m_chunks.begin() + std::ptrdiff_t(keep), m_chunks.begin() + std::ptrdiff_t(cut));
    for (std::size_t c = keep; c < m_chunks.size(); ++c) {
        m_chunks[c].rowShift += rowShift;
        m_chunks[c].numberShift += numberShift;
    }
    std::vector<Chunk> made;
    for (std::size_t k = 0; k < middle.size(); k += kChunk) {
        Chunk chunk;
        chunk.runs.assign(middle.begin() + std::ptrdiff_t(k),
                          middle.begin() + std::ptrdiff_t(std::min(k + kChunk, middle.size())));
        made.push_back(std::move(chunk));
    }
    m_chunks.insert(m_chunks.begin() + std::ptrdiff_t(keep), std::make_move_iterator(made.begin()),
                    std::make_move_iterator(made.end()));
    m_count += numberShift;
    // The runs at the two seams join where Add would have made one run.
    std::size_t index = 0;
    for (std::size_t c = 0; c < keep; ++c)
        index += m_chunks[c].runs.size();
    JoinAt(index + fresh);
    JoinAt(index);
    JoinChunks(keep > 0 ? keep - 1 : 0, keep + made.size() + 1);
}

void RowRuns::Spans(std::vector<std::pair<std::int32_t, std::int32_t>>& out) const
{
    out.clear();
    for (At at; !IsEnd(at); at = Next(at)) {
        const Run run = Get(at);
        const std::int32_t end = EndNumber(Next(at));
        out.emplace_back(run.row, run.row + (end - run.number) - 1);
    }
}

bool RowRuns::RunFrom(std::int64_t r, std::int32_t& first, std::int32_t& last) const
{
    At at = AfterRow(r);
    if (at.chunk != 0 || at.run != 0)
        at = Prev(at);
    for (; !IsEnd(at); at = Next(at)) {
        const Run run = Get(at);
        first = run.row;
        last = run.row + (EndNumber(Next(at)) - run.number) - 1;
        if (last >= r)
            return true;
    }
    return false;
}
