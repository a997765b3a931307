// The engine's mapped work arrays: every element starts as zero, also after a
// restart over a used block, a full array grows keeping its elements, and a moved
// array keeps them too, leaving an empty one behind.
#include "diff/MappedArray.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace {

TEST(MappedArray, StartsZeroedAndGrowsPastItsCapacity)
{
    MappedArray<std::int32_t> array;
    // Large enough for huge pages, and a size that is no power of two.
    constexpr std::size_t kCapacity = 3 * 1024 * 1024 + 5;
    for (int round = 0; round < 2; ++round) {
        array.Start(kCapacity);
        array.Resize(kCapacity / 2);
        for (std::size_t i = 0; i < kCapacity / 2; i += 4093)
            ASSERT_EQ(array[i], 0) << i;
        while (array.Size() < kCapacity)
            array.PushBack(-1);
        array.PushBack(7);
        ASSERT_EQ(array.Size(), kCapacity + 1);
        EXPECT_EQ(array[0], 0);
        EXPECT_EQ(array[kCapacity - 1], -1);
        EXPECT_EQ(array[kCapacity], 7);
    }
}

TEST(MappedArray, AMovedArrayKeepsItsElements)
{
    MappedArray<char> first;
    first.Start(3);
    first.PushBack('a');
    first.PushBack('b');
    MappedArray<char> second = std::move(first);
    EXPECT_EQ(first.Size(), 0u);
    ASSERT_EQ(second.Size(), 2u);
    EXPECT_EQ(second[0], 'a');
    EXPECT_EQ(second[1], 'b');
    first = std::move(second);
    EXPECT_EQ(first[1], 'b');
}

} // namespace
