#include "lcs/CCompareDadiNew.h"

int CCompareDadiNew::Compare(const unsigned char* a, std::int32_t lenA, const unsigned char* b,
                             std::int32_t lenB, bool byteMode)
{
    return CompareBuffers(a, lenA, b, lenB, byteMode);
}

DadiLcs::Outcome CCompareDadiNew::RunLcs(const unsigned char* a, std::int32_t lenA,
                                         const unsigned char* b, std::int32_t lenB)
{
    // The reserve is given up before the run: the run itself needs little memory.
    FreeReserve();
    return m_lcs.Run(a, lenA, b, lenB, LcsOptions());
}
