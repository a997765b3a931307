/*
 * Checks a line pair, chooses position mode or subsequence mode, then chooses one of two comparers
 * and runs it. Both public entry points lead to Compare and differ only in whether lengths count
 * bytes or 2-byte units. The comparers live in the caller's slots, so one pass reuses them from
 * pair to pair.
 */
#include "lcs/CBinaryComparator.h"

#include "lcs/CCompareDadiText.h"
#include "lcs/CCompareDadiTextNew.h"
#include "lcs/zdxLcsHost.h"

#include <algorithm>
#include <new>

namespace {

// When the allocation fails the slot stays null: this pair answers false and the next one tries
// again.
template <class Comparer> Comparer* Slot(Comparer*& slot, zdxLcsHost* frame)
{
    if (!slot)
        slot = new (std::nothrow) Comparer(frame);
    return slot;
}

// The counts are reset and the result list set before every pair, because a reused comparer still
// holds those of the pair before. Unit lengths are doubled here since CompareLinesW2 takes bytes.
template <class Comparer>
bool Run(Comparer& comparer, bool units, const unsigned char* lineA, std::int32_t lenA,
         const unsigned char* lineB, std::int32_t lenB, zdxResult* result, bool byteMode)
{
    comparer.ResetLinesData();
    comparer.SetResult(result);
    if (units)
        return comparer.CompareLinesW2(lineA, 2 * lenA, lineB, 2 * lenB, byteMode) == 1;
    return comparer.CompareLinesA(lineA, lenA, lineB, lenB, byteMode) == 1;
}

} // namespace

bool CBinaryComparator::CompareLinesA(const unsigned char* lineA, std::uint64_t lenA,
                                      const unsigned char* lineB, std::uint64_t lenB,
                                      zdxResult* result, bool byteMode, CCompareDadiText*& textSlot,
                                      CCompareDadiTextNew*& textNewSlot)
{
    return Compare(false, lineA, lenA, lineB, lenB, result, byteMode, textSlot, textNewSlot);
}

bool CBinaryComparator::CompareLinesW2(const unsigned char* lineA, std::uint64_t lenA,
                                       const unsigned char* lineB, std::uint64_t lenB,
                                       zdxResult* result, bool byteMode,
                                       CCompareDadiText*& textSlot,
                                       CCompareDadiTextNew*& textNewSlot)
{
    return Compare(true, lineA, lenA, lineB, lenB, result, byteMode, textSlot, textNewSlot);
}

bool CBinaryComparator::Compare(bool units, const unsigned char* lineA, std::uint64_t lenA,
                                const unsigned char* lineB, std::uint64_t lenB, zdxResult* result,
                                bool byteMode, CCompareDadiText*& textSlot,
                                CCompareDadiTextNew*& textNewSlot)
{
    if (!m_pFrame || !m_pFrame->HasSession())
        return false;
    // Lengths past what the comparers address are not compared; a byte count of
    // 2-byte units must fit as well.
    const std::uint64_t limit = units ? 0x3fffffffULL : 0x7fffffffULL;
    // The unit limit keeps the later doubling in range: 2 * 0x3fffffff is 0x7ffffffe, which still
    // fits in 32 signed bits. The casts below rely on this test too.
    if (lenA > limit || lenB > limit)
        return false;
    const bool charToChar = m_pFrame->IsCharToCharComparison();
    // The longer line decides: 16,384 does not force position mode, 16,385 does.
    const bool positions = charToChar || byteMode ||
                           static_cast<std::int64_t>(std::max(lenA, lenB)) > kPositionModeAbove;
    const auto la = static_cast<std::int32_t>(lenA);
    const auto lb = static_cast<std::int32_t>(lenB);
    // A pair whose longer line is 90,000 goes to the long-line comparer, unless the
    // character-to-character flag keeps it here.
    if (std::max(la, lb) < kLongLineFrom || charToChar) {
        CCompareDadiText* comparer = Slot(textSlot, m_pFrame);
        return comparer && Run(*comparer, units, lineA, la, lineB, lb, result, positions);
    }
    CCompareDadiTextNew* comparer = Slot(textNewSlot, m_pFrame);
    return comparer && Run(*comparer, units, lineA, la, lineB, lb, result, positions);
}
