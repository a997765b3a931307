// The closest-occurrence lookups of the LCS sweep: for each byte value and
// side, a first-match cursor and a next-match cursor held as positions, which
// only move forward over the ascending positions of that value. A lookup that
// starts before its cursor answers the cursor's position or a later one, even
// when an earlier position would do; this is what makes the subsequence found
// common but not always longest.
//
// The next occurrence of a value comes from a table of one entry per position
// (the in-memory comparers) or from a forward scan of the sequence (the
// comparer whose memory must not grow with its inputs).
#pragma once

#include <cstdint>
#include <memory>

class DadiMatchCursors
{
public:
    // a and b are 1-based (a[1]..a[lenA]). With withTable the next-occurrence
    // tables are built; false when they cannot be allocated.
    bool Prepare(const unsigned char* a, std::int32_t lenA, const unsigned char* b,
                 std::int32_t lenB, bool withTable);
    void Release();

    std::int32_t ClosestA1(unsigned char s, std::int32_t c) { return First(m_a, s, c); }
    std::int32_t ClosestA(unsigned char s, std::int32_t c) { return Next(m_a, s, c); }
    std::int32_t ClosestB1(unsigned char s, std::int32_t c) { return First(m_b, s, c); }
    std::int32_t ClosestB(unsigned char s, std::int32_t c) { return Next(m_b, s, c); }

private:
    struct Side
    {
        const unsigned char* seq = nullptr;
        std::int32_t len = 0;
        std::int32_t cursor1[256];
        std::int32_t cursor[256];
        std::unique_ptr<std::int32_t[]> next; // per position: next one of its value, -1 none
    };

    static bool PrepareSide(Side& side, const unsigned char* seq, std::int32_t len, bool withTable);
    static std::int32_t After(const Side& side, unsigned char s, std::int32_t p);
    static std::int32_t First(Side& side, unsigned char s, std::int32_t c);
    static std::int32_t Next(Side& side, unsigned char s, std::int32_t c);

    Side m_a;
    Side m_b;
};
