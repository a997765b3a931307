/*
 * Turns matched positions into change records. PutLCStoResult walks the matches and hands the
 * ranges between neighbours to AddGap, which clears empty ranges, restores the caller's sides and
 * picks the kind; Append then shifts the positions and adds the record to the list. The first
 * refused append sets m_failed, and nothing is appended after it.
 */
#include "lcs/LcsRecords.h"

#include "services/change_info.h"
#include "services/zdxResult.h"

#include <utility>

LcsRecords::LcsRecords(zdxResult* result, unsigned char** reserve, bool swapped,
                       std::int64_t prefix)
    : m_result(result), m_reserve(reserve), m_swapped(swapped), m_prefix(prefix)
{
}

bool LcsRecords::AddGap(std::int64_t firstA, std::int64_t lastA, std::int64_t firstB,
                        std::int64_t lastB)
{
    // An empty range becomes 0, 0, because zero is what the tests below and Shift take as no
    // position.
    if (firstA < 1 || firstA > lastA)
        firstA = lastA = 0;
    if (firstB < 1 || firstB > lastB)
        firstB = lastB = 0;
    if (m_swapped) {
        std::swap(firstA, firstB);
        std::swap(lastA, lastB);
    }
    if (firstA && firstB)
        return Append('c', firstA, lastA, firstB, lastB);
    if (firstA)
        return Append('d', firstA, lastA, 0, 0);
    if (firstB)
        return Append('a', 0, 0, firstB, lastB);
    return !m_failed;
}

bool LcsRecords::End()
{
    return Append(0, 0, 0, 0, 0);
}

bool LcsRecords::Append(char kind, std::int64_t first1, std::int64_t last1, std::int64_t first2,
                        std::int64_t last2)
{
    if (m_failed || !m_result)
        return !m_failed;
    change_info record;
    record.m_kind = kind;
    record.m_first0 = Shift(first1);
    record.m_last0 = Shift(last1);
    record.m_first1 = Shift(first2);
    record.m_last1 = Shift(last2);
    if (!m_result->AddNodeToCurrent(&record, m_reserve))
        m_failed = true;
    return !m_failed;
}

void ClearForPair(zdxResult* result)
{
    if (result)
        result->Clear(1);
}

bool PutLCStoResult(LcsRecords& records, zdxResult* result, const std::int32_t* lcsA,
                    const std::int32_t* lcsB, std::int32_t length, std::int64_t lenA,
                    std::int64_t lenB)
{
    ClearForPair(result);
    std::int32_t start = 0;
    while (start < length && (lcsA[start] == 0 || lcsB[start] == 0))
        ++start;
    std::int64_t previousA = 0;
    std::int64_t previousB = 0;
    // The extra round at t == length acts as a match just past both ends and so emits the tails.
    // With lenA 3, lenB 4 and the pairs (1,1) and (3,4), only the second round finds a gap: 2-2
    // against 2-3, a 'c' record.
    for (std::int32_t t = start; t <= length; ++t) {
        const std::int64_t a = t < length ? lcsA[t] : lenA + 1;
        const std::int64_t b = t < length ? lcsB[t] : lenB + 1;
        if (!records.AddGap(previousA + 1, a - 1, previousB + 1, b - 1))
            return false;
        previousA = a;
        previousB = b;
    }
    return records.End();
}
