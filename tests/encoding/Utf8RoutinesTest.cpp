/*
 * Exercises the UTF-8 helpers from single symbols to whole texts: measuring, counting, decoding,
 * encoding, lower-casing and converting to wide, Windows-1252 and locale text. Most tests walk a
 * table of raw bytes and expected results, and two of those tables run as parameterised tests. The
 * helpers differ in strictness: the lead-byte count looks at one byte alone, while the decoder
 * also refuses overlong forms and values above 0x10FFFF. The multibyte conversions depend on the
 * process's character-type locale, so their tests hold a CtypeLocale object for as long as they
 * run.
 */
#include "encoding/Utf8Routines.h"

#include <clocale>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Utf8Bytes = std::vector<unsigned char>;

// Sets the process's character-type locale for one test and puts the old one back.
class CtypeLocale
{
public:
    // Passing null to setlocale only asks for the current name. It is copied into a string before
    // the body changes the locale, because a later setlocale call may overwrite the text it points
    // to.
    explicit CtypeLocale(const char* name) : m_old(std::setlocale(LC_CTYPE, nullptr))
    {
        // A null result means the locale isn't available and the old one is still in force; the
        // caller has to check Ok() before relying on it.
        m_ok = std::setlocale(LC_CTYPE, name) != nullptr;
    }
    // Runs as well when ASSERT_TRUE or GTEST_SKIP leaves the test early, so later tests don't
    // inherit the locale.
    ~CtypeLocale() { std::setlocale(LC_CTYPE, m_old.c_str()); }
    bool Ok() const { return m_ok; }

private:
    std::string m_old;
    bool m_ok = false;
};

// Continuation bytes such as 0x80 and 0xA9 count as 1, not 0. Leads from 0xF8 up still give 5 or
// 6, although Detect1UTF8SymbolSize refuses a five-byte form.
TEST(Utf8Routines, CharCountFollowsTheLeadByte)
{
    const struct
    {
        unsigned char lead;
        int count;
    } cases[] = {{0x41, 1}, {0x80, 1}, {0xA9, 1}, {0xC3, 2}, {0xDF, 2}, {0xE2, 3},
                 {0xF0, 4}, {0xF7, 4}, {0xF8, 5}, {0xFB, 5}, {0xFC, 6}, {0xFF, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(GetUTF8CharCount(c.lead), c.count) << std::hex << int(c.lead);
}

struct SizeCase
{
    Utf8Bytes bytes;
    // Kept apart from the size of bytes so that a row can hide the end of a good symbol: C3 A9
    // with one byte available must give 0.
    size_t available;
    int size;
};

class SymbolSize : public ::testing::TestWithParam<SizeCase>
{
};

TEST_P(SymbolSize, IsMeasuredWithinTheAvailableBytes)
{
    const SizeCase& c = GetParam();
    EXPECT_EQ(Detect1UTF8SymbolSize(c.bytes.data(), c.available), c.size);
}

// Size 0 stands for no complete symbol: a stray or wrong continuation byte, a symbol cut short, a
// five-byte form or no bytes at all. A NUL byte is a symbol of size 1.
INSTANTIATE_TEST_SUITE_P(
    Utf8Routines, SymbolSize,
    ::testing::Values(SizeCase{{0x41}, 1, 1}, SizeCase{{0x00}, 1, 1}, SizeCase{{0xC3, 0xA9}, 2, 2},
                      SizeCase{{0xE2, 0x82, 0xAC}, 3, 3},
                      // Characters outside the Basic Multilingual Plane are text too.
                      SizeCase{{0xF0, 0x9F, 0x98, 0x80}, 4, 4}, SizeCase{{0xA9}, 1, 0},
                      SizeCase{{0xC3, 0x41}, 2, 0}, SizeCase{{0xE2, 0x82, 0x41}, 3, 0},
                      SizeCase{{0xC3, 0xA9}, 1, 0}, SizeCase{{0xF0, 0x9F, 0x98, 0x80}, 3, 0},
                      SizeCase{{0xF8, 0x88, 0x80, 0x80, 0x80}, 5, 0}, SizeCase{{0x41}, 0, 0}));

TEST(Utf8Routines, NoBytesHaveNoSymbol)
{
    EXPECT_EQ(Detect1UTF8SymbolSize(nullptr, 4), 0);
}

// Other lengths are refused even when well formed: 0x41 and the lead 0xF0 give false here, while
// Detect1UTF8SymbolSize measures such symbols as 1 and 4 bytes.
TEST(Utf8Routines, IsUtf8SymbolAcceptsTwoAndThreeByteForms)
{
    const struct
    {
        unsigned char lead;
        // Wider than a byte so that -1 can say that no byte follows.
        int next1, next2;
        bool symbol;
    } cases[] = {{0xC3, 0xA9, -1, true},    {0xC3, 0x41, -1, false},   {0xC3, -1, -1, false},
                 {0xE2, 0x82, 0xAC, true},  {0xE2, 0x82, -1, false},   {0xE2, 0x82, 0x41, false},
                 {0x41, 0x80, 0x80, false}, {0xA9, 0x80, 0x80, false}, {0xF0, 0x9F, 0x98, false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsUTF8Symbol(c.lead, c.next1, c.next2, 0x80), c.symbol)
            << std::hex << int(c.lead);
}

TEST(Utf8Routines, UtfLengthCountsBytesBeyondOnePerCharacter)
{
    // Ten bytes holding four characters: é, a, the euro sign and an emoji. They add 1, 0, 2 and 3
    // bytes beyond the first, 6 in all.
    const Utf8Bytes text = {0xC3, 0xA9, 0x61, 0xE2, 0x82, 0xAC, 0xF0, 0x9F, 0x98, 0x80};
    EXPECT_EQ(GetUTFLength(text.data(), 3), 1);
    EXPECT_EQ(GetUTFLength(text.data(), static_cast<int>(text.size())), 1 + 2 + 3);
    EXPECT_EQ(GetUTFLength(nullptr, 5), 0);
}

// Counted eight bytes at a time: every length and every place of a character against
// a byte-by-byte count, a stray continuation byte counted as no character.
TEST(Utf8Routines, CharactersAreTheBytesThatContinueNoCharacter)
{
    // At 19 bytes the text is longer than two blocks of eight, so moving the start and the length
    // puts the multibyte characters across block edges and into the remainder.
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80 caf\xC3\xA9\x80x\x7F";
    for (std::size_t from = 0; from < text.size(); ++from)
        for (std::size_t length = 0; from + length <= text.size(); ++length) {
            std::uint64_t expected = 0;
            // Continuation bytes have 10 as their top two bits: 0xA9 & 0xC0 is 0x80 and isn't
            // counted, 0xC3 & 0xC0 is 0xC0 and is.
            for (std::size_t i = from; i < from + length; ++i)
                expected += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
            EXPECT_EQ(CountUTF8Characters(text.data() + from, length), expected) << from;
        }
    EXPECT_EQ(CountUTF8Characters(nullptr, 5), 0u);
    // 125000 blocks of eight and three bytes over: a long run for the running sums, and a
    // remainder as well.
    EXPECT_EQ(CountUTF8Characters(std::string(1000003, 'x').data(), 1000003), 1000003u);
}

TEST(Utf8Routines, DecodeAndEncodeAreInverse)
{
    // The rows sit on both sides of each change of length: 0x7F and 0x80, 0x7FF and 0x800, 0xFFFF
    // and 0x10000. As an example, C3 A9 gives (0x03 << 6) + 0x29 = 0xE9.
    const struct
    {
        Utf8Bytes bytes;
        char32_t codePoint;
    } cases[] = {{{0x00}, 0x00},
                 {{0x7F}, 0x7F},
                 {{0xC2, 0x80}, 0x80},
                 {{0xC3, 0xA9}, 0xE9},
                 {{0xDF, 0xBF}, 0x7FF},
                 {{0xE0, 0xA0, 0x80}, 0x800},
                 {{0xE2, 0x82, 0xAC}, 0x20AC},
                 {{0xED, 0xA0, 0x80}, 0xD800}, // surrogate values pass, as they always did
                 {{0xEF, 0xBF, 0xBF}, 0xFFFF},
                 {{0xF0, 0x90, 0x80, 0x80}, 0x10000},
                 {{0xF0, 0x9F, 0x98, 0x80}, 0x1F600},
                 {{0xF4, 0x8F, 0xBF, 0xBF}, 0x10FFFF}};
    for (const auto& c : cases) {
        char32_t decoded = 0;
        EXPECT_EQ(DecodeUTF8Symbol(c.bytes.data(), c.bytes.size(), decoded),
                  static_cast<int>(c.bytes.size()));
        EXPECT_EQ(decoded, c.codePoint);
        unsigned char encoded[4] = {};
        // Stops the test on a wrong length, as the comparison below takes the row's own size for
        // the number of bytes written.
        ASSERT_EQ(EncodeUTF8Symbol(c.codePoint, encoded), static_cast<int>(c.bytes.size()));
        EXPECT_EQ(Utf8Bytes(encoded, encoded + c.bytes.size()), c.bytes);
    }
}

TEST(Utf8Routines, DecodeRefusesIllegalForms)
{
    // The first five are overlong: C1 BF would carry 0x7F, E0 9F BF would carry 0x7FF and F0 8F BF
    // BF would carry 0xFFFF, each of which fits a shorter form. F4 90 80 80 would be 0x110000,
    // just past the last code point.
    const Utf8Bytes cases[] = {{0xC0, 0x80},
                               {0xC1, 0xBF},
                               {0xE0, 0x80, 0x80},
                               {0xE0, 0x9F, 0xBF},
                               {0xF0, 0x8F, 0xBF, 0xBF},
                               {0xF4, 0x90, 0x80, 0x80},
                               {0xF5, 0x80, 0x80, 0x80},
                               {0x80}};
    for (const Utf8Bytes& bytes : cases) {
        char32_t decoded = 0;
        EXPECT_EQ(DecodeUTF8Symbol(bytes.data(), bytes.size(), decoded), 0)
            << std::hex << int(bytes[0]);
    }
    unsigned char out[4];
    EXPECT_EQ(EncodeUTF8Symbol(0x110000, out), 0);
}

TEST(Utf8Routines, ToUnicodeKeepsCharactersOutsideTheBasicPlane)
{
    const std::string utf8 = "a\xE2\x82\xAC\xF0\x9F\x98\x80";
    std::wstring wide;
    ASSERT_TRUE(UTF8toUNICODE(utf8.data(), utf8.size(), wide));
    // Comparing with a wide literal suits either width of wchar_t, whether the emoji takes one
    // unit or a surrogate pair.
    EXPECT_EQ(wide, std::wstring(L"a\u20AC\U0001F600"));

    // A lead byte without its continuation fails the whole text: "ab" isn't kept, and the result
    // of the call before is cleared. Empty input also answers false.
    const std::string broken = "ab\xC3";
    EXPECT_FALSE(UTF8toUNICODE(broken.data(), broken.size(), wide));
    EXPECT_TRUE(wide.empty());
    EXPECT_FALSE(UTF8toUNICODE("", 0, wide));
}

TEST(Utf8Routines, ToAnsiWritesWindows1252)
{
    const std::string utf8 = "A\xC3\xA9\xE2\x82\xAC";
    std::string ansi;
    ASSERT_TRUE(UTF8toANSI(utf8.data(), utf8.size(), ansi));
    // The euro sign is 0x80 in Windows-1252, so six bytes of UTF-8 become three.
    EXPECT_EQ(ansi, "A\xE9\x80");
    EXPECT_FALSE(UTF8toANSI("", 0, ansi));
}

// The old conversion answered success with an empty text when a character had no
// Windows-1252 byte.
TEST(Utf8Routines, ToAnsiFailsForACharacterWithoutAByte)
{
    const std::string utf8 = "A\xC4\x80";
    // Filled beforehand, so that an empty string afterwards shows that failure clears the output.
    std::string ansi = "old";
    EXPECT_FALSE(UTF8toANSI(utf8.data(), utf8.size(), ansi));
    EXPECT_TRUE(ansi.empty());
}

// The size comes last and defaults to 0, so only rows whose symbol changes length have to give it.
struct LowerCase
{
    Utf8Bytes before;
    Utf8Bytes after;  // all 8 bytes of the symbol afterwards
    int32_t size = 0; // afterwards; 0: the size before
};

class ToLower : public ::testing::TestWithParam<LowerCase>
{
};

TEST_P(ToLower, GivesTheLowerCaseBytesAndSize)
{
    const LowerCase& c = GetParam();
    // Zeroed first, because all eight bytes are compared: when the three bytes of the Kelvin sign
    // become one 'k', the two left over must read as zero.
    stUTF8Symbol symbol = {};
    std::memcpy(symbol.bytes, c.before.data(), c.before.size());
    symbol.size = static_cast<int32_t>(c.before.size());
    ZD_UTF8ToLower(symbol);
    EXPECT_EQ(Utf8Bytes(symbol.bytes, symbol.bytes + 8), c.after);
    EXPECT_EQ(symbol.size, c.size ? c.size : static_cast<int32_t>(c.before.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Utf8Routines, ToLower,
    ::testing::Values(
        LowerCase{{'A'}, {'a', 0, 0, 0, 0, 0, 0, 0}}, LowerCase{{'a'}, {'a', 0, 0, 0, 0, 0, 0, 0}},
        LowerCase{{'1'}, {'1', 0, 0, 0, 0, 0, 0, 0}},
        LowerCase{{0xC3, 0x89}, {0xC3, 0xA9, 0, 0, 0, 0, 0, 0}},                   // É
        LowerCase{{0xCE, 0xA3}, {0xCF, 0x83, 0, 0, 0, 0, 0, 0}},                   // Σ
        LowerCase{{0xD0, 0x96}, {0xD0, 0xB6, 0, 0, 0, 0, 0, 0}},                   // Ж
        LowerCase{{0xF0, 0x90, 0x90, 0x80}, {0xF0, 0x90, 0x90, 0xA8, 0, 0, 0, 0}}, // Deseret
        // Shorter lower-case forms: İ and the Kelvin sign. The old routine kept the
        // size, so the zero padding read as part of the text.
        LowerCase{{0xC4, 0xB0}, {'i', 0, 0, 0, 0, 0, 0, 0}, 1},
        LowerCase{{0xE2, 0x84, 0xAA}, {'k', 0, 0, 0, 0, 0, 0, 0}, 1},
        LowerCase{{0xE2, 0x84, 0xA6}, {0xCF, 0x89, 0, 0, 0, 0, 0, 0}, 2}, // Ohm sign to ω
        // Ⱥ lower-cases to a three-byte character; the old routine zeroed the symbol.
        LowerCase{{0xC8, 0xBA}, {0xC8, 0xBA, 0, 0, 0, 0, 0, 0}},
        LowerCase{{0xA9}, {0xA9, 0, 0, 0, 0, 0, 0, 0}})); // not UTF-8: unchanged

TEST(Utf8Routines, ByteOrderOfAWordIsSwapped)
{
    EXPECT_EQ(ReverseByteOrderWORD(0x1234), 0x3412);
    EXPECT_EQ(ReverseByteOrderWORD(0x00FF), 0xFF00);
}

TEST(Utf8Routines, EveryByteBecomesOneCharacter)
{
    // The length is given because the third byte is NUL, which would otherwise end the string
    // after two bytes.
    const wxString text = cstr_to_uni_s_to_s(std::string("\xE9\x41\x00\xFF", 4));
    ASSERT_EQ(text.length(), 4u);
    // The NUL and 0xFF are appended as single characters; each byte's value is its code point, so
    // 0xE9 becomes U+00E9.
    EXPECT_EQ(text, wxString(L"\u00E9A", 2) + wxUniChar(0) + wxUniChar(0xFF));
}

// The old conversion allowed only as many bytes as the text had characters, so any
// non-ASCII text came back cut short or empty in a UTF-8 locale.
TEST(Utf8Routines, MultibyteConversionKeepsTheWholeText)
{
    CtypeLocale utf8("C.UTF-8");
    if (!utf8.Ok())
        GTEST_SKIP() << "no C.UTF-8 locale";
    EXPECT_EQ(uni_to_cstr_New_STL_W(L"\u00E9"), "\xC3\xA9");
    EXPECT_EQ(uni_to_cstr_New_STL_W(L"a/\U0001F600.zip"), "a/\xF0\x9F\x98\x80.zip");
    // The literal is split because a \x escape takes in every hexadecimal digit that follows, and
    // the e would join \x9F.
    EXPECT_EQ(uni_to_cstr_New_STL_S(wxString(L"Gr\u00FC\u00DFe")), "Gr\xC3\xBC\xC3\x9F"
                                                                   "e");
    EXPECT_EQ(uni_to_cstr_New_STL_W(nullptr), "");
    EXPECT_EQ(uni_to_cstr_New_STL_W(L""), "");
}

TEST(Utf8Routines, MultibyteConversionOfUnencodableTextIsEmpty)
{
    // Every C library has the "C" locale, so its absence is a failure here and not a reason to
    // skip.
    CtypeLocale plain("C");
    ASSERT_TRUE(plain.Ok());
    EXPECT_EQ(uni_to_cstr_New_STL_W(L"abc"), "abc");
    // One character that the locale can't encode empties the whole result; the "ab" before it is
    // not returned.
    EXPECT_EQ(uni_to_cstr_New_STL_W(L"ab\u00E9"), "");
}

TEST(Utf8Routines, CopyIntoAFixedBufferIsBoundedAndTerminated)
{
    // Filled with x, so that a cell the copy leaves untouched would show.
    wchar_t buffer[4] = {L'x', L'x', L'x', L'x'};
    // The size counts the terminator: four cells take three characters and a NUL.
    cstr_to_uni("abcdef", buffer, 4);
    EXPECT_EQ(std::wstring(buffer, 4), std::wstring(L"abc\0", 4));
    cstr_to_uni("z", buffer, 4);
    // The cells after the text are zeroed too, so nothing of "abc" remains behind "z".
    EXPECT_EQ(std::wstring(buffer, 4), std::wstring(L"z\0\0\0", 4));
    // With size 0 not even a terminator is written, and the z from the call before stays.
    cstr_to_uni("q", buffer, 0);
    EXPECT_EQ(buffer[0], L'z');
    // Nothing to compare: the call only has to return when there is no buffer.
    cstr_to_uni("q", nullptr, 4);
}

TEST(Utf8Routines, SixtyFourBitValuesJoinAndSplit)
{
    EXPECT_EQ(Get64ValueD(5, 1), (uint64_t(1) << 32) + 5);
    // The low half comes first and only its lower 32 bits count: 0x700000005 contributes 5, and
    // the 7 doesn't spill into the high half.
    EXPECT_EQ(Get64ValueD(0x700000005ull, 2), (uint64_t(2) << 32) + 5);
    // The low half must join as 0xFFFFFFFF, not as a negative number: -2^32 + 0xFFFFFFFF is -1,
    // whereas adding -1 would give -2^32 - 1.
    EXPECT_EQ(Get64ValueL(-1, -1), -1);
    uint64_t lowD = 0, highD = 0;
    GetLowHighD((uint64_t(1) << 32) + 5, lowD, highD);
    EXPECT_EQ(lowD, 5u);
    EXPECT_EQ(highD, 1u);
    int64_t low = 0, high = 0;
    GetLowHighL(-1, low, high);
    EXPECT_EQ(low, -1);
    EXPECT_EQ(high, -1);
    // The lower 32 bits are 0x80000000, which the signed split returns as INT32_MIN, with 1 left
    // for the high half.
    GetLowHighL(0x180000000ll, low, high);
    EXPECT_EQ(low, INT32_MIN);
    EXPECT_EQ(high, 1);
}

} // namespace
