#include "services/BoundedCopy.h"

#include "services/LineEndRule.h"

#include <algorithm>

namespace {

template <class C> int TerminatedCopy(C* destination, int size, const C* source, int n)
{
    int i = 0;
    destination[0] = source[0];
    while (destination[i] != C(0) && size - i >= 2 && n - i >= 2) {
        ++i;
        destination[i] = source[i];
    }
    return i;
}

template <class C>
int BoundedCopy(C* destination, int size, const C* source, int n, int mode, int* copied)
{
    if (!destination || !source || size <= 0 || n <= 0 || n >= size)
        return -1;
    const int count = mode ? zdxLineEndRule::Copy(destination, source, std::min(n, size - 1), false)
                           : TerminatedCopy(destination, size, source, n);
    if (copied)
        *copied = count;
    return 0;
}

} // namespace

int ZD_strncpy_s(char* destination, int size, const char* source, int n, int mode, int* copied)
{
    return BoundedCopy(destination, size, source, n, mode, copied);
}

int ZD_wcsncpy_s(wchar_t* destination, int size, const wchar_t* source, int n, int mode,
                 int* copied)
{
    return BoundedCopy(destination, size, source, n, mode, copied);
}
