/*
 * CompareBuffers orders and checks the two inputs, trims them in smart mode, and passes them as
 * 1-based sequences to either ComparePositions or lcs_HS. Subclasses supply the LCS core and may
 * replace the position comparison. Failures of either path end as 0.
 */
#include "lcs/CCompareDadiBytes.h"

#include "lcs/zdxLcsHost.h"

#include <limits>

void CCompareDadiBytes::SetPaths(const wxString& pathA, const wxString& pathB)
{
    m_pathA = pathA;
    m_pathB = pathB;
}

std::int64_t CCompareDadiBytes::GetEqualBytesCount() const
{
    // Example in mode 6: 5 matched bytes, a prefix of 10 and a suffix of 3 give 18.
    if (CompareMode() == 6)
        return m_equalCount + m_prefix + m_suffix;
    return m_equalCount;
}

DadiLcs::Options CCompareDadiBytes::LcsOptions() const
{
    DadiLcs::Options options;
    options.host = m_pFrame;
    options.checked = options.progress = options.stopQueries = true;
    return options;
}

int CCompareDadiBytes::CompareBuffers(const unsigned char* bufA, std::int64_t lenA,
                                      const unsigned char* bufB, std::int64_t lenB, bool byteMode)
{
    const unsigned char* a = bufA;
    const unsigned char* b = bufB;
    Order(a, lenA, b, lenB);
    const bool smart = CompareMode() == 6 && m_pFrame;
    const bool empty = lenA < 1 && lenB < 1;
    // A is the shorter input, so testing lenA alone catches any negative length. Two empty inputs
    // go on only in position mode outside smart mode.
    if (lenA < 0 || (smart && ((!a && !b) || empty)) || (!byteMode && empty))
        return 0;
    // An input with bytes but no buffer could not be read.
    const bool buffersNeeded = !byteMode || PositionsNeedBuffers();
    if (buffersNeeded && ((!a && !b) || (!a && lenA > 0) || (!b && lenB > 0)))
        return 0;
    // Clears the ends left by the last pair, which Records would otherwise add to this pair's
    // positions.
    NoTrim();
    if (smart && a && b)
        Trim(a, lenA, b, lenB);
    const unsigned char* a1 = a ? a - 1 : nullptr;
    const unsigned char* b1 = b ? b - 1 : nullptr;
    if (byteMode)
        return ComparePositions(a1, lenA, b1, lenB);
    return lcs_HS(a1, lenA, b1, lenB);
}

int CCompareDadiBytes::ComparePositions(const unsigned char* a, std::int64_t lenA,
                                        const unsigned char* b, std::int64_t lenB)
{
    LcsRecords records = Records();
    const int answer = CompareByPosition(
        records, m_pResult, lenA, lenB, [=](std::int64_t i) { return a[i] == b[i] ? 1 : 0; },
        m_equalCount);
    return answer == 1 ? 1 : PairFailed(false);
}

int CCompareDadiBytes::lcs_HS(const unsigned char* a, std::int64_t lenA, const unsigned char* b,
                              std::int64_t lenB)
{
    // Checking B is enough for both casts below, as A is never longer.
    if (lenB > std::numeric_limits<std::int32_t>::max() - 2)
        return 0;
    DadiLcs& lcs = Lcs();
    // Trimming can use up A: abc against abXc has prefix 2 and suffix 1, leaving A empty and B one
    // byte. The core is then not run.
    if (lenA >= 1) {
        const DadiLcs::Outcome outcome =
            RunLcs(a, static_cast<std::int32_t>(lenA), b, static_cast<std::int32_t>(lenB));
        if (outcome == DadiLcs::Outcome::Stopped)
            return 0;
        if (outcome == DadiLcs::Outcome::Failed)
            return OutOfVirtualMemory(lcs.Failure());
    } else {
        lcs.Release();
    }
    const bool written = WriteLcs(lcs, lenA, lenB);
    // Released only after WriteLcs, which reads the subsequence from the core.
    lcs.Release();
    return written ? 1 : PairFailed(false);
}
