/*
 * Runs a table of exponents through Pow2, from negative ones to 64 and 70, where 0 is expected.
 */
#include "folders/Pow2.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace {

TEST(Pow2Test, PowersOfTwo)
{
    const std::pair<int, uint64_t> cases[] = {
        {-1, 0}, {-5, 1}, {0, 1}, {1, 2}, {3, 8}, {24, 1u << 24}, {63, uint64_t{1} << 63},
        {64, 0}, {70, 0}};
    for (const auto& [n, value] : cases)
        EXPECT_EQ(Pow2(n), value) << n;
}

} // namespace
