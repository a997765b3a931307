// The points from which the change record numbers stamped on a slot's lines are read
// moved, in line order, and what their shifts add up to at a line. The sum read last
// is kept, so that a walk down the lines, which reads a line's sum row by row, takes a
// step or two a row however many merges left points. User-interface thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// From line on (numbered as the slot's lines stand now), stamped change record
// numbers other than 0 are read moved by shift.
struct stResultShift
{
    std::uint32_t line = 0;
    std::int64_t shift = 0;
};

class ResultShiftPoints
{
public:
    void Clear();
    // What the points at or before line add.
    std::int64_t At(std::int64_t line) const;
    // The records stamped from line on read moved by shift more. A point already on the
    // line takes the shift and goes once it moves nothing, so merges and undos at one
    // place keep one point instead of one each.
    void Add(std::uint32_t line, std::int64_t shift);
    // The points move with the lines: count lines were put in after line after (count >
    // 0), or lines after + 1 .. after - count taken out (count < 0).
    void Move(std::uint32_t after, std::int64_t count);

private:
    std::vector<stResultShift> m_points;
    // The points before m_read, and what they add.
    mutable std::size_t m_read = 0;
    mutable std::int64_t m_sum = 0;
};
