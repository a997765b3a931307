// The long-line comparer: a pair of lines of which the longer has 87,040 bytes
// or 2-byte units or more (and the character-to-character flag is off) is
// always compared position by position, without trimming and without any LCS
// work storage. The records are those of CCompareDadiText's position mode.
#pragma once

#include "lcs/CCompareDadiLines.h"

class CCompareDadiTextNew : public CCompareDadiLines
{
public:
    explicit CCompareDadiTextNew(zdxLcsHost* frame) : CCompareDadiLines(frame) {}

    // As CCompareDadiText; the mode argument is taken as on (the chooser always
    // asks for it).
    int CompareLinesA(const unsigned char* lineA, std::int32_t lenA, const unsigned char* lineB,
                      std::int32_t lenB, bool byteMode);
    int CompareLinesW2(const unsigned char* lineA, std::int32_t bytesA, const unsigned char* lineB,
                       std::int32_t bytesB, bool byteMode);
};
