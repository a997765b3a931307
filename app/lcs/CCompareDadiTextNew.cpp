/*
 * Compares long lines purely by position, answering 0 when the pair cannot be set up.
 */
#include "lcs/CCompareDadiTextNew.h"

int CCompareDadiTextNew::CompareLinesA(const unsigned char* lineA, std::int32_t lenA,
                                       const unsigned char* lineB, std::int32_t lenB, bool)
{
    return SetLinesA(lineA, lenA, lineB, lenB, false) ? CompareByPositions() : 0;
}

int CCompareDadiTextNew::CompareLinesW2(const unsigned char* lineA, std::int32_t bytesA,
                                        const unsigned char* lineB, std::int32_t bytesB, bool)
{
    if (!SetLinesW2(lineA, bytesA, lineB, bytesB))
        return 0;
    const int answer = CompareByPositions();
    // The answer is taken first, so the units are released whatever the comparison returned.
    ReleaseUnits();
    return answer;
}
