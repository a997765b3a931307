// The class lookup by hash: equal hashes reach the caller's comparison, unequal
// texts of one hash get classes of their own, a slot's hash fragment shared by
// other hashes costs a comparison but never a wrong class, and growing keeps every
// class.
#include "diff/LineClassSlots.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Classes of texts under a hash that the test chooses, numbered from 1 as the engine does.
struct Classes
{
    LineClassSlots slots;
    std::vector<std::string> founders{""};
    std::vector<std::uint32_t> hashes{0};
    int comparisons = 0;
    int otherHashes = 0; // comparisons with a class of another hash
    int rehashed = 0;

    int Of(std::uint32_t hash, const std::string& text)
    {
        const int fresh = static_cast<int>(founders.size());
        const int found = slots.FindOrAdd(
            hash, fresh,
            [&](int index) {
                ++comparisons;
                otherHashes += hashes[static_cast<size_t>(index)] != hash;
                // As in the engine, equal texts have equal hashes.
                return hashes[static_cast<size_t>(index)] == hash &&
                       founders[static_cast<size_t>(index)] == text;
            },
            [&](int index) {
                ++rehashed;
                return hashes[static_cast<size_t>(index)];
            });
        if (found == fresh) {
            founders.push_back(text);
            hashes.push_back(hash);
        }
        return found;
    }
};

TEST(LineClassSlots, TextsOfOneHashGetClassesOfTheirOwnAndAreFoundAgain)
{
    Classes classes;
    classes.slots.Start(4);
    EXPECT_EQ(classes.Of(7, "a"), 1);
    EXPECT_EQ(classes.Of(7, "b"), 2);
    EXPECT_EQ(classes.Of(8, "c"), 3);
    EXPECT_EQ(classes.Of(7, "b"), 2);
    EXPECT_EQ(classes.Of(7, "a"), 1);
    EXPECT_EQ(classes.Of(8, "c"), 3);
}

TEST(LineClassSlots, OnlyMatchingFragmentsAreCompared)
{
    Classes classes;
    classes.slots.Start(1000);
    for (std::uint32_t i = 0; i < 500; ++i)
        classes.Of(i, std::to_string(i));
    EXPECT_EQ(classes.comparisons, 0);
    EXPECT_EQ(classes.Of(250, "250"), 251);
    EXPECT_EQ(classes.comparisons, 1);
}

// A large table keeps few bits of each hash: many probes meet a slot of another
// hash with the same fragment, and the comparison alone decides.
TEST(LineClassSlots, FragmentsSharedByOtherHashesNeverGiveAWrongClass)
{
    Classes classes;
    constexpr std::uint32_t kTexts = 600000;
    classes.slots.Start(kTexts * 5 / 4);
    std::mt19937 rng(30);
    std::vector<std::uint32_t> hashes(kTexts);
    for (std::uint32_t& hash : hashes)
        hash = rng();
    for (std::uint32_t i = 0; i < kTexts; ++i)
        ASSERT_EQ(classes.Of(hashes[i], std::to_string(i)), int(i) + 1);
    for (std::uint32_t i = 0; i < kTexts; ++i)
        ASSERT_EQ(classes.Of(hashes[i], std::to_string(i)), int(i) + 1);
    EXPECT_GT(classes.otherHashes, 0);
    EXPECT_LT(classes.otherHashes, int(kTexts / 100));
    EXPECT_EQ(classes.rehashed, 0);
}

TEST(LineClassSlots, GrowingPastTheLineCountKeepsEveryClass)
{
    Classes classes;
    classes.slots.Start(2);
    // A few hashes shared by many texts, and many hashes of one text each.
    const auto hash = [](int i) {
        return i % 3 == 0 ? std::uint32_t(i % 7) : std::uint32_t(i) * 2654435761u;
    };
    constexpr int kTexts = 5000;
    for (int i = 0; i < kTexts; ++i)
        EXPECT_EQ(classes.Of(hash(i), std::to_string(i)), i + 1);
    for (int i = kTexts - 1; i >= 0; --i)
        EXPECT_EQ(classes.Of(hash(i), std::to_string(i)), i + 1);
    // Each doubling adds the classes so far again, from 16 slots up to 8192.
    EXPECT_GT(classes.rehashed, kTexts / 2);
    EXPECT_LT(classes.rehashed, 2 * kTexts);
}

} // namespace
