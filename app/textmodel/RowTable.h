// The virtual rows of one slot, numbered from 1, kept as runs: rows in a run show
// consecutive lines (or are all padding) and share their kind and change record, so
// a pair with few differences needs a few runs instead of an entry per row. Rows show
// their slot's lines in increasing order, so a line's row is found from the runs too.
// The runs are kept in chunks, so that a splice moves the rows below it by one shift a
// chunk.
//
// No lock: a table belongs to its line store, which one thread at a time uses (see
// CText3ModeResultWrapper); only the read hint is shared, as a guess.
#pragma once

#include "textmodel/ChunkedRuns.h"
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
    // Empties the table for rows that follow rows above it ending before line: a row
    // without a line stands at line until a row shows one.
    void StartAt(std::int32_t line);
    // Appends the next row; result: the number of the change record of its line.
    void Add(const stVirtRow& row, std::uint32_t result);
    std::int32_t Count() const { return m_count; }
    // Row r, or nothing outside 1 to Count().
    std::optional<stVirtRow> At(std::int64_t r) const;
    // The change record number of row r's line (0 outside the rows).
    std::uint32_t ResultAt(std::int64_t r) const;
    // The row that shows line, 0 when none does.
    std::int32_t RowOfLine(std::int64_t line) const;
    // The line the layout stood at when it laid out row r: the line it shows, or for a
    // row without one the line after those shown above it (Count() + 1 gives the line
    // after the last one shown).
    std::int32_t NextLineAt(std::int64_t r) const;
    // Replaces rows first .. first + count - 1 by the rows of `rows` (numbered from 1
    // there); the rows below follow, their lines moved by lineShift and their nonzero
    // record numbers by resultShift. The runs come out as Add would have built them.
    void Splice(std::int32_t first, std::int32_t count, const RowTable& rows,
                std::int64_t lineShift, std::int64_t resultShift);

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

    // What a splice moves the rows below it by; record 0 never moves.
    struct Shift
    {
        std::int32_t row = 0;
        std::int64_t line = 0;
        std::int64_t result = 0;
    };
    // A chunk's shift, and bounds of the nonzero records it keeps: a shift that would
    // take one of them to 0 or past the largest number moves each run, as it always did.
    struct State
    {
        Shift shift;
        std::uint32_t low = UINT32_MAX;
        std::uint32_t high = 0;
    };
    struct Traits
    {
        using Run = RowTable::Run;
        using Shift = RowTable::Shift;
        using State = RowTable::State;
        static Run Read(const Run& kept, const State& state);
        static void Move(std::vector<Run>& runs, State& state, const Shift& by);
        static void Settle(std::vector<Run>& runs, State& state);
        static void Kept(State& state, const Run& run);
    };
    using Runs = ChunkedRuns<Traits>;
    using Place = Runs::At;

    // The run moved by a splice above it.
    static Run Moved(Run run, const Shift& by);
    Place RunOf(std::int32_t r) const;
    // Whether the run at holds row r.
    bool HoldsRow(Place at, std::int32_t r) const;
    // Whether next continues last as one run, as Add joins them.
    static bool Joins(const Run& last, const Run& next);
    // The row of run at that shows line, 0 when the run does not show it.
    std::int32_t RowInRun(Place at, std::int64_t line) const;
    // The run last read, when it is still one of the runs.
    std::optional<Place> Hint() const;
    Place Remember(Place at) const;

    Runs m_runs;
    std::int32_t m_count = 0;
    std::int32_t m_firstLine = 1;
    // The run last read (its chunk in the high half): rows are mostly read in order.
    // Read on any thread, and only a guess, checked before use.
    mutable std::atomic<std::uint64_t> m_hint{0};
};
