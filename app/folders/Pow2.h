// Powers of two for the folder code's status bit masks. Application-wide helper.
#pragma once

#include <cstdint>

// -1 gives 0, any other n <= 0 gives 1, n >= 1 gives 2 to the n (64 and more wrap
// to 0).
uint64_t Pow2(int n);
