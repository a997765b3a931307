/*
 * Turns a pair of lines into change records either by position or through an LCS run whose
 * subsequence is adjusted before it is written. Both entry points set the pair up first and answer
 * 0 if that fails. The LCS path ends in PutRecords, which writes and then frees the subsequence,
 * so any adjusting must come before it.
 */
#include "lcs/CCompareDadiText.h"

#include "lcs/zdxLcsHost.h"

CCompareDadiText::CCompareDadiText(zdxLcsHost* frame) : CCompareDadiLines(frame) {}

int CCompareDadiText::CompareLinesA(const unsigned char* lineA, std::int32_t lenA,
                                    const unsigned char* lineB, std::int32_t lenB, bool byteMode)
{
    const int mode = CompareMode();
    const bool trim = !byteMode && (mode == 3 || mode == 4 || IsFolderView());
    if (!SetLinesA(lineA, lenA, lineB, lenB, trim))
        return 0;
    return byteMode ? CompareByPositions() : lcs_HS_LinesA();
}

int CCompareDadiText::CompareLinesW2(const unsigned char* lineA, std::int32_t bytesA,
                                     const unsigned char* lineB, std::int32_t bytesB, bool byteMode)
{
    if (!SetLinesW2(lineA, bytesA, lineB, bytesB))
        return 0;
    const int answer = byteMode ? CompareByPositions() : lcs_HS_LinesW2();
    ReleaseUnits();
    return answer;
}

int CCompareDadiText::lcs_HS_LinesA()
{
    // Empty options mean no host, so this run makes no memory check, reports no progress and
    // cannot be stopped.
    const DadiLcs::Outcome outcome = m_lcs.Run(m_seqA, m_lenA, m_seqB, m_lenB, {});
    if (outcome == DadiLcs::Outcome::Done)
        CorrectLCS();
    return PutRecords(outcome);
}

int CCompareDadiText::lcs_HS_LinesW2()
{
    const DadiLcs::Outcome outcome = m_lcs.Run(m_seqA, m_lenA, m_seqB, m_lenB, {});
    if (outcome == DadiLcs::Outcome::Done)
        CheckLCS_LinesW2();
    return PutRecords(outcome);
}

int CCompareDadiText::PutRecords(DadiLcs::Outcome outcome)
{
    if (outcome != DadiLcs::Outcome::Done)
        return PairFailed(true);
    const bool written = WriteLcs(m_lcs, m_lenA, m_lenB);
    m_lcs.Release();
    return written ? 1 : PairFailed(false);
}

// The run matched on m_seqA and m_seqB alone, so a pair may still differ in its other byte.
// Survivors move down in place, as kept never exceeds t: if the second of four pairs fails,
// indexes 2 and 3 move to 1 and 2 and the length becomes 3.
void CCompareDadiText::CheckLCS_LinesW2()
{
    std::int32_t* lcsA = m_lcs.LcsA();
    std::int32_t* lcsB = m_lcs.LcsB();
    std::int32_t kept = 0;
    for (std::int32_t t = 0; t < m_lcs.Length(); ++t) {
        if (lcsA[t] && lcsB[t] && m_seqA2[lcsA[t]] == m_seqB2[lcsB[t]]) {
            lcsA[kept] = lcsA[t];
            lcsB[kept] = lcsB[t];
            ++kept;
        }
    }
    m_lcs.Shorten(kept);
}
