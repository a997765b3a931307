// Where each side's bytes stand in the rows of a smart binary comparison, so that the
// two views show corresponding bytes on the same row: the bytes both sides share, each
// changed block and each block only one side has begin a row of their own; a row holds
// up to 16 bytes of each side, and a side that lacks bytes the other has shows a gap
// (rows without its bytes) there. Both views then have the same rows and scroll
// together. Made once from the comparison's blocks and never changed.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct change_info;

class zdxBinaryRowLayout
{
public:
    // The layout of the blocks from first on (kind 0 ends them) over sides of the given
    // sizes; none when the blocks do not describe an alignment of the two sides (out of
    // order, overlapping, or the bytes between them not the same count on both).
    static std::optional<zdxBinaryRowLayout> Aligned(const change_info* first, std::uint64_t size1,
                                                     std::uint64_t size2);

    std::uint64_t Rows() const { return m_rows; }
    // Side 0 or 1: the side's first byte in row and its byte count there (0: a gap, the
    // first byte being the one after it). False past the last row.
    bool Span(std::uint64_t row, int side, std::uint64_t& first, int& count) const;
    // The row that shows a byte of the side (the last row past its end).
    std::uint64_t RowOf(int side, std::uint64_t byte) const;

private:
    struct Segment
    {
        std::uint64_t start[2] = {0, 0};
        std::uint64_t length[2] = {0, 0};
        std::uint64_t firstRow = 0;
    };
    void Add(std::uint64_t start1, std::uint64_t length1, std::uint64_t start2,
             std::uint64_t length2);

    std::vector<Segment> m_segments;
    std::uint64_t m_rows = 0;
};
