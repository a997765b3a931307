// The smart binary comparer for files of which at least one has more than
// 87,040 bytes: the LCS core with its closest-occurrence lookups scanning the
// sequences forward (no per-position tables) and its row and column links
// spilled to two swap files (LcsSwapLinks), so that memory does not grow with
// the number of links. The swap files are removed when the comparison ends.
#pragma once

#include "lcs/CCompareDadiBytes.h"
#include "lcs/LcsSwapLinks.h"

class CCompareDadiNew : public CCompareDadiBytes
{
public:
    explicit CCompareDadiNew(zdxLcsHost* frame) : CCompareDadiBytes(frame) {}

    // 1 when the comparison completed, 0 when not.
    int Compare(const unsigned char* a, std::int32_t lenA, const unsigned char* b,
                std::int32_t lenB, bool byteMode);

protected:
    DadiLcs::Outcome RunLcs(const unsigned char* a, std::int32_t lenA, const unsigned char* b,
                            std::int32_t lenB) override;
    DadiLcs& Lcs() override { return m_lcs; }

private:
    LcsSwapLinks m_rowLinks;
    LcsSwapLinks m_colLinks;
    DadiLcs m_lcs{m_rowLinks, m_colLinks};
};
