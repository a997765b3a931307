// What the two line comparers share: the pair of lines as sequences A (the
// shorter) and B, 1-based, with the second bytes of lines of 2-byte units
// split off, and the position-by-position comparison of the pair.
#pragma once

#include "lcs/CCompareDadiBase.h"

#include <memory>

class CCompareDadiLines : public CCompareDadiBase
{
public:
    using CCompareDadiBase::CCompareDadiBase;

    // Position by position over A and B; 1, or 0 when an append was refused.
    int ByteToByteComparison();

protected:
    // A line pair of bytes; with trim, the common prefix and suffix are cut
    // off. False for a missing or empty line (nothing is then written).
    bool SetLinesA(const unsigned char* lineA, std::int32_t lenA, const unsigned char* lineB,
                   std::int32_t lenB, bool trim);
    // A line pair of 2-byte units given by their byte lengths (an odd last byte
    // takes no part); false when either line has fewer than 2 bytes.
    bool SetLinesW2(const unsigned char* lineA, std::int32_t bytesA, const unsigned char* lineB,
                    std::int32_t bytesB);
    // ByteToByteComparison with the handling of a refused append.
    int CompareByPositions();
    void ReleaseUnits();

    const unsigned char* m_seqA = nullptr;
    const unsigned char* m_seqB = nullptr;
    const unsigned char* m_seqA2 = nullptr;
    const unsigned char* m_seqB2 = nullptr;
    std::int32_t m_lenA = 0;
    std::int32_t m_lenB = 0;

private:
    struct LinePair
    {
        const unsigned char* a;
        std::int64_t la;
        const unsigned char* b;
        std::int64_t lb;
    };

    // Releases the last pair's units and orders the new pair into pair, shorter line
    // first; false when a line is missing or has fewer than least bytes.
    bool StartPair(const unsigned char* lineA, std::int64_t lenA, const unsigned char* lineB,
                   std::int64_t lenB, std::int64_t least, LinePair& pair);
    bool Split(const unsigned char* line, std::int32_t units, int slot);

    std::unique_ptr<unsigned char[]> m_units[4]; // first and second bytes of A, then of B
};
