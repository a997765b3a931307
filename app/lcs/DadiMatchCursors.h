// The closest-occurrence lookups of the LCS sweep: for each byte value and
// side, a first-match cursor and a next-match cursor, which only move forward
// over the positions of that value.
//
// The first-match cursor stands on the value's first position at or after the
// sweep's floor (the diagonal step, which only grows), and each first-match
// lookup goes on from there to its own start without moving the cursor. A
// cursor left where an earlier lookup far ahead had found its match would answer
// that far position for every later lookup of the value, and the matches before
// it would never be recorded: on lightly edited random bytes that loses most of
// the common subsequence. The next-match lookups of one sweep only ever ask for
// positions after the one found last, so their cursor never passes a match.
//
// Lookups scan the sequence itself from where they start (no per-position
// tables, so memory does not grow with the inputs), and a value's last position
// ends every scan early.
#pragma once

#include <cstdint>

class DadiMatchCursors
{
public:
    // a and b are 1-based (a[1]..a[lenA]) and stay the caller's.
    void Prepare(const unsigned char* a, std::int32_t lenA, const unsigned char* b,
                 std::int32_t lenB);

    // The first position >= c holding s (len + 1 for none); floor <= c is the
    // sweep's current floor on that side.
    std::int32_t ClosestA1(unsigned char s, std::int32_t c, std::int32_t floor)
    {
        return First(m_a, s, c, floor);
    }
    std::int32_t ClosestA(unsigned char s, std::int32_t c) { return Next(m_a, s, c); }
    std::int32_t ClosestB1(unsigned char s, std::int32_t c, std::int32_t floor)
    {
        return First(m_b, s, c, floor);
    }
    std::int32_t ClosestB(unsigned char s, std::int32_t c) { return Next(m_b, s, c); }

private:
    struct Side
    {
        const unsigned char* seq = nullptr;
        std::int32_t len = 0;
        std::int32_t last[256];    // the value's last position, -1 when it does not occur
        std::int32_t cursor1[256]; // first position >= the floor (below it: stale), -1 none
        std::int32_t cursor[256];  // next-match lookups start here
    };

    static void PrepareSide(Side& side, const unsigned char* seq, std::int32_t len);
    // The first position >= p holding s, -1 for none.
    static std::int32_t From(const Side& side, unsigned char s, std::int32_t p);
    static std::int32_t First(Side& side, unsigned char s, std::int32_t c, std::int32_t floor);
    static std::int32_t Next(Side& side, unsigned char s, std::int32_t c);

    Side m_a;
    Side m_b;
};
