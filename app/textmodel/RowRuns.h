// The rows of one show mode (the differing rows with their padding, or the matching
// rows) numbered in order from 1, kept as runs of consecutive rows: a pair with few
// differences needs a few runs instead of an entry per row in each direction.
#pragma once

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
    // How many of the rows stand before row r.
    std::int32_t RowsBefore(std::int32_t r) const;

    struct Run
    {
        std::int32_t row;    // its first row
        std::int32_t number; // the number of that row
    };
    std::vector<Run> m_runs;
    std::int32_t m_count = 0;
};
