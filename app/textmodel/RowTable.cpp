/*
 * Maps rows to lines and change records, and lines back to rows, through runs that keep the values
 * of their first row. Add extends or starts a run at the end, and lookups try the runs around the
 * last one read before searching all of them. Splice puts another table's runs in place of a range
 * and moves what lies below by a shift per chunk, which Read applies when a run is fetched. Row
 * and line shifts can always wait in the chunk, but a record shift is written into the runs when
 * it would leave the valid range.
 */
#include "textmodel/RowTable.h"

#include <algorithm>

RowTable::Run RowTable::Traits::Read(const Run& kept, const State& state)
{
    return Moved(kept, state.shift);
}

RowTable::Run RowTable::Moved(Run run, const Shift& by)
{
    run.row += by.row;
    run.line = std::int32_t(run.line + by.line);
    // Record 0 means no record, so it must stay 0 under any shift.
    if (run.result != 0)
        run.result = std::uint32_t(run.result + by.result);
    return run;
}

// Adds a shift to a chunk, leaving the runs alone while every nonzero record stays within 1 to
// UINT32_MAX. With records 5 to 9 and a shift of -5, the lowest would read as 0, so the records
// are rewritten to 0 and 4 and the bounds rebuilt. Once written as 0 a record no longer moves; a
// pending shift would bring it back at the next move by +5.
void RowTable::Traits::Move(std::vector<Run>& runs, State& state, const Shift& by)
{
    state.shift.row += by.row;
    state.shift.line += by.line;
    const std::int64_t result = state.shift.result + by.result;
    if (state.low > state.high ||
        (state.low + result >= 1 && state.high + result <= std::int64_t(UINT32_MAX))) {
        state.shift.result = result;
        return;
    }
    for (Run& run : runs) {
        if (run.result != 0)
            run.result = std::uint32_t(std::int64_t(run.result) + result);
    }
    state.shift.result = 0;
    state.low = UINT32_MAX;
    state.high = 0;
    for (const Run& run : runs)
        Kept(state, run);
}

void RowTable::Traits::Settle(std::vector<Run>& runs, State& state)
{
    for (Run& run : runs)
        run = Read(run, state);
    state = State{};
    // The bounds describe the numbers as kept, without the shift, so they are taken anew from the
    // rewritten runs.
    for (const Run& run : runs)
        Kept(state, run);
}

void RowTable::Traits::Kept(State& state, const Run& run)
{
    // A copy: the run is packed, and std::min takes its arguments by reference.
    const std::uint32_t result = run.result;
    if (result == 0)
        return;
    state.low = std::min(state.low, result);
    state.high = std::max(state.high, result);
}

// The hint is not carried over: the new table starts with none, and the source is left empty but
// usable.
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
    m_runs.Clear();
    m_count = 0;
    m_hint = 0;
    m_firstLine = 1;
}

void RowTable::StartAt(std::int32_t line)
{
    // Clear sets the first line back to 1, so it has to come before the assignment.
    Clear();
    m_firstLine = line;
}

void RowTable::Add(const stVirtRow& row, std::uint32_t result)
{
    const std::int32_t r = ++m_count;
    const std::optional<Run> last =
        m_runs.Empty() ? std::nullopt : std::optional<Run>(m_runs.Back());
    if (row.line == 0) {
        const unsigned char kind = row.kind | kNoLine;
        if (last && last->kind == kind && last->result == result)
            return;
        // The line after the last one shown above.
        std::int32_t next = m_firstLine;
        if (last)
            next = last->kind & kNoLine ? last->line : last->line + (r - last->row);
        m_runs.Append({r, next, result, kind});
        return;
    }
    if (!last || last->kind != row.kind || last->result != result ||
        std::int64_t(row.line) - last->line != r - last->row)
        m_runs.Append({r, row.line, result, row.kind});
}

std::optional<RowTable::Place> RowTable::Hint() const
{
    const std::uint64_t hint = m_hint.load(std::memory_order_relaxed);
    const Place at{std::size_t(hint >> 32), std::size_t(hint & 0xffffffffu)};
    // Holds only tells that the place exists, not that it is the wanted run, so callers still test
    // the row or line.
    return m_runs.Holds(at) ? std::optional<Place>(at) : std::nullopt;
}

RowTable::Place RowTable::Remember(Place at) const
{
    m_hint.store(std::uint64_t(at.chunk) << 32 | at.run, std::memory_order_relaxed);
    return at;
}

bool RowTable::HoldsRow(Place at, std::int32_t r) const
{
    const Place next = m_runs.Next(at);
    return m_runs.Get(at).row <= r && (m_runs.IsEnd(next) || r < m_runs.Get(next).row);
}

// Expects r from 1 to m_count: HoldsRow puts no upper end on the last run. The run before the
// hint, the hint and the one after are tried first, which covers walks in both directions.
RowTable::Place RowTable::RunOf(std::int32_t r) const
{
    if (const std::optional<Place> hint = Hint()) {
        Place at = Runs::IsBegin(*hint) ? *hint : m_runs.Prev(*hint);
        for (int tried = 0; tried < 3 && !m_runs.IsEnd(at); ++tried, at = m_runs.Next(at)) {
            if (HoldsRow(at, r))
                return Remember(at);
        }
    }
    const Place after = m_runs.After(r, [](const Run& run) { return run.row; });
    return Remember(m_runs.Prev(after));
}

std::optional<stVirtRow> RowTable::At(std::int64_t r) const
{
    if (r < 1 || r > m_count)
        return std::nullopt;
    const Run run = m_runs.Get(RunOf(std::int32_t(r)));
    stVirtRow row;
    row.line = run.kind & kNoLine ? 0 : run.line + (std::int32_t(r) - run.row);
    row.kind = run.kind & static_cast<unsigned char>(~kNoLine);
    return row;
}

std::uint32_t RowTable::ResultAt(std::int64_t r) const
{
    return r < 1 || r > m_count ? 0 : m_runs.Get(RunOf(std::int32_t(r))).result;
}

std::int32_t RowTable::RowInRun(Place at, std::int64_t line) const
{
    const Run run = m_runs.Get(at);
    if (run.kind & kNoLine || line < run.line)
        return 0;
    const Place next = m_runs.Next(at);
    const std::int64_t end =
        m_runs.IsEnd(next) ? std::int64_t(m_count) + 1 : std::int64_t(m_runs.Get(next).row);
    const std::int64_t r = run.row + (line - run.line);
    return r < end ? std::int32_t(r) : 0;
}

std::int32_t RowTable::RowOfLine(std::int64_t line) const
{
    if (line < 1 || m_runs.Empty())
        return 0;
    // Lines are mostly looked up in order: the run last read or the next one.
    if (const std::optional<Place> hint = Hint()) {
        Place at = *hint;
        for (int tried = 0; tried < 2 && !m_runs.IsEnd(at); ++tried, at = m_runs.Next(at)) {
            if (const std::int32_t r = RowInRun(at, line)) {
                Remember(at);
                return r;
            }
        }
    }
    // A padding run may hold the same line as the run after it that shows that line. Taking the
    // last run at or before line picks the one that shows it; if only padding stands there,
    // RowInRun gives 0.
    const Place after = m_runs.After(line, [](const Run& run) { return run.line; });
    if (Runs::IsBegin(after))
        return 0;
    const Place at = m_runs.Prev(after);
    const std::int32_t r = RowInRun(at, line);
    if (r > 0)
        Remember(at);
    return r;
}

std::int32_t RowTable::NextLineAt(std::int64_t r) const
{
    if (m_runs.Empty() || r < 1)
        return 1;
    const std::int32_t at = std::int32_t(std::min<std::int64_t>(r, m_count + 1));
    const Run run = m_runs.Get(RunOf(std::min(at, m_count)));
    return run.kind & kNoLine ? run.line : run.line + (at - run.row);
}

// Must agree with the tests in Add, or a spliced table would differ in its runs from one built row
// by row.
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
    // Replacing rows 4 and 5 of ten by five rows gives end = 6 and a row shift of 5 - 2 = 3, so
    // old row 6 becomes row 9.
    const Shift below{rows.m_count - (end - first), lineShift, resultShift};
    std::vector<Run> middle;
    for (Place at; !rows.m_runs.IsEnd(at); at = rows.m_runs.Next(at)) {
        Run run = rows.m_runs.Get(at);
        // Only the row is moved: the lines and records in rows must already be numbered as they
        // stand after the splice.
        run.row += first - 1;
        middle.push_back(run);
    }
    const std::size_t fresh = middle.size();
    if (end <= m_count) {
        // The run end falls in, cut to begin at end, moved with the rows below.
        Run cut = m_runs.Get(RunOf(end));
        if (cut.row != end) {
            if (!(cut.kind & kNoLine))
                cut.line += end - cut.row;
            cut.row = end;
            middle.push_back(Moved(cut, below));
        }
    }
    // Runs of rows before first stay; the runs of rows from first up to end go, and the
    // rows from end on move by one shift a chunk.
    const auto row = [](const Run& run) { return run.row; };
    const std::size_t keep = m_runs.CutAt(m_runs.After(std::int64_t(first) - 1, row));
    const std::size_t cut = m_runs.CutAt(m_runs.After(std::int64_t(end) - 1, row));
    const std::size_t made = m_runs.Replace(keep, cut, middle, below);
    m_count += below.row;
    m_hint = 0;
    // The runs at the two seams join where Add would have made one run.
    const std::size_t index = m_runs.IndexOf(keep);
    // index + fresh is where the new rows meet the rows below. It is joined before the upper seam,
    // since a join there could change the positions after it.
    m_runs.JoinAt(index + fresh, Joins);
    m_runs.JoinAt(index, Joins);
    m_runs.JoinChunks(keep > 0 ? keep - 1 : 0, keep + made + 1);
}
