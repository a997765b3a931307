/*
 * Checks that HandOverRing passes items from a producer thread to a consumer, complete and in
 * order. The producer fills the slot that Back gives and publishes it with Push; the consumer
 * reads Front and frees the slot with Pop. Null from either means full or empty, and Close tells
 * the consumer that no more will come.
 */
#include "diff/HandOverRing.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// A small ring makes both sides find it full and empty many times over.
using SmallRing = HandOverRing<int, 4>;

TEST(HandOverRing, HandsEveryItemOverOnceInOrder)
{
    constexpr int kItems = 200000;
    SmallRing ring;
    std::thread producer([&ring] {
        for (int i = 0; i < kItems; ++i) {
            int* slot = nullptr;
            // WaitFor can also end by its timeout, so the loop asks for the slot again instead of
            // trusting the wait.
            while (!(slot = ring.Back()))
                ring.WaitFor(std::chrono::milliseconds(2), [&ring] { return ring.Waiting() < 4; });
            *slot = i;
            ring.Push();
        }
        ring.Close();
    });
    std::vector<int> taken;
    for (;;) {
        if (int* item = ring.Front()) {
            taken.push_back(*item);
            ring.Pop();
            continue;
        }
        // Front is asked again after Closed: the producer may have pushed its last item and closed
        // since the first look, and leaving on Closed alone would lose that item.
        if (ring.Closed() && !ring.Front())
            break;
        ring.WaitFor(std::chrono::milliseconds(2),
                     [&ring] { return ring.Closed() || ring.Waiting() > 0; });
    }
    producer.join();
    ASSERT_EQ(taken.size(), static_cast<size_t>(kItems));
    for (int i = 0; i < kItems; ++i)
        ASSERT_EQ(taken[static_cast<size_t>(i)], i);
    EXPECT_EQ(ring.Waiting(), 0u);
}

TEST(HandOverRing, FullAndEmptyAreSeenByTheirSides)
{
    SmallRing ring;
    EXPECT_EQ(ring.Front(), nullptr);
    for (int i = 0; i < 4; ++i) {
        int* slot = ring.Back();
        ASSERT_NE(slot, nullptr);
        *slot = i;
        ring.Push();
    }
    // All four slots hold items; none is kept free to tell full from empty.
    EXPECT_EQ(ring.Back(), nullptr);
    EXPECT_EQ(ring.Waiting(), 4u);
    ASSERT_NE(ring.Front(), nullptr);
    EXPECT_EQ(*ring.Front(), 0);
    ring.Pop();
    EXPECT_NE(ring.Back(), nullptr);
    // A wait whose condition holds returns at once, one that never holds at its timeout.
    ring.WaitFor(std::chrono::milliseconds(1000), [&ring] { return ring.Waiting() == 3; });
    ring.WaitFor(std::chrono::milliseconds(1), [] { return false; });
    EXPECT_FALSE(ring.Closed());
    // Three items are still waiting here, so Closed does not mean empty.
    ring.Close();
    EXPECT_TRUE(ring.Closed());
}

} // namespace
