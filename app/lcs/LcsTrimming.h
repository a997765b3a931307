// The common prefix and suffix that the comparers' front ends trim from a pair
// before comparing what lies between them.
#pragma once

#include <cstdint>

struct LcsTrim
{
    std::int64_t prefix = 0;
    std::int64_t suffix = 0;
};

// a and b (0-based, lenA <= lenB) lose their equal leading and trailing bytes;
// each side that has bytes keeps at least one, so a pair of equal inputs keeps
// its last byte (prefix n - 1, suffix 0) and an empty side trims nothing. The
// lengths are reduced in place; the caller moves both starts on by the prefix.
LcsTrim TrimCommonEnds(const unsigned char* a, std::int64_t& lenA, const unsigned char* b,
                       std::int64_t& lenB);
