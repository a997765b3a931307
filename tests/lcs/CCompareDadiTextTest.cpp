/*
 * Runs the line comparer on pairs of byte strings and checks the gap records it leaves, read back
 * as text such as "c 5..5/5..5 $". The fixture's helpers reset the comparer, attach the shared
 * result and start a byte or two-byte-unit comparison; the tests then read that result, so records
 * must be checked before the next successful call replaces them. Fixed cases expect exact records,
 * while random lines are tested for soundness and long ones for the size of the unmarked part. The
 * last test drives a second comparer that only pairs equal positions.
 */
#include "lcs/CCompareDadiText.h"
#include "lcs/CCompareDadiTextNew.h"
#include "lcs/LcsTestSupport.h"
#include "lcs/zdxLcsHostFake.h"

#include <gtest/gtest.h>

#include <random>

namespace {

class LineComparer : public ::testing::Test
{
protected:
    // Returns 1 for a pair that was compared, equal lines included, and 0 for one that was not.
    // Resetting first lets one comparer serve many pairs in a test.
    int CompareA(const std::string& first, const std::string& second, bool byteMode = false)
    {
        comparer.ResetLinesData();
        comparer.SetResult(&result);
        return comparer.CompareLinesA(Bytes(first), static_cast<std::int32_t>(first.size()),
                                      Bytes(second), static_cast<std::int32_t>(second.size()),
                                      byteMode);
    }
    // Both lengths are in bytes, while the positions in the records count units of two bytes.
    int CompareW2(const std::string& first, const std::string& second, bool byteMode = false)
    {
        comparer.ResetLinesData();
        comparer.SetResult(&result);
        return comparer.CompareLinesW2(Bytes(first), static_cast<std::int32_t>(first.size()),
                                       Bytes(second), static_cast<std::int32_t>(second.size()),
                                       byteMode);
    }

    // Declared first because result and comparer take its address: members are built in this order
    // and destroyed in reverse, so the host outlives both.
    FakeLcsHost host{3};
    zdxResult result{&host};
    CCompareDadiText comparer{&host};
};

struct LineCase
{
    const char* first;
    const char* second;
    // With true, position n faces position n and nothing is realigned: abcX / abYZW differs at 3
    // and 4, and the surplus position 5 joins that gap as c 3..4/3..5.
    bool byteMode;
    // Kind, range in the first line, range in the second; 0..0 marks the side without a gap and $
    // ends the list, so equal lines give $ alone.
    const char* records;
};

// Positions are those of the caller's lines (the trimmed prefix added back).
const LineCase kLineCases[] = {
    {"the cat", "the bat", false, "c 5..5/5..5 $"},
    {"abc", "abcd", false, "a 0..0/4..4 $"},
    {"abcd", "abc", false, "d 4..4/0..0 $"},
    {"same", "same", false, "$"},
    // Realigned on the word ab at 4..5; the gaps before and after it stand alone.
    {"abc", "ca ab", false, "a 0..0/1..3, d 3..3/0..0 $"},
    {"bc", "ab b bc ab", false, "a 0..0/1..5, a 0..0/8..10 $"},
    {"abcX", "abYZW", true, "c 3..4/3..5 $"},
    {"abYZW", "abcX", true, "c 3..5/3..4 $"},
    {"ab", "abcd", true, "a 0..0/3..4 $"},
    {"abcd", "aXcY", true, "c 2..2/2..2, c 4..4/4..4 $"},
    {"abcd", "abcd", true, "$"},
};

TEST_F(LineComparer, CasesOfTheLineFrontEnd)
{
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        ASSERT_EQ(CompareA(c.first, c.second, c.byteMode), 1);
        EXPECT_EQ(DescribeRecords(result), c.records);
        EXPECT_TRUE(SoundRecords(c.first, c.second, result));
    }
}

TEST_F(LineComparer, TrimmingKeepsALastByteAndIsForgottenByThePositionMode)
{
    // All of abc is a common prefix, but trimming stops at 2 so that the shorter line keeps one
    // byte to compare.
    ASSERT_EQ(CompareA("abc", "abcd"), 1);
    EXPECT_EQ(comparer.GetPrefixLength(), 2);
    EXPECT_EQ(comparer.GetSuffixLength(), 0);
    ASSERT_EQ(CompareA("the cat", "the bat"), 1);
    EXPECT_EQ(comparer.GetPrefixLength(), 4);
    EXPECT_EQ(comparer.GetSuffixLength(), 2);
    // Position mode must drop the prefix of 4 left by the previous pair; added back here, it would
    // turn 2..2 into 6..6.
    ASSERT_EQ(CompareA("abcd", "aXcY", true), 1);
    EXPECT_EQ(comparer.GetPrefixLength(), 0);
    EXPECT_EQ(DescribeRecords(result), "c 2..2/2..2, c 4..4/4..4 $");
}

TEST_F(LineComparer, TrimsOnlyInTheTextModesAndForTheFolderView)
{
    // Without trimming the record stays the same, because positions refer to the caller's whole
    // line either way.
    host.mode = 1;
    ASSERT_EQ(CompareA("the cat", "the bat"), 1);
    EXPECT_EQ(comparer.GetPrefixLength(), 0);
    EXPECT_EQ(DescribeRecords(result), "c 5..5/5..5 $");
    host.folderView = true;
    ASSERT_EQ(CompareA("the cat", "the bat"), 1);
    EXPECT_EQ(comparer.GetPrefixLength(), 4);
}

TEST_F(LineComparer, EmptyOrMissingLineLeavesTheListAlone)
{
    ASSERT_EQ(CompareA("abc", "abd"), 1);
    const std::string before = DescribeRecords(result);
    EXPECT_EQ(CompareA("", "abc"), 0);
    EXPECT_EQ(CompareA("abc", ""), 0);
    EXPECT_EQ(comparer.CompareLinesA(nullptr, 3, Bytes("abc"), 3, false), 0);
    // One byte holds no whole unit, so this line counts as empty.
    EXPECT_EQ(CompareW2("a", "abcd"), 0);
    EXPECT_EQ(DescribeRecords(result), before);
}

TEST_F(LineComparer, UnitsWithUnequalSecondBytesDiffer)
{
    const std::string first("a\x01", 2), second("a\x02", 2);
    ASSERT_EQ(CompareW2(first, second), 1);
    EXPECT_EQ(DescribeRecords(result), "c 1..1/1..1 $");
    ASSERT_EQ(CompareW2(first, second, true), 1);
    EXPECT_EQ(DescribeRecords(result), "c 1..1/1..1 $");
    // The literal is split because a hex escape swallows the hex digits after it: \x01b would be a
    // single escape. The explicit length keeps the zero byte from ending the string. Only the
    // first unit matches, so units 2 and 3 are the added ones.
    const std::string longer("a\x01"
                             "b\x00"
                             "a\x02",
                             6);
    ASSERT_EQ(CompareW2(first, longer), 1);
    EXPECT_EQ(DescribeRecords(result), "a 0..0/2..3 $");
    // An odd last byte takes no part.
    ASSERT_EQ(CompareW2(first + "z", first), 1);
    EXPECT_EQ(DescribeRecords(result), "$");
}

// Highlights mark only characters that really differ: what lies outside the
// records is a common subsequence, each gap faces its own gap.
TEST_F(LineComparer, RandomLinesGiveSoundRecords)
{
    std::mt19937 random(8);
    const std::string alphabet = "abc de.f(";
    for (int round = 0; round < 3000; ++round) {
        // The added q keeps the first line from being empty, which would make the comparison
        // return 0.
        const std::string first = RandomText(random, alphabet, 60) + "q";
        const std::string second = round % 3 ? Mutate(random, first, alphabet, 1 + round % 7)
                                             : RandomText(random, alphabet, 60) + "r";
        if (second.empty())
            continue;
        SCOPED_TRACE(first + " / " + second);
        ASSERT_EQ(CompareA(first, second, round % 10 == 0), 1);
        ASSERT_TRUE(SoundRecords(first, second, result)) << DescribeRecords(result);
        // Doubling makes each byte length even, so no last byte is left out; the final 2 below is
        // the unit size in bytes.
        ASSERT_EQ(CompareW2(first + first, second + second), 1);
        ASSERT_TRUE(SoundRecords(first + first, second + second, result, 2));
    }
}

// A long changed line of letters with 1 % of them edited: the highlights leave
// a longest common subsequence unmarked (GNU diff's count), word realignment
// included.
TEST_F(LineComparer, LightlyEditedLineMarksOnlyTheEdits)
{
    std::mt19937 random(23);
    const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    for (const std::size_t length : {3000u, 10000u}) {
        std::string first;
        // The space separates words and also makes the string grow if a random piece comes out
        // empty.
        while (first.size() < length)
            first += RandomText(random, letters, length) + " ";
        first.resize(length);
        const std::string second = Mutate(random, first, letters, static_cast<int>(length / 100));
        SCOPED_TRACE(length);
        ASSERT_EQ(CompareA(first, second), 1);
        // The positions of the first line outside the records are the matched ones, so their count
        // must equal the common length.
        EXPECT_EQ(UnmarkedFirstPositions(result, static_cast<std::int64_t>(first.size())),
                  GnuDiffCommonLength(first, second));
        EXPECT_TRUE(SoundRecords(first, second, result));
    }
}

// A refused record makes a pair that was not compared, never a partial list.
TEST_F(LineComparer, RefusedRecordFailsThePair)
{
    for (bool byteMode : {false, true}) {
        // The lines differ at 2, 5 and 8 and need three records; the limit admits one and refuses
        // the second, so a list had already been started when the pair fails.
        ScopedRecordLimit limit(1);
        EXPECT_EQ(CompareA("abcdefgh", "aXcdYfgZ", byteMode), 0);
        EXPECT_EQ(DescribeRecords(result), "none");
        EXPECT_FALSE(comparer.HoldsReserve());
        EXPECT_FALSE(host.messages.empty());
    }
}

TEST(CCompareDadiTextNew, ComparesPositionByPosition)
{
    FakeLcsHost host(3);
    zdxResult result(&host);
    CCompareDadiTextNew comparer(&host);
    comparer.SetResult(&result);
    const std::string first = "xbcd", second = "bcdxe";
    ASSERT_EQ(comparer.CompareLinesA(Bytes(first), 4, Bytes(second), 5, true), 1);
    // No position holds equal bytes, so the shared bcd goes unnoticed and the extra e joins the
    // one gap.
    EXPECT_EQ(DescribeRecords(result), "c 1..4/1..5 $");
    EXPECT_EQ(comparer.GetPrefixLength(), 0);
    const std::string units(180000, 'a');
    // The pointer is valid but the length is 0, so nothing is compared and the earlier records
    // stay.
    EXPECT_EQ(comparer.CompareLinesW2(Bytes(units), 0, Bytes(units), 180000, true), 0);
    EXPECT_EQ(DescribeRecords(result), "c 1..4/1..5 $");
}

} // namespace
