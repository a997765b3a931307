/*
 * Answers where a byte value next occurs in either of two sequences. Prepare walks each side once
 * and sets both cursors of a value to its first position; First then moves both, Next only the
 * second. Inside, -1 means no further occurrence, while callers get len + 1. The sequences are
 * borrowed, so they must stay alive as long as lookups are made.
 */
#include "DadiMatchCursors.h"

#include <algorithm>
#include <cstring>
#include <new>

bool DadiMatchCursors::Prepare(const unsigned char* a, std::int32_t lenA, const unsigned char* b,
                               std::int32_t lenB, bool withTable)
{
    return PrepareSide(m_a, a, lenA, withTable) && PrepareSide(m_b, b, lenB, withTable);
}

void DadiMatchCursors::Release()
{
    m_a.next.reset();
    m_b.next.reset();
}

bool DadiMatchCursors::PrepareSide(Side& side, const unsigned char* seq, std::int32_t len,
                                   bool withTable)
{
    side.seq = seq;
    side.len = len;
    side.next.reset();
    if (withTable) {
        // Positions run from 1 to len, so the table has len + 1 entries and entry 0 is not used.
        side.next.reset(new (std::nothrow) std::int32_t[static_cast<std::size_t>(len) + 1]);
        if (!side.next)
            return false;
    }
    // Walking backwards leaves each value's first position and chains the rest.
    std::int32_t last[256];
    std::fill(std::begin(last), std::end(last), -1);
    // For the bytes a, b, a this gives next[3] = -1, next[1] = 3 and last[a] = 1.
    for (std::int32_t p = len; p >= 1; --p) {
        const unsigned char s = seq[p];
        if (withTable)
            side.next[p] = last[s];
        last[s] = p;
    }
    std::copy(std::begin(last), std::end(last), std::begin(side.cursor1));
    std::copy(std::begin(last), std::end(last), std::begin(side.cursor));
    return true;
}

std::int32_t DadiMatchCursors::After(const Side& side, unsigned char s, std::int32_t p)
{
    if (side.next)
        return side.next[p];
    if (p >= side.len)
        return -1;
    const void* found = std::memchr(side.seq + p + 1, s, static_cast<std::size_t>(side.len - p));
    return found ? static_cast<std::int32_t>(static_cast<const unsigned char*>(found) - side.seq)
                 : -1;
}

std::int32_t DadiMatchCursors::First(Side& side, unsigned char s, std::int32_t c)
{
    const std::int32_t end = side.len + 1;
    if (c > side.len)
        return end;
    std::int32_t x = side.cursor1[s];
    if (x < 0)
        return end;
    while (x < c) {
        x = After(side, s, x);
        if (x < 0)
            return end;
    }
    side.cursor1[s] = x;
    // Restarts the next-match cursor just behind the match, wherever Next had left it.
    side.cursor[s] = After(side, s, x);
    return x;
}

std::int32_t DadiMatchCursors::Next(Side& side, unsigned char s, std::int32_t c)
{
    if (c > side.len)
        return side.len + 1;
    // The cursor is stored only on a match; a lookup that finds nothing leaves it where it was.
    for (std::int32_t x = side.cursor[s]; x >= 0;) {
        const std::int32_t y = After(side, s, x);
        if (x >= c) {
            side.cursor[s] = y;
            return x;
        }
        x = y;
    }
    return side.len + 1;
}
