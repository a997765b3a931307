/*
 * Translates between rows and their numbers through runs that each keep only a first row and its
 * number. Lookups ask for the first run above a value, take the run before it and step inside it,
 * with the next run's number (or the count plus one) marking where it stops. Add builds the runs
 * in order; Splice works out its counts from the old runs before it cuts, replaces and joins them.
 */
#include "textmodel/RowRuns.h"

#include <algorithm>

RowRuns::Run RowRuns::Traits::Read(const Run& kept, const Shift& shift)
{
    return {kept.row + shift.row, kept.number + shift.number};
}

void RowRuns::Traits::Move(std::vector<Run>&, Shift& shift, const Shift& by)
{
    // The kept runs stay as they are; Read adds the shift, so moving a chunk costs the same
    // however many runs it has.
    shift.row += by.row;
    shift.number += by.number;
}

void RowRuns::Traits::Settle(std::vector<Run>& runs, Shift& shift)
{
    for (Run& run : runs)
        run = Read(run, shift);
    shift = Shift{};
}

void RowRuns::Clear()
{
    m_runs.Clear();
    m_count = 0;
    m_hint.at = 0;
}

void RowRuns::Add(std::int32_t row)
{
    ++m_count;
    if (!m_runs.Empty()) {
        const Run last = m_runs.Back();
        // A row continues the run when row and number advanced equally: after a run from row 5,
        // number 1, row 6 gets number 2 and joins (1 == 1), while row 9 as number 3 starts a run
        // (4 != 2).
        if (row - last.row == m_count - last.number)
            return;
    }
    m_runs.Append({row, m_count});
}

RowRuns::At RowRuns::AfterRow(std::int64_t value) const
{
    const auto row = [](const Run& run) { return run.row; };
    // Chunk and run share one atomic value, so a reader never pairs halves of two writes. A stale
    // hint does no harm: a run starting at or before value is a valid place to search from.
    const std::uint64_t hint = m_hint.at.load(std::memory_order_relaxed);
    const At from{std::size_t(hint >> 32), std::size_t(hint & 0xffffffffu)};
    const At after = m_runs.Holds(from) && m_runs.Get(from).row <= value
                         ? m_runs.AfterFrom(from, value, row)
                         : m_runs.After(value, row);
    if (!Runs::IsBegin(after)) {
        const At before = m_runs.Prev(after);
        m_hint.at.store(std::uint64_t(before.chunk) << 32 | before.run, std::memory_order_relaxed);
    }
    return after;
}

RowRuns::At RowRuns::AfterNumber(std::int64_t value) const
{
    return m_runs.After(value, [](const Run& run) { return run.number; });
}

std::int32_t RowRuns::RowOf(std::int64_t n) const
{
    if (n < 1 || m_count == 0)
        return 0;
    // Clamped before narrowing, so a huge n gives the last row; number is at least 1, so a run
    // before the one found exists.
    const std::int32_t number = std::int32_t(std::min<std::int64_t>(n, m_count));
    const Run run = m_runs.Get(m_runs.Prev(AfterNumber(number)));
    return run.row + (number - run.number);
}

std::int32_t RowRuns::NumberOf(std::int64_t r) const
{
    const At after = AfterRow(r);
    if (Runs::IsBegin(after))
        return 0;
    const Run run = m_runs.Get(m_runs.Prev(after));
    const std::int64_t number = run.number + (r - run.row);
    // A row in the gap after a run computes a number that belongs to the next run: with runs {5,
    // 1} and {9, 3}, row 7 gives 3, which is not below 3, so 0.
    return number < EndNumber(after) ? std::int32_t(number) : 0;
}

std::int32_t RowRuns::RowsBefore(std::int32_t r) const
{
    const At after = AfterRow(std::int64_t(r) - 1);
    if (Runs::IsBegin(after))
        return 0;
    const Run run = m_runs.Get(m_runs.Prev(after));
    // The minimum handles r in a gap: with runs {5, 1} and {9, 3}, r = 8 gives min(4, 3) - 1 = 2.
    return std::min(run.number + (r - run.row), EndNumber(after)) - 1;
}

void RowRuns::Splice(std::int32_t first, std::int32_t end, const RowRuns& rows,
                     std::int32_t rowShift)
{
    const std::int32_t before = RowsBefore(first);
    const std::int32_t upTo = RowsBefore(end);
    const std::int32_t numberShift = rows.m_count - (upTo - before);
    std::vector<Run> middle;
    for (At at; !rows.m_runs.IsEnd(at); at = rows.m_runs.Next(at)) {
        Run run = rows.m_runs.Get(at);
        run.number += before;
        middle.push_back(run);
    }
    const std::size_t fresh = middle.size();
    const At tail = AfterRow(std::int64_t(end) - 1);
    // True when the run found does not itself begin with the first surviving row, which then sits
    // inside the run before and would go with it.
    if (upTo < m_count && (m_runs.IsEnd(tail) || m_runs.Get(tail).number != upTo + 1)) {
        // The first row at or after end, in the run that holds it, moved with the rows.
        const Run holder = m_runs.Get(m_runs.Prev(tail));
        middle.push_back(
            {holder.row + (upTo + 1 - holder.number) + rowShift, upTo + 1 + numberShift});
    }
    // Runs of rows before first stay; the runs of rows from first up to end go, and the
    // rows from end on move by one shift a chunk.
    const std::size_t keep = m_runs.CutAt(AfterRow(std::int64_t(first) - 1));
    // Looked up again instead of reusing tail, which was found before the cut at keep.
    const std::size_t cut = m_runs.CutAt(AfterRow(std::int64_t(end) - 1));
    const std::size_t made = m_runs.Replace(keep, cut, middle, {rowShift, numberShift});
    m_count += numberShift;
    // The runs at the two seams join where Add would have made one run.
    const auto joins = [](const Run& last, const Run& next) {
        return next.row - last.row == next.number - last.number;
    };
    const std::size_t index = m_runs.IndexOf(keep);
    // The lower seam goes first, while index + fresh still counts from the runs as Replace left
    // them.
    m_runs.JoinAt(index + fresh, joins);
    m_runs.JoinAt(index, joins);
    m_runs.JoinChunks(keep > 0 ? keep - 1 : 0, keep + made + 1);
}

void RowRuns::Spans(std::vector<std::pair<std::int32_t, std::int32_t>>& out) const
{
    out.clear();
    for (At at; !m_runs.IsEnd(at); at = m_runs.Next(at)) {
        const Run run = m_runs.Get(at);
        const std::int32_t end = EndNumber(m_runs.Next(at));
        out.emplace_back(run.row, run.row + (end - run.number) - 1);
    }
}

bool RowRuns::RunFrom(std::int64_t r, std::int32_t& first, std::int32_t& last) const
{
    At at = AfterRow(r);
    if (!Runs::IsBegin(at))
        at = m_runs.Prev(at);
    for (; !m_runs.IsEnd(at); at = m_runs.Next(at)) {
        const Run run = m_runs.Get(at);
        first = run.row;
        // When r lies in a gap this run ends before it and the loop takes the next. Both outputs
        // are overwritten even if the result is then false.
        last = run.row + (EndNumber(m_runs.Next(at)) - run.number) - 1;
        if (last >= r)
            return true;
    }
    return false;
}
