/*
 * Counts equal bytes from both ends of two buffers, then shortens the lengths, giving back a byte
 * where a side would become empty.
 */
#include "lcs/LcsTrimming.h"

namespace {

// One side's length after trimming, with the corrections that keep a byte.
void Shorten(std::int64_t& length, LcsTrim& trim)
{
    length -= trim.prefix + trim.suffix;
    if (trim.prefix > 0 && length == 0) {
        length = 1;
        --trim.prefix;
    }
    if (trim.suffix > 0 && length == 0) {
        length = 1;
        --trim.suffix;
    }
}

} // namespace

LcsTrim TrimCommonEnds(const unsigned char* a, std::int64_t& lenA, const unsigned char* b,
                       std::int64_t& lenB)
{
    LcsTrim trim;
    if (!a || !b || lenA < 1)
        return trim;
    const std::int64_t n = lenA;
    while (trim.prefix < n && a[trim.prefix] == b[trim.prefix])
        ++trim.prefix;
    while (trim.prefix + trim.suffix < n && a[lenA - 1 - trim.suffix] == b[lenB - 1 - trim.suffix])
        ++trim.suffix;
    // A goes first, as the shorter side: for "aa" and "aaa" the prefix drops from 2 to 1, and B is
    // then shortened by that 1 to 2 bytes.
    Shorten(lenA, trim);
    Shorten(lenB, trim);
    return trim;
}
