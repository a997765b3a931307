/*
 * Answers where a byte value next occurs in either sequence. Prepare must run before any lookup,
 * as it sets the per-value positions that the lookups share. First opens a sweep's search and
 * leaves the cursor from which Next goes on.
 */
#include "lcs/DadiMatchCursors.h"

#include <algorithm>
#include <cstring>

void DadiMatchCursors::Prepare(const unsigned char* a, std::int32_t lenA, const unsigned char* b,
                               std::int32_t lenB)
{
    PrepareSide(m_a, a, lenA);
    PrepareSide(m_b, b, lenB);
}

void DadiMatchCursors::PrepareSide(Side& side, const unsigned char* seq, std::int32_t len)
{
    side.seq = seq;
    side.len = len;
    std::fill(std::begin(side.last), std::end(side.last), -1);
    std::fill(std::begin(side.cursor1), std::end(side.cursor1), -1);
    for (std::int32_t p = len; p >= 1; --p) {
        const unsigned char s = seq[p];
        if (side.last[s] < 0)
            side.last[s] = p;
        side.cursor1[s] = p;
    }
    std::fill(std::begin(side.cursor), std::end(side.cursor), 1);
}

std::int32_t DadiMatchCursors::From(const Side& side, unsigned char s, std::int32_t p)
{
    const std::int32_t last = side.last[s];
    if (p > last)
        return -1;
    // The last position is itself an occurrence at or after p, so memchr cannot come back empty.
    const void* found = std::memchr(side.seq + p, s, static_cast<std::size_t>(last - p + 1));
    return static_cast<std::int32_t>(static_cast<const unsigned char*>(found) - side.seq);
}

std::int32_t DadiMatchCursors::First(Side& side, unsigned char s, std::int32_t c,
                                     std::int32_t floor)
{
    if (c > side.len)
        return side.len + 1;
    // With s at 2, 5 and 9, floor 3 and c 6, cursor1 moves from 2 to 5 while the answer is 9, so a
    // later lookup from 4 can still get 5. A -1 stays, as the floor never falls.
    std::int32_t x = side.cursor1[s];
    if (x >= 0 && x < floor)
        x = side.cursor1[s] = From(side, s, floor);
    if (x >= 0 && x < c)
        x = From(side, s, c);
    if (x < 0)
        return side.len + 1;
    side.cursor[s] = x + 1;
    return x;
}

std::int32_t DadiMatchCursors::Next(Side& side, unsigned char s, std::int32_t c)
{
    if (c > side.len)
        return side.len + 1;
    const std::int32_t x = From(side, s, std::max(side.cursor[s], c));
    if (x < 0)
        return side.len + 1;
    side.cursor[s] = x + 1;
    return x;
}
