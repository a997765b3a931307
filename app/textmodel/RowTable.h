// The virtual rows of one slot, numbered from 1, kept as runs: rows in a run show
// consecutive lines (or are all padding) and share their kind, so a pair with few
// differences needs a few runs instead of an entry per row.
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
    // Appends the next row.
    void Add(const stVirtRow& row);
    std::int32_t Count() const { return m_count; }
    // Row r, or nothing outside 1 to Count().
    std::optional<stVirtRow> At(std::int64_t r) const;

private:
#pragma pack(push, 1)
    // Packed: a table of single-row runs takes little more than a row each.
    struct Run
    {
        std::int32_t row;  // its first row
        std::int32_t line; // the line of that row (0 for padding)
        unsigned char kind;
    };
#pragma pack(pop)
    std::size_t RunOf(std::int32_t r) const;
    std::size_t Remember(std::size_t run) const;

    std::vector<Run> m_runs;
    std::int32_t m_count = 0;
    // The run last read: rows are mostly read in order. Read on any thread, and only
    // a guess, checked before use.
    mutable std::atomic<std::size_t> m_hint{0};
};
