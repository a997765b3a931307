/*
 * Checks which comparer a pair of lines is sent to, as seen from outside: the records tell
 * position mode from LCS, and the two slots, null until filled, tell which comparer was made. The
 * same slots and result go into each call, so a test also sees what its earlier calls left behind.
 * Refused input answers false and leaves no list.
 */
#include "lcs/CBinaryComparator.h"
#include "lcs/CCompareDadiText.h"
#include "lcs/CCompareDadiTextNew.h"
#include "lcs/LcsTestSupport.h"
#include "lcs/zdxLcsHostFake.h"

#include <gtest/gtest.h>

namespace {

class Chooser : public ::testing::Test
{
protected:
    // The comparers in the slots belong to the caller. They go here, while host and result,
    // destroyed after this body, still exist.
    ~Chooser() override
    {
        delete textSlot;
        delete textNewSlot;
    }
    bool Compare(const std::string& first, const std::string& second, bool byteMode = false)
    {
        return chooser.CompareLinesA(Bytes(first), first.size(), Bytes(second), second.size(),
                                     &result, byteMode, textSlot, textNewSlot);
    }

    FakeLcsHost host{3};
    zdxResult result{&host};
    CBinaryComparator chooser{&host};
    CCompareDadiText* textSlot = nullptr;
    CCompareDadiTextNew* textNewSlot = nullptr;
};

// A line shifted by one: the LCS finds the shift, the position mode does not.
std::string Shifted(std::size_t length, bool front)
{
    const std::string body(length - 1, 'a');
    return front ? "b" + body : body + "b";
}

// With length 4 the lines are baaa and aaab: positions 1 and 4 change, the middle matches.
std::string PositionRecords(std::size_t length)
{
    const std::string n = std::to_string(length);
    return "c 1..1/1..1, c " + n + ".." + n + "/" + n + ".." + n + " $";
}

std::string LcsRecordsOf(std::size_t length)
{
    const std::string n = std::to_string(length);
    return "d 1..1/0..0, a 0..0/" + n + ".." + n + " $";
}

TEST_F(Chooser, LongLinesGoPositionByPosition)
{
    // 16384 is the last length given to the LCS; byte mode forces positions even at 100.
    ASSERT_TRUE(Compare(Shifted(16384, true), Shifted(16384, false)));
    EXPECT_EQ(DescribeRecords(result), LcsRecordsOf(16384));
    ASSERT_TRUE(Compare(Shifted(16385, true), Shifted(16385, false)));
    EXPECT_EQ(DescribeRecords(result), PositionRecords(16385));
    ASSERT_TRUE(Compare(Shifted(100, true), Shifted(100, false), true));
    EXPECT_EQ(DescribeRecords(result), PositionRecords(100));
    EXPECT_NE(textSlot, nullptr);
    EXPECT_EQ(textNewSlot, nullptr);
}

TEST_F(Chooser, VeryLongLinesGoToTheLongLineComparer)
{
    ASSERT_TRUE(Compare(Shifted(87039, true), Shifted(87039, false)));
    // This must be checked before the longer pair, since a filled slot stays filled.
    EXPECT_EQ(textNewSlot, nullptr);
    ASSERT_TRUE(Compare(Shifted(87040, true), Shifted(87040, false)));
    ASSERT_NE(textNewSlot, nullptr);
    EXPECT_EQ(DescribeRecords(result), PositionRecords(87040));
}

TEST_F(Chooser, CharacterToCharacterComparesEveryPairByPosition)
{
    host.charToChar = true;
    ASSERT_TRUE(Compare(Shifted(8, true), Shifted(8, false)));
    EXPECT_EQ(DescribeRecords(result), PositionRecords(8));
    // 100000 is past the 87040 bound, yet this mode leaves the long-line slot empty.
    ASSERT_TRUE(Compare(Shifted(100000, true), Shifted(100000, false)));
    EXPECT_EQ(DescribeRecords(result), PositionRecords(100000));
    EXPECT_EQ(textNewSlot, nullptr);
}

TEST_F(Chooser, UnitsCountInUnits)
{
    // Lengths count two-byte units, so four bytes are passed as 2 and the record reads 1..1, not
    // 1..2.
    const std::string first("a\0b\0", 4), second("b\0", 2);
    ASSERT_TRUE(chooser.CompareLinesW2(Bytes(first), 2, Bytes(second), 1, &result, false, textSlot,
                                       textNewSlot));
    EXPECT_EQ(DescribeRecords(result), "d 1..1/0..0 $");
}

TEST_F(Chooser, NothingIsComparedWithoutASessionOrForAnEmptyLine)
{
    host.session = false;
    EXPECT_FALSE(Compare("abc", "abd"));
    EXPECT_EQ(textSlot, nullptr);
    host.session = true;
    EXPECT_FALSE(Compare("", "abc"));
    CBinaryComparator noWindow(nullptr);
    EXPECT_FALSE(noWindow.CompareLinesA(Bytes("a"), 1, Bytes("b"), 1, &result, false, textSlot,
                                        textNewSlot));
    EXPECT_EQ(DescribeRecords(result), "none");
}

// Lengths the comparers cannot address are refused rather than cut short.
TEST_F(Chooser, LengthsPastTheAddressableAreRefused)
{
    // Cut to 32 bits this length would be 1 and the call would look valid.
    EXPECT_FALSE(chooser.CompareLinesA(Bytes("a"), 0x100000001ULL, Bytes("b"), 1, &result, false,
                                       textSlot, textNewSlot));
    EXPECT_EQ(textSlot, nullptr);
}

} // namespace
