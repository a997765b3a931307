// The class lookup by hash: equal hashes reach the caller's comparison, unequal
// texts of one hash get classes of their own, and growing keeps every class.
#include "diff/LineClassSlots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Classes of texts under a hash that the test chooses, numbered from 1 as the engine does.
struct Classes
{
    LineClassSlots slots;
    std::vector<std::string> founders{""};
    int comparisons = 0;

    int Of(std::uint32_t hash, const std::string& text)
    {
        const int fresh = static_cast<int>(founders.size());
        const int found = slots.FindOrAdd(hash, fresh, [&](int index) {
            ++comparisons;
            return founders[static_cast<size_t>(index)] == text;
        });
        if (found == fresh)
            founders.push_back(text);
        return found;
    }
};

TEST(LineClassSlots, TextsOfOneHashGetClassesOfTheirOwnAndAreFoundAgain)
{
    Classes classes;
    classes.slots.Start(4);
    EXPECT_EQ(classes.Of(7, "a"), 1);
    EXPECT_EQ(classes.Of(7, "b"), 2);
    EXPECT_EQ(classes.Of(8, "a"), 3); // another hash is another class, whatever its text
    EXPECT_EQ(classes.Of(7, "b"), 2);
    EXPECT_EQ(classes.Of(7, "a"), 1);
    EXPECT_EQ(classes.Of(8, "a"), 3);
}

TEST(LineClassSlots, OnlyEqualHashesAreCompared)
{
    Classes classes;
    classes.slots.Start(1000);
    for (std::uint32_t i = 0; i < 500; ++i)
        classes.Of(i, std::to_string(i));
    EXPECT_EQ(classes.comparisons, 0);
    EXPECT_EQ(classes.Of(250, "250"), 251);
    EXPECT_EQ(classes.comparisons, 1);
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
}

} // namespace
