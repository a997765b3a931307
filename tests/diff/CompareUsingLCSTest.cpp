/*
 * Checks the length that CompareUsingLCS finds for the longest common subsequence of two byte
 * strings. A table of fixed pairs comes first, then null pointers and a negative length, and last
 * random strings whose answer TwoRowLcs works out with the plain dynamic programme.
 */
#include "diff/CompareUsingLCS.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

struct LcsCase
{
    const char* a;
    const char* b;
    int expected;
};

class CompareUsingLCSTest : public ::testing::TestWithParam<LcsCase>
{
};

TEST_P(CompareUsingLCSTest, GivesTheSubsequenceLength)
{
    // Building from a char pointer stops at the first zero byte, so a table text cannot contain
    // one.
    const std::string a = GetParam().a, b = GetParam().b;
    EXPECT_EQ(CompareUsingLCS(a.data(), b.data(), int(a.size()), int(b.size())),
              GetParam().expected);
}

// Bytes of 0x80 and above must count as themselves: 0xFF and 0x7F differ in the top bit alone and
// still give 0. In the swapped pair the two matches cross, so one of them can be kept.
INSTANTIATE_TEST_SUITE_P(Cases, CompareUsingLCSTest,
                         ::testing::Values(LcsCase{"ABCBDAB", "BDCABA", 4},
                                           LcsCase{"line of text", "line of text", 12},
                                           LcsCase{"abc", "", 0}, LcsCase{"", "abc", 0},
                                           LcsCase{"\xFF\x01", "\x01\xFF", 1},
                                           LcsCase{"\xFF\xFF", "\x7F\x7F", 0}));

TEST(CompareUsingLCS, NullPointersGiveZeroWhateverTheLengths)
{
    EXPECT_EQ(CompareUsingLCS(nullptr, nullptr, 5, 7), 0);
    EXPECT_EQ(CompareUsingLCS("abc", nullptr, 3, 3), 0);
    EXPECT_EQ(CompareUsingLCS("abc", "abc", -1, 3), 0);
}

int TwoRowLcs(const std::string& a, const std::string& b)
{
    // previous[j] is the answer for the rows of a done so far against the first j bytes of b.
    // Column 0 stays zero, for an empty b.
    std::vector<int> previous(b.size() + 1, 0), current(b.size() + 1, 0);
    for (size_t i = 1; i <= a.size(); ++i) {
        for (size_t j = 1; j <= b.size(); ++j)
            current[j] =
                a[i - 1] == b[j - 1] ? previous[j - 1] + 1 : std::max(previous[j], current[j - 1]);
        previous.swap(current);
    }
    // The swap leaves the last finished row in previous; with an empty a it is still all zeros.
    return previous[b.size()];
}

// Lengths across word borders (64, 65, 128 bytes ...) and small alphabets.
TEST(CompareUsingLCS, AgreesWithTheTwoRowProgramme)
{
    std::mt19937 rng(7);
    for (int round = 0; round < 2000; ++round) {
        // From 1 to 6 letters; with one letter the answer is the shorter length.
        const int alphabet = 1 + int(rng() % 6);
        std::string a(rng() % 200, 0), b(rng() % 200, 0);
        for (char& c : a)
            c = char(0xF0 + rng() % alphabet);
        for (char& c : b)
            c = char(0xF0 + rng() % alphabet);
        ASSERT_EQ(CompareUsingLCS(a.data(), b.data(), int(a.size()), int(b.size())),
                  TwoRowLcs(a, b))
            << round;
    }
}

} // namespace
