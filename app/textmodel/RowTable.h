// The virtual rows of one slot, numbered from 1, kept as runs: rows in a run show
// consecutive lines (or are all padding) and share their kind and change record, so
// a pair with few differences needs a few runs instead of an entry per row. Rows show
// their slot's lines in increasing order, so a line's row is found from the runs too.
//
// No lock: a table belongs to its line store, which one thread at a time uses (see
// CText3ModeResultWrapper); only the read hint is shared, as a guess.
#pragma once

#include "textmodel/stVirtRow.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class RowTable
{
public:
    RowTable() = default;
    RowTable(RowTable&& other) noexcept;
    RowTable& operator=(RowTable&& other) noexcept;

    void Clear();
    // Appends the next row; result: the number of the change record of its line.
    void Add(const stVirtRow& row, std::uint32_t result);
    std::int32_t Count() const { return m_count; }
    // Row r, or nothing outside 1 to Count().
    std::optional<stVirtRow> At(std::int64_t r) const;
    // The change record number of row r's line (0 outside the rows).
    std::uint32_t ResultAt(std::int64_t r) const;
    // The row that shows line, 0 when none does.
    std::int32_t RowOfLine(std::int64_t line) const;

private:
#pragma pack(push, 1)
    // Packed: a table of single-row runs takes little more than a row each.
    struct Run
    {
        std::int32_t row; // its first row
        // The line of that row; for rows without a line, the line after the lines
        // shown above them, so that the runs stay in the order of their lines.
        std::int32_t line;
        std::uint32_t result;
        unsigned char kind; // with kNoLine for rows without a line
    };
#pragma pack(pop)
    static constexpr unsigned char kNoLine = 0x80;

    std::size_t RunOf(std::int32_t r) const;
    // The row of run at that shows line, 0 when the run does not show it.
    std::int32_t RowInRun(std::size_t at, std::int64_t line) const;
    std::size_t Remember(std::size_t run) const;

    std::vector<Run> m_runs;
    std::int32_t m_count = 0;
    // The run last read: rows are mostly read in order. Read on any thread, and only
    // a guess, checked before use.
    mutable std::atomic<std::size_t> m_hint{0};
};
