#include "common/HexString.h"

#include <gtest/gtest.h>

#include <cstring>

using orv::FromHexString;
using orv::ToHexString;

namespace {

struct HexCase
{
    const char* name;
    wxString text;
    const char* hex;
};

wxString Utf8(const char* bytes)
{
    return wxString::FromUTF8(bytes);
}

wxString WithNul(const wxString& before, const wxString& after)
{
    wxString text = before;
    text += wxUniChar(0);
    return text + after;
}

void PrintTo(const HexCase& c, std::ostream* out)
{
    *out << c.name;
}

std::string CaseName(const char* name)
{
    return name;
}

} // namespace

class ToHexStringTest : public ::testing::TestWithParam<HexCase>
{
};

TEST_P(ToHexStringTest, WritesUpperCasePairsOfTheUtf8Bytes)
{
    EXPECT_EQ(GetParam().hex, ToHexString(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ToHexStringTest,
    ::testing::Values(HexCase{"Empty", "", ""}, HexCase{"OneLetter", "A", "41"},
                      HexCase{"Hello", "Hello", "48656C6C6F"},
                      HexCase{"TwoByteLetter", Utf8("\xC3\xA9"), "C3A9"},
                      HexCase{"HighDigitsUpperCase", Utf8("\xEF\xBF\xBD"), "EFBFBD"},
                      HexCase{"OutsideBmp", Utf8("\xF0\x9F\x98\x80"), "F09F9880"},
                      HexCase{"ControlCharacters", "\t\r\n", "090D0A"},
                      HexCase{"StopsAtNul", WithNul("AB", "CD"), "4142"},
                      HexCase{"LeadingNul", WithNul("", "CD"), ""}),
    [](const auto& info) { return CaseName(info.param.name); });

class FromHexStringTest : public ::testing::TestWithParam<HexCase>
{
};

TEST_P(FromHexStringTest, DecodesPairsTolerantly)
{
    const wxString decoded = FromHexString(GetParam().hex);
    EXPECT_EQ(GetParam().text, decoded) << decoded.utf8_str().data();
}

TEST(FromHexStringTest, NulInTheInputEndsIt)
{
    EXPECT_EQ("A", FromHexString(WithNul("41", "42")));
}

TEST(FromHexStringTest, CharactersOutsideAsciiCountAsZero)
{
    EXPECT_EQ(wxString(wxUniChar(0x04)), FromHexString(Utf8("\xC3\xA9") + "4"));
    EXPECT_EQ(wxString(wxUniChar(0x40)), FromHexString(Utf8("4\xF0\x9F\x98\x80")));
}

INSTANTIATE_TEST_SUITE_P(
    Table, FromHexStringTest,
    ::testing::Values(
        HexCase{"Empty", "", ""}, HexCase{"UpperCase", "Hello", "48656C6C6F"},
        HexCase{"LowerCase", "Hello", "48656c6c6f"}, HexCase{"MixedCase", "Hello", "48656C6c6F"},
        HexCase{"LoneTrailingDigitDropped", "A", "414"}, HexCase{"LoneDigitOnly", "", "4"},
        HexCase{"NonDigitCountsAsZero", "@", "4G"},
        HexCase{"NonDigitFirst", wxString(wxUniChar(0x01)), "G1"},
        HexCase{"BlankCountsAsZero", "\nA", " A41"}, HexCase{"DecodedZeroEndsText", "A", "410042"},
        HexCase{"DecodedZeroFirst", "", "0041"}, HexCase{"InvalidByte", "", "FF"},
        HexCase{"InvalidByteAfterText", "", "41FF"},
        HexCase{"InvalidAfterZeroIgnored", "A", "4100FF"},
        HexCase{"TwoByteLetter", Utf8("\xC3\xA9"), "c3a9"},
        HexCase{"OutsideBmp", Utf8("\xF0\x9F\x98\x80"), "F09F9880"},
        HexCase{"TruncatedSequence", "", "41C3"}, HexCase{"LoneContinuationByte", "", "A9"},
        // The toolkit's own decoder accepts the next four; they are not UTF-8.
        HexCase{"OverlongSlash", "", "C0AF"}, HexCase{"OverlongThreeByteSlash", "", "E080AF"},
        HexCase{"Surrogate", "", "EDA080"}, HexCase{"AboveUnicodeRange", "", "F4908080"},
        HexCase{"FiveByteForm", "", "F888808080"},
        HexCase{"LastCodePoint", Utf8("\xF4\x8F\xBF\xBF"), "F48FBFBF"}),
    [](const auto& info) { return CaseName(info.param.name); });

class HexRoundTripTest : public ::testing::TestWithParam<const char*>
{
};

TEST_P(HexRoundTripTest, FromUndoesTo)
{
    const wxString text = Utf8(GetParam());
    ASSERT_FALSE(text.empty() && *GetParam());
    const wxString hex = ToHexString(text);
    EXPECT_EQ(2 * strlen(GetParam()), hex.length());
    EXPECT_EQ(text, FromHexString(hex));
    EXPECT_EQ(text, FromHexString(hex.Lower()));
}

INSTANTIATE_TEST_SUITE_P(Texts, HexRoundTripTest,
                         ::testing::Values("", "A", "Hello, World!", "a\tb\r\nc",
                                           "\xC3\xA9t\xC3\xA9", "\xE6\x97\xA5\xE6\x9C\xAC",
                                           "\xF0\x9F\x98\x80 \xF0\x9D\x84\x9E",
                                           "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"
                                           "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"));

TEST(HexRoundTripTest, EveryBmpCharacterOutsideSurrogatesRoundTrips)
{
    wxString text;
    for (wxUint32 c = 1; c < 0x10000; ++c)
        if (c < 0xD800 || c > 0xDFFF)
            text += wxUniChar(c);
    EXPECT_EQ(text, FromHexString(ToHexString(text)));
}
