/*
 * Joins the byte front end of the base class to an LCS core whose links stay in memory.
 */
#include "lcs/CCompareDadi.h"

#include "lcs/zdxLcsHost.h"
#include "services/zdxResult.h"

#include <new>

CCompareDadi::CCompareDadi(zdxLcsHost* frame) : CCompareDadiBytes(frame)
{
    // If this allocation fails, the list is null and not owned, so the base destructor has nothing
    // to delete.
    m_pResult = new (std::nothrow) zdxResult(frame);
    m_bOwnsResult = m_pResult != nullptr;
}

int CCompareDadi::Compare(const unsigned char* bufA, std::int32_t lenA, const unsigned char* bufB,
                          std::int32_t lenB, bool byteMode)
{
    return CompareBuffers(bufA, lenA, bufB, lenB, byteMode);
}

DadiLcs::Outcome CCompareDadi::RunLcs(const unsigned char* a, std::int32_t lenA,
                                      const unsigned char* b, std::int32_t lenB)
{
    return m_lcs.Run(a, lenA, b, lenB, LcsOptions());
}
