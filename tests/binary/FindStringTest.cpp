/*
 * Checks how a typed search text becomes the bytes to look for, the digit helpers beneath that
 * conversion, and the resetting of a search request. The conversion runs from tables: each row
 * goes through one parameterised body that compares both the returned answer and the whole output
 * vector. The reset tests start from one filled request and look at which fields are cleared,
 * copied or kept, depending on the source and the active window handed in.
 */
#include "binary/FindString.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using ByteVector = std::vector<unsigned char>;

struct FindCase
{
    // With asText 0 the text is read as hexadecimal digits, with 1 as characters. fileIsUtf16
    // changes the bytes of a character pattern; the "0x41" row sets it together with asText 0 and
    // still gets a plain digit pair.
    wxString text;
    int asText;
    int fileIsUtf16;
    ByteVector bytes; // empty: no pattern, the conversion answers false
};

class FindStringBytes : public ::testing::TestWithParam<FindCase>
{
};

TEST_P(FindStringBytes, AreThePattern)
{
    const FindCase& c = GetParam();
    // The conversion has to replace this content, not append to it, and has to empty the vector
    // even when it answers false, because the second check then compares with an empty vector.
    ByteVector bytes = {0x99, 0x98}; // what an earlier search left
    EXPECT_EQ(ConvertFindStringToBytes(c.text, bytes, c.asText, c.fileIsUtf16), !c.bytes.empty());
    EXPECT_EQ(bytes, c.bytes);
}

// Characters that are no digits are skipped before the digits are paired, and a digit left over is
// dropped: "0x41" leaves 0, 4, 1 and gives 0x04, "ABC" gives 0xAB. A lone "f" makes no pair, so
// there is no pattern.
INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, FindStringBytes,
    ::testing::Values(FindCase{"0a:1B-ff", 0, 0, {0x0A, 0x1B, 0xFF}},
                      FindCase{"FF FE FD", 0, 0, {0xFF, 0xFE, 0xFD}},
                      FindCase{"FFFEFD", 0, 0, {0xFF, 0xFE, 0xFD}}, FindCase{"ABC", 0, 0, {0xAB}},
                      FindCase{"g1h2", 0, 0, {0x12}}, FindCase{"0x41", 0, 1, {0x04}},
                      FindCase{"xyz", 0, 0, {}}, FindCase{"f", 0, 0, {}}, FindCase{"", 0, 0, {}},
                      FindCase{wxString(L"\uFF11\uFF12"), 0, 0, {}})); // full-width digits

// In an 8-bit file U+20AC keeps just its low byte, AC; in UTF-16 it is stored low byte first, AC
// 20. U+1F600 less 0x10000 is 0xF600, which splits into D83D and DE00, hence 3D D8 00 DE. The
// explicit length 3 keeps the zero byte inside the pattern.
INSTANTIATE_TEST_SUITE_P(
    Text, FindStringBytes,
    ::testing::Values(
        // One byte per character unless the file is UTF-16: an 8-bit file holds "AB" as
        // 41 42, and the old always-UTF-16 pattern never matched it.
        FindCase{"AB", 1, 0, {0x41, 0x42}}, FindCase{"AB", 1, 1, {0x41, 0x00, 0x42, 0x00}},
        FindCase{wxString(L"\u00E9"), 1, 0, {0xE9}}, FindCase{wxString(L"\u20AC"), 1, 0, {0xAC}},
        FindCase{wxString(L"\u20AC"), 1, 1, {0xAC, 0x20}},
        // A character outside the Basic Multilingual Plane is a surrogate pair in UTF-16.
        FindCase{wxString(L"\U0001F600"), 1, 1, {0x3D, 0xD8, 0x00, 0xDE}},
        FindCase{wxString("a\0b", 3), 1, 0, {0x61, 0x00, 0x62}}, FindCase{" ", 1, 0, {0x20}},
        FindCase{"ff", 1, 0, {0x66, 0x66}}, FindCase{"", 1, 1, {}}));

// The rejected characters sit right beside the accepted ranges: '/' and ':' around the decimal
// digits, '@' and 'G' around the capitals, '`' and 'g' around the small letters. The last two are
// zeros of other scripts, which a Unicode-aware digit test would accept.
TEST(FindString, HexadecimalDigitsAreRead)
{
    const struct
    {
        wchar_t ch;
        int value;
    } cases[] = {{L'0', 0},  {L'9', 9},  {L'A', 10},   {L'F', 15}, {L'a', 10}, {L'f', 15},
                 {L'G', -1}, {L'g', -1}, {L' ', -1},   {L'/', -1}, {L':', -1}, {L'@', -1},
                 {L'`', -1}, {0, -1},    {0xFF10, -1}, {0x660, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(TcharToHex(c.ch), c.value) << int(c.ch);
        EXPECT_EQ(IsValidTcharToHex(c.ch), c.value >= 0 ? 1 : 0) << int(c.ch);
    }
}

TEST(FindString, DigitPairsMakeOneByte)
{
    unsigned char out = 0x55;
    EXPECT_TRUE(TcharsToHex(L'4', L'1', out));
    EXPECT_EQ(out, 0x41);
    EXPECT_TRUE(TcharsToHex(L'f', L'E', out));
    EXPECT_EQ(out, 0xFE);
    // A bad first or second digit leaves the output alone, so it still holds 0xFE from the
    // successful call before.
    EXPECT_FALSE(TcharsToHex(L'G', L'1', out));
    EXPECT_FALSE(TcharsToHex(L'1', L'G', out));
    EXPECT_EQ(out, 0xFE);
}

// Each field differs from the value ExpectResetState demands, so a field that a reset forgets
// shows up. The numbers agree with each other: offset 112 is the start of row 7, and "abc" covers
// 112 to 114.
stBinFindParams UsedRequest()
{
    stBinFindParams request;
    request.side = 2;
    request.kind = 1;
    request.matchCase = 1;
    request.direction = 0;
    request.pattern = "abc";
    request.foundRow = 7;
    request.found = 1;
    request.foundFirst = 112;
    request.foundLast = 114;
    return request;
}

void ExpectResetState(const stBinFindParams& request)
{
    EXPECT_EQ(request.side, 0);
    EXPECT_EQ(request.kind, 0);
    EXPECT_EQ(request.matchCase, 0);
    EXPECT_EQ(request.direction, 1);
    EXPECT_TRUE(request.pattern.empty());
    EXPECT_EQ(request.foundRow, 0u);
    EXPECT_EQ(request.found, 0);
    EXPECT_EQ(request.foundFirst, 0u);
    EXPECT_EQ(request.foundLast, 0u);
}

TEST(FindString, ResetWithoutSourceClearsTheRequest)
{
    stBinFindParams request = UsedRequest();
    ResetFindData(request, nullptr, std::nullopt);
    ExpectResetState(request);
    // A default-constructed request must equal a reset one; direction is the field whose resting
    // value is 1, not 0.
    ExpectResetState(stBinFindParams());
}

TEST(FindString, ResetFromSourceTakesTheActiveWindowsSide)
{
    const stBinFindParams source = UsedRequest();
    stBinFindParams request;
    // The expected side is 1, the low byte of 0x0301. Of the source's result fields just the found
    // flag is cleared; row and offsets are carried over, so they mean nothing unless found is set.
    ResetFindData(request, &source, 0x0301);
    EXPECT_EQ(request.side, 1);
    EXPECT_EQ(request.found, 0);
    EXPECT_EQ(request.kind, 1);
    EXPECT_EQ(request.matchCase, 1);
    EXPECT_EQ(request.direction, 0);
    EXPECT_EQ(request.pattern, "abc");
    EXPECT_EQ(request.foundRow, 7u);
    EXPECT_EQ(request.foundFirst, 112u);
    EXPECT_EQ(request.foundLast, 114u);
}

TEST(FindString, ResetFromItselfKeepsThePattern)
{
    stBinFindParams request = UsedRequest();
    // Source and target are the same object: clearing the target before copying would lose the
    // pattern.
    ResetFindData(request, &request, 1);
    EXPECT_EQ(request.side, 1);
    EXPECT_EQ(request.found, 0);
    EXPECT_EQ(request.pattern, "abc");
}

TEST(FindString, ResetFromSourceWithoutActiveWindowChangesNothing)
{
    const stBinFindParams source = UsedRequest();
    stBinFindParams request;
    request.pattern = "mine";
    // Unlike a null source, which clears the request, a source without an active window leaves the
    // target as it was.
    ResetFindData(request, &source, std::nullopt);
    EXPECT_EQ(request.pattern, "mine");
    EXPECT_EQ(request.side, 0);
}

} // namespace
