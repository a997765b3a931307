// Writes the difference records of one compared pair into a change list: the
// gaps around a common subsequence, or the runs of a position-by-position
// comparison, each followed by the all-zero end record.
//
// Ranges are given in the comparer's own terms (A the shorter input, B the
// other) and are exchanged back when the inputs were swapped, so side 1 is
// always the caller's first input. The trimmed common prefix is added to every
// nonzero position here: this program's change list keeps no prefix of its own.
#pragma once

#include <cstdint>

class zdxResult;

class LcsRecords
{
public:
    // reserve is the comparer's emergency block, handed to the change list
    // (which frees it when a record cannot be allocated); may be null.
    LcsRecords(zdxResult* result, unsigned char** reserve, bool swapped, std::int64_t prefix);

    // One gap of each side (an empty range has first 0 or first > last): 'c'
    // when both hold positions, 'd' or 'a' when only side 1 or side 2 does,
    // nothing when neither. False once an append was refused.
    bool AddGap(std::int64_t firstA, std::int64_t lastA, std::int64_t firstB, std::int64_t lastB);
    bool End();
    bool Failed() const { return m_failed; }

private:
    bool Append(char kind, std::int64_t first1, std::int64_t last1, std::int64_t first2,
                std::int64_t last2);
    std::int64_t Shift(std::int64_t position) const { return position ? position + m_prefix : 0; }

    zdxResult* m_result;
    unsigned char** m_reserve;
    bool m_swapped;
    std::int64_t m_prefix;
    bool m_failed = false;
};

// The records of a common subsequence: element t pairs A position lcsA[t] with
// B position lcsB[t], increasing on both sides; leading zero entries (a
// trace-back that stopped early) are not part of it. Each gap pairs only with
// the gap between the same two matched elements on the other side. The change
// list is cleared first. False when an append was refused.
bool PutLCStoResult(LcsRecords& records, zdxResult* result, const std::int32_t* lcsA,
                    const std::int32_t* lcsB, std::int32_t length, std::int64_t lenA,
                    std::int64_t lenB);

// The runs of a position-by-position comparison, fed in increasing order:
// unequal positions open a run (an unequal run becomes a 'c' record at the
// same positions on both sides), an equal stretch closes it; at the end the
// longer input's tail joins an open run or stands alone.
class PositionRuns
{
public:
    PositionRuns(LcsRecords& records, std::int64_t& equalCount)
        : m_records(records), m_equalCount(equalCount)
    {
        m_equalCount = 0;
    }
    // count equal positions from first (1-based); false when an append was refused.
    bool Equal(std::int64_t first, std::int64_t count)
    {
        m_equalCount += count;
        const std::int64_t run = m_run;
        m_run = 0;
        return !run || m_records.AddGap(run, first - 1, run, first - 1);
    }
    void Unequal(std::int64_t position)
    {
        if (!m_run)
            m_run = position;
    }
    bool Finish(std::int64_t lenA, std::int64_t lenB)
    {
        bool added = true;
        if (m_run)
            added = m_records.AddGap(m_run, lenA, m_run, lenB);
        else if (lenB > lenA)
            added = m_records.AddGap(0, 0, lenA + 1, lenB);
        return added && m_records.End();
    }

private:
    LcsRecords& m_records;
    std::int64_t& m_equalCount;
    std::int64_t m_run = 0;
};

void ClearForPair(zdxResult* result);

// Position by position over A and B (lenA <= lenB): equal(i) answers 1 when
// position i (from 1) holds the same element on both sides, 0 when not, -1 to
// abandon the comparison. The change list is cleared first; equalCount
// receives the equal positions. 1 when complete, 0 when an append was
// refused, -1 when abandoned.
template <class Equal>
int CompareByPosition(LcsRecords& records, zdxResult* result, std::int64_t lenA, std::int64_t lenB,
                      Equal equal, std::int64_t& equalCount)
{
    ClearForPair(result);
    PositionRuns runs(records, equalCount);
    for (std::int64_t i = 1; i <= lenA; ++i) {
        const int answer = equal(i);
        if (answer < 0)
            return -1;
        if (answer == 0)
            runs.Unequal(i);
        else if (!runs.Equal(i, 1))
            return 0;
    }
    return runs.Finish(lenA, lenB) ? 1 : 0;
}
