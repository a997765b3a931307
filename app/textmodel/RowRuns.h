// The rows of one show mode (the differing rows with their padding, or the matching
// rows) numbered in order from 1, kept as runs of consecutive rows: a pair with few
// differences needs a few runs instead of an entry per row in each direction.
#pragma once

#include "textmodel/ChunkedRuns.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class RowRuns
{
public:
    void Clear();
    // Rows come in increasing order; each gets the next number.
    void Add(std::int32_t row);
    std::int32_t Count() const { return m_count; }
    // The row numbered n (n past the last gives the last row); 0 for n < 1 or no rows.
    std::int32_t RowOf(std::int64_t n) const;
    // The number of row r (0 when r is not one of these rows).
    std::int32_t NumberOf(std::int64_t r) const;
    // Replaces the rows from first up to end (not included) by those of rows (each at
    // or after first); the rows from end on move by rowShift.
    void Splice(std::int32_t first, std::int32_t end, const RowRuns& rows, std::int32_t rowShift);
    // The runs of consecutive rows, first and last row of each.
    void Spans(std::vector<std::pair<std::int32_t, std::int32_t>>& out) const;
    // The run holding row r, or else the first after it: its first and last row; false
    // when no run ends at or after r.
    bool RunFrom(std::int64_t r, std::int32_t& first, std::int32_t& last) const;

private:
    struct Run
    {
        std::int32_t row;    // its first row
        std::int32_t number; // the number of that row
    };
    // Runs in chunks: a splice moves the runs of its chunk and one offset in each chunk
    // below it, not every run below. A run's row and number are its chunk's shifts added
    // to those kept.
    struct Shift
    {
        std::int32_t row = 0;
        std::int32_t number = 0;
    };
    struct Traits
    {
        using Run = RowRuns::Run;
        using Shift = RowRuns::Shift;
        using State = RowRuns::Shift;
        static Run Read(const Run& kept, const Shift& shift);
        static void Move(std::vector<Run>& runs, Shift& shift, const Shift& by);
        static void Settle(std::vector<Run>& runs, Shift& shift);
        static void Kept(Shift&, const Run&) {}
    };
    using Runs = ChunkedRuns<Traits>;
    using At = Runs::At;

    // The first run whose row (number) is above value.
    At AfterRow(std::int64_t value) const;
    At AfterNumber(std::int64_t value) const;
    // The number of the first row after the run before at.
    std::int32_t EndNumber(At at) const
    {
        return m_runs.IsEnd(at) ? m_count + 1 : m_runs.Get(at).number;
    }
    // How many of the rows stand before row r.
    std::int32_t RowsBefore(std::int32_t r) const;

    Runs m_runs;
    std::int32_t m_count = 0;
    // The run before the one AfterRow last found (its chunk in the high half): the map
    // and the panes read rows mostly in order. Read on any thread, and only a guess,
    // checked before use; a copy starts without one.
    struct Hint
    {
        Hint() = default;
        Hint(const Hint&) {}
        Hint& operator=(const Hint&)
        {
            at = 0;
            return *this;
        }
        mutable std::atomic<std::uint64_t> at{0};
    };
    Hint m_hint;
};
