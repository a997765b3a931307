/*
 * Checks the in-place case mapping of byte and wide buffers, whose length is passed as a count.
 * Table rows go through Lowered and Uppered, which change their own by-value copy, so one input
 * serves both directions.
 */
#include "common/CaseMapping.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ByteCase
{
    std::string input;
    std::string lowered;
    std::string uppered;
};

std::string Lowered(std::string bytes)
{
    orv::ToLower(bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

std::string Uppered(std::string bytes)
{
    orv::ToUpper(bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

} // namespace

class ByteCaseTest : public ::testing::TestWithParam<ByteCase>
{
};

TEST_P(ByteCaseTest, MapsByFixedRanges)
{
    EXPECT_EQ(GetParam().lowered, Lowered(GetParam().input));
    EXPECT_EQ(GetParam().uppered, Uppered(GetParam().input));
}

// Lowering adds 0x20 to A-Z and 0xC0-0xDE, so 0xD7 becomes 0xF7. The two directions are not exact
// inverses: 0xFF is raised to 0xDF, but 0xDF stays put when lowered. The last row passes its
// length, as the string would otherwise end at the embedded zero.
INSTANTIATE_TEST_SUITE_P(
    Table, ByteCaseTest,
    ::testing::Values(ByteCase{"\xC0\x42\x43\xD7", "\xE0\x62\x63\xF7", "\xC0\x42\x43\xD7"},
                      ByteCase{"\xE0\x62\xFF", "\xE0\x62\xFF", "\xC0\x42\xDF"},
                      ByteCase{"\xDF", "\xDF", "\xDF"}, ByteCase{"\xF7", "\xF7", "\xD7"},
                      ByteCase{"\xDE\xBF\xC0", "\xFE\xBF\xE0", "\xDE\xBF\xC0"},
                      ByteCase{"@AZ[`az{", "@az[`az{", "@AZ[`AZ{"},
                      ByteCase{std::string("0 \x00\x7F", 4), std::string("0 \x00\x7F", 4),
                               std::string("0 \x00\x7F", 4)}));

TEST(ByteCaseTest, CountLimitsTheChangeAndNeedsNoTerminator)
{
    char buf[] = {'A', 'B', 'C'};
    orv::ToLower(buf, 2);
    EXPECT_EQ(std::string("abC"), std::string(buf, 3));
    // Counts of zero and below must leave the buffer as it is.
    orv::ToUpper(buf, 0);
    orv::ToLower(buf, -1);
    EXPECT_EQ(std::string("abC"), std::string(buf, 3));
}

TEST(WideCaseTest, LowerSetsTheBitOnlyInItsTwoRanges)
{
    // U+00DF lies just past the second range, and U+0100, U+0391 and U+0410 lie beyond it, so all
    // four stay unchanged although the last three are capital letters.
    std::wstring text = L"AZ\u00C0\u00D7\u00DE\u00DF\u0100\u0391\u0410a";
    orv::ToLower(text.data(), static_cast<int>(text.size()));
    EXPECT_EQ(std::wstring(L"az\u00E0\u00F7\u00FE\u00DF\u0100\u0391\u0410a"), text);
}

TEST(WideCaseTest, UpperFollowsTheCLibrary)
{
    std::wstring text = L"az09_Z";
    orv::ToUpper(text.data(), 4);
    EXPECT_EQ(std::wstring(L"AZ09_Z"), text);
}
