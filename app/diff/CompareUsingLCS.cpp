#include "diff/CompareUsingLCS.h"

#include <cstdint>
#include <new>
#include <vector>

// The dynamic programme is run 64 columns at a time: bit j of the state is clear
// where the row's counter steps up at column j, so the counter at the last column
// is the number of clear bits (Allison and Dix; Hyyro). Same lengths as the plain
// two-row programme, without a counter per column.
int CompareUsingLCS(const char* first, const char* second, int firstLength, int secondLength)
{
    if (!first || !second || firstLength <= 0 || secondLength <= 0)
        return 0;
    const auto* a = reinterpret_cast<const unsigned char*>(first);
    const auto* b = reinterpret_cast<const unsigned char*>(second);
    const size_t words = (static_cast<size_t>(secondLength) + 63) / 64;
    int slotOf[256];
    for (int& slot : slotOf)
        slot = -1;
    std::vector<std::uint64_t> masks; // per byte value of the second sequence: where it is
    std::vector<std::uint64_t> state;
    try {
        int slots = 0;
        for (int j = 0; j < secondLength; ++j) {
            int& slot = slotOf[b[j]];
            if (slot < 0) {
                slot = slots++;
                masks.resize(static_cast<size_t>(slots) * words, 0);
            }
            masks[static_cast<size_t>(slot) * words + j / 64] |= std::uint64_t(1) << (j % 64);
        }
        state.assign(words, ~std::uint64_t(0));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    for (int i = 0; i < firstLength; ++i) {
        const int slot = slotOf[a[i]];
        if (slot < 0)
            continue;
        const std::uint64_t* match = masks.data() + static_cast<size_t>(slot) * words;
        std::uint64_t carry = 0;
        for (size_t w = 0; w < words; ++w) {
            const std::uint64_t v = state[w];
            const std::uint64_t u = v & match[w];
            const std::uint64_t partial = v + u;
            const std::uint64_t sum = partial + carry;
            carry = (partial < v || sum < partial) ? 1 : 0;
            state[w] = sum | (v & ~match[w]);
        }
    }
    int length = 0;
    for (int j = 0; j < secondLength; ++j)
        length += ((state[j / 64] >> (j % 64)) & 1) == 0;
    return length;
}
