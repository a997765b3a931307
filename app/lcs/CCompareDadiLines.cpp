/*
 * Prepares a line pair for comparison and can compare it position by position. SetLinesA points
 * straight into the caller's lines, which must therefore outlive the comparison, while SetLinesW2
 * copies units into two owned arrays per line. Either one must succeed before
 * ByteToByteComparison, which reads the sequences without checking them.
 */
#include "lcs/CCompareDadiLines.h"

#include <new>

bool CCompareDadiLines::StartPair(const unsigned char* lineA, std::int64_t lenA,
                                  const unsigned char* lineB, std::int64_t lenB, std::int64_t least,
                                  LinePair& pair)
{
    // Also nulls the second-byte sequences, so a byte pair that follows a unit pair is not
    // compared against old second bytes.
    ReleaseUnits();
    pair = {lineA, lenA, lineB, lenB};
    Order(pair.a, pair.la, pair.b, pair.lb);
    return pair.a && pair.b && pair.la >= least && pair.lb >= least;
}

bool CCompareDadiLines::SetLinesA(const unsigned char* lineA, std::int32_t lenA,
                                  const unsigned char* lineB, std::int32_t lenB, bool trim)
{
    LinePair pair;
    if (!StartPair(lineA, lenA, lineB, lenB, 1, pair))
        return false;
    if (trim)
        Trim(pair.a, pair.la, pair.b, pair.lb);
    else
        NoTrim();
    // Moved back by one so that index 1 is the first byte.
    m_seqA = pair.a - 1;
    m_seqB = pair.b - 1;
    m_lenA = static_cast<std::int32_t>(pair.la);
    m_lenB = static_cast<std::int32_t>(pair.lb);
    return true;
}

bool CCompareDadiLines::Split(const unsigned char* line, std::int32_t units, int slot)
{
    // The extra element makes the arrays 1-based; index 0 is never filled. The bytes 41 00 42 00
    // give 41 42 in the first array and 00 00 in the second, at indices 1 and 2.
    m_units[slot].reset(new (std::nothrow) unsigned char[static_cast<std::size_t>(units) + 1]);
    m_units[slot + 1].reset(new (std::nothrow) unsigned char[static_cast<std::size_t>(units) + 1]);
    if (!m_units[slot] || !m_units[slot + 1])
        return false;
    for (std::int32_t u = 0; u < units; ++u) {
        m_units[slot][u + 1] = line[2 * u];
        m_units[slot + 1][u + 1] = line[2 * u + 1];
    }
    return true;
}

bool CCompareDadiLines::SetLinesW2(const unsigned char* lineA, std::int32_t bytesA,
                                   const unsigned char* lineB, std::int32_t bytesB)
{
    LinePair pair;
    if (!StartPair(lineA, bytesA, lineB, bytesB, 2, pair))
        return false;
    // Integer division drops an odd last byte: 7 bytes make 3 units.
    const auto unitsA = static_cast<std::int32_t>(pair.la / 2);
    const auto unitsB = static_cast<std::int32_t>(pair.lb / 2);
    // A failure on either line releases all four arrays, so no half-built pair remains.
    if (!Split(pair.a, unitsA, 0) || !Split(pair.b, unitsB, 2)) {
        ReleaseUnits();
        return false;
    }
    NoTrim();
    m_seqA = m_units[0].get();
    m_seqA2 = m_units[1].get();
    m_seqB = m_units[2].get();
    m_seqB2 = m_units[3].get();
    m_lenA = unitsA;
    m_lenB = unitsB;
    return true;
}

void CCompareDadiLines::ReleaseUnits()
{
    for (auto& units : m_units)
        units.reset();
    m_seqA = m_seqB = m_seqA2 = m_seqB2 = nullptr;
}

int CCompareDadiLines::ByteToByteComparison()
{
    const unsigned char* a = m_seqA;
    const unsigned char* b = m_seqB;
    const unsigned char* a2 = m_seqA2;
    const unsigned char* b2 = m_seqB2;
    LcsRecords records = Records();
    // A position is equal when its first bytes match and, for unit lines, its second bytes too; a
    // null a2 marks a pair of byte lines.
    const int answer = CompareByPosition(
        records, m_pResult, m_lenA, m_lenB,
        [=](std::int64_t i) { return a[i] == b[i] && (!a2 || a2[i] == b2[i]) ? 1 : 0; },
        m_equalCount);
    return answer == 1 ? 1 : 0;
}

int CCompareDadiLines::CompareByPositions()
{
    // Adds the clean-up to a refused append: the reserve is freed and the change list cleared.
    return ByteToByteComparison() ? 1 : PairFailed(false);
}
