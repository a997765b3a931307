/*
 * Shifts a 64-bit one; shifts of 64 or more, undefined in C++, are answered before that.
 */
#include "folders/Pow2.h"

uint64_t Pow2(int n)
{
    if (n == -1)
        return 0;
    if (n <= 0)
        return 1;
    return n >= 64 ? 0 : uint64_t{1} << n;
}
