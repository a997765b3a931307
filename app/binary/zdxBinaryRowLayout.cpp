/*
 * Lays the two sides out as consecutive segments, alternating shared stretches and changed blocks,
 * each starting on a new row. Aligned walks the blocks once, keeping the next unplaced byte of
 * each side, and gives up as soon as the two sides cannot be brought into step. Span and RowOf
 * then search the segments in opposite directions, relying on first rows and starts that never
 * decrease.
 */
#include "binary/zdxBinaryRowLayout.h"

#include "services/change_info.h"

#include <algorithm>

namespace {

constexpr std::uint64_t kRowBytes = 16;

std::uint64_t RowsFor(std::uint64_t bytes)
{
    return (bytes + kRowBytes - 1) / kRowBytes;
}

} // namespace

void zdxBinaryRowLayout::Add(std::uint64_t start1, std::uint64_t length1, std::uint64_t start2,
                             std::uint64_t length2)
{
    // Dropping empty segments gives each stored one at least one row, so first rows strictly
    // increase. The longer side decides: 20 and 5 bytes take two rows.
    if (length1 == 0 && length2 == 0)
        return;
    Segment segment;
    segment.start[0] = start1;
    segment.start[1] = start2;
    segment.length[0] = length1;
    segment.length[1] = length2;
    segment.firstRow = m_rows;
    m_segments.push_back(segment);
    m_rows += std::max(RowsFor(length1), RowsFor(length2));
}

std::optional<zdxBinaryRowLayout>
zdxBinaryRowLayout::Aligned(const change_info* first, std::uint64_t size1, std::uint64_t size2)
{
    zdxBinaryRowLayout layout;
    std::uint64_t at[2] = {0, 0}; // the next byte of each side, from 0
    for (const change_info* block = first; block && block->m_kind; block = block->m_next) {
        // An ignored block's bytes simply join the shared stretch around it.
        if (block->IsIgnored())
            continue;
        const std::int64_t firsts[2] = {block->m_first0, block->m_first1};
        const std::int64_t lasts[2] = {block->m_last0, block->m_last1};
        std::uint64_t start[2] = {0, 0};
        std::uint64_t length[2] = {0, 0};
        bool has[2] = {false, false};
        for (int side = 0; side < 2; ++side) {
            has[side] = firsts[side] > 0 && lasts[side] >= firsts[side];
            if (!has[side])
                continue;
            start[side] = static_cast<std::uint64_t>(firsts[side] - 1);
            length[side] = static_cast<std::uint64_t>(lasts[side] - firsts[side] + 1);
            // A start before at would make the unsigned subtraction for shared wrap.
            if (start[side] < at[side] || start[side] + length[side] > (side ? size2 : size1))
                return std::nullopt;
        }
        if (!has[0] && !has[1])
            return std::nullopt;
        // The bytes before the block are shared: as many on each side.
        const std::uint64_t shared = has[0] ? start[0] - at[0] : start[1] - at[1];
        if (has[0] && has[1] && start[1] - at[1] != shared)
            return std::nullopt;
        // With sizes 40 and 45 and a block of bytes 33 to 37 on side 2 only, 32 shared bytes fill
        // rows 0 and 1, the block takes row 2 and the 8-byte tails share row 3.
        layout.Add(at[0], shared, at[1], shared);
        at[0] += shared;
        at[1] += shared;
        layout.Add(at[0], length[0], at[1], length[1]);
        at[0] += length[0];
        at[1] += length[1];
    }
    // If a one-sided block carried the other side past its end, that difference wraps to a huge
    // number and cannot equal the real tail.
    if (size1 - at[0] != size2 - at[1])
        return std::nullopt;
    layout.Add(at[0], size1 - at[0], at[1], size2 - at[1]);
    return layout;
}

bool zdxBinaryRowLayout::Span(std::uint64_t row, int side, std::uint64_t& first, int& count) const
{
    if (row >= m_rows || m_segments.empty())
        return false;
    // The first segment starts at row 0, so upper_bound never returns begin() and prev is valid.
    const auto segment = std::prev(
        std::upper_bound(m_segments.begin(), m_segments.end(), row,
                         [](std::uint64_t r, const Segment& s) { return r < s.firstRow; }));
    const int s = side ? 1 : 0;
    const std::uint64_t offset = (row - segment->firstRow) * kRowBytes;
    const std::uint64_t length = segment->length[s];
    // For a length of 20, the second row gives 4 bytes, and a third gives count 0 with first just
    // after the segment.
    first = segment->start[s] + std::min(offset, length);
    count = offset < length ? static_cast<int>(std::min(kRowBytes, length - offset)) : 0;
    return true;
}

std::uint64_t zdxBinaryRowLayout::RowOf(int side, std::uint64_t byte) const
{
    const int s = side ? 1 : 0;
    // The last segment that holds the byte's side from before it on.
    for (auto segment =
             std::upper_bound(m_segments.begin(), m_segments.end(), byte,
                              [s](std::uint64_t b, const Segment&seg) { return b < seg.start[s]; });
         segment != m_segments.begin();) {
        --segment;
        // A segment without bytes on this side cannot show the byte, so the search steps back to
        // one that can.
        if (segment->length[s] == 0)
            continue;
        // A byte past the segment is clamped to its last one; a side with no bytes at all ends at
        // row 0 below.
        const std::uint64_t within = std::min(byte - segment->start[s], segment->length[s] - 1);
        return segment->firstRow + within / kRowBytes;
    }
    return 0;
}
