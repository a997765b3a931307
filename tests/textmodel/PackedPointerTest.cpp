/*
 * Checks that pointers packed into six bytes come back unchanged up to the highest 48-bit address,
 * and that a larger one ends the process.
 */
#include "textmodel/PackedPointer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Made-up addresses are only stored and compared; reading through them would crash.
char* AddressOf(std::uintptr_t value)
{
    return reinterpret_cast<char*>(value);
}

TEST(PackedPointer, HoldsEveryUserSpaceAddress)
{
    auto heap = std::make_unique<char>();
    char stack = 0;
    const std::vector<char*> addresses = {nullptr,
                                          heap.get(),
                                          &stack,
                                          AddressOf(1),
                                          AddressOf((std::uintptr_t(1) << 47) - 4096),
                                          AddressOf((std::uintptr_t(1) << 48) - 1)};
    for (char* address : addresses) {
        PackedPointer<char> packed = address;
        EXPECT_EQ(static_cast<char*>(packed), address);
    }
    // Six bytes are exactly 48 bits, which makes 2^48 - 1 the largest address that fits.
    EXPECT_EQ(sizeof(PackedPointer<char>), 6u);
}

TEST(PackedPointerDeathTest, AnAddressAbove48BitsStopsInsteadOfBeingCut)
{
    EXPECT_DEATH(
        {
            PackedPointer<char> packed = AddressOf(std::uintptr_t(1) << 48);
            (void)packed;
        },
        "above 48 bits");
}

} // namespace
