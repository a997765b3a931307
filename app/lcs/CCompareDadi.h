// The smart binary comparer for two files of at most 76,800 bytes each, held
// in memory: the LCS core with every link in memory, memory checks before each
// allocation, progress reports and the session's stop request.
#pragma once

#include "lcs/CCompareDadiBytes.h"
#include "lcs/LcsMemoryLinks.h"

class CCompareDadi : public CCompareDadiBytes
{
public:
    // Starts with a change list of its own, until SetResult gives it the session's.
    explicit CCompareDadi(zdxLcsHost* frame);

    // The two file buffers in the caller's order; byteMode asks for the
    // position-by-position comparison. 1 when the comparison completed.
    int Compare(const unsigned char* bufA, std::int32_t lenA, const unsigned char* bufB,
                std::int32_t lenB, bool byteMode);

protected:
    DadiLcs::Outcome RunLcs(const unsigned char* a, std::int32_t lenA, const unsigned char* b,
                            std::int32_t lenB) override;
    DadiLcs& Lcs() override { return m_lcs; }

private:
    LcsMemoryLinks m_rowLinks{true};
    LcsMemoryLinks m_colLinks{true};
    DadiLcs m_lcs{m_rowLinks, m_colLinks};
};
