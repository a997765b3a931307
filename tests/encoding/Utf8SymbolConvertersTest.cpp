/*
 * Checks how UTF-8 becomes bytes of a file's encoding, one sequence per call, in a Windows and a
 * Mac converter that both move the caller's input and output pointers. Table cases look at a
 * single call: its return value, how far both pointers moved and the size it reports. Whole lines
 * then go through a loop that carries the Mac converter's CR state from call to call. Finally,
 * converted text is decoded by wxWidgets or ICU and compared with the text it came from.
 */
#include "encoding/Utf8SymbolConverters.h"

#include <gtest/gtest.h>
#include <string>
#include <unicode/ucnv.h>
#include <vector>
#include <wx/strconv.h>

namespace {

using Bytes = std::vector<unsigned char>;

struct SymbolCase
{
    std::string utf8;
    int encoding;
    bool mac;
    // The number of bytes written, or -1 when nothing could be written; written is then empty.
    int result;
    Bytes written;
    size_t consumed; // how far the input moved
    uint64_t size;   // the UTF-8 sequence size reported
};

class OneSymbol : public ::testing::TestWithParam<SymbolCase>
{
};

TEST_P(OneSymbol, IsWrittenInTheFilesEncoding)
{
    const SymbolCase& c = GetParam();
    const auto* start = reinterpret_cast<const unsigned char*>(c.utf8.data());
    const unsigned char* in = start;
    unsigned char buffer[kMaxSymbolBytes] = {};
    unsigned char* out = buffer;
    // A value no case expects, so a converter that leaves the size untouched fails even where 0 is
    // due.
    uint64_t size = 99;
    int afterCR = 0;
    const unsigned char* end = start + c.utf8.size();
    EXPECT_EQ(c.mac ? Convert1SymbolFromUTF8ForMac(in, end, out, c.encoding, &size, afterCR)
                    : Convert1SymbolFromUTF8(in, end, out, c.encoding, &size),
              c.result);
    // The range ends where the call left out, so a failed conversion must not move it.
    EXPECT_EQ(Bytes(buffer, out), c.written);
    EXPECT_EQ(static_cast<size_t>(in - start), c.consumed);
    EXPECT_EQ(size, c.size);
}

const char kEacute[] = "\xC3\xA9";
const char kEuro[] = "\xE2\x82\xAC";
// In UTF-16 it takes a surrogate pair: 0x1F600 - 0x10000 = 0xF600, whose upper ten bits give
// 0xD83D and lower ten 0xDE00.
const char kGrin[] = "\xF0\x9F\x98\x80"; // U+1F600, outside the Basic Multilingual Plane
const char kAMacron[] = "\xC4\x80";      // U+0100, in none of the 8-bit code pages

// Two kinds of failure return -1. A valid character that the code page lacks is still consumed, as
// the euro sign in encoding 6 moves the input by 3. A malformed sequence leaves the input where it
// was.
INSTANTIATE_TEST_SUITE_P(
    Windows, OneSymbol,
    ::testing::Values(
        SymbolCase{"A", 1, false, 2, {0x41, 0x00}, 1, 1},
        SymbolCase{kEacute, 1, false, 2, {0xE9, 0x00}, 2, 2},
        SymbolCase{kEuro, 1, false, 2, {0xAC, 0x20}, 3, 3},
        SymbolCase{kGrin, 1, false, 4, {0x3D, 0xD8, 0x00, 0xDE}, 4, 4},
        // ANSI files are written in Windows-1252 and OEM files in code page 437, not
        // as UTF-8.
        SymbolCase{kEacute, 0, false, 1, {0xE9}, 2, 2},
        SymbolCase{kEacute, 6, false, 1, {0x82}, 2, 2}, SymbolCase{kEuro, 6, false, -1, {}, 3, 3},
        SymbolCase{"A", 0, false, 1, {0x41}, 1, 1}, SymbolCase{kAMacron, 0, false, -1, {}, 2, 2},
        SymbolCase{kGrin, 6, false, -1, {}, 4, 4},
        SymbolCase{kEacute, 9, false, 2, {0xC3, 0xA9}, 2, 2},
        SymbolCase{kGrin, 9, false, 4, {0xF0, 0x9F, 0x98, 0x80}, 4, 4},
        SymbolCase{"\xA9", 1, false, -1, {}, 0, 0}, SymbolCase{"\xC3\x41", 0, false, -1, {}, 0, 0},
        SymbolCase{"\xC0\x80", 1, false, -1, {}, 0, 2}));

// Encoding 4 puts the high byte first, so the surrogate pair comes out as D8 3D DE 00, where
// encoding 1 gives 3D D8 00 DE.
INSTANTIATE_TEST_SUITE_P(
    Mac, OneSymbol,
    ::testing::Values(
        SymbolCase{"A", 3, true, 1, {0x41}, 1, 1},
        // Mac files are read back through Mac Roman, so they are written in it.
        SymbolCase{kEacute, 3, true, 1, {0x8E}, 2, 2}, SymbolCase{kEuro, 3, true, 1, {0xDB}, 3, 3},
        SymbolCase{kAMacron, 3, true, -1, {}, 2, 2},
        SymbolCase{kEacute, 4, true, 2, {0x00, 0xE9}, 2, 2},
        SymbolCase{kGrin, 4, true, 4, {0xD8, 0x3D, 0xDE, 0x00}, 4, 4},
        SymbolCase{"A", 7, true, 1, {0xC1}, 1, 1}, SymbolCase{kEacute, 7, true, 1, {0x51}, 2, 2},
        SymbolCase{"\xC2\x85", 7, true, 1, {0x14}, 2, 2}, SymbolCase{kEuro, 7, true, -1, {}, 3, 3},
        SymbolCase{"\n", 7, true, 1, {0x25}, 1, 1}, SymbolCase{"\xA9", 4, true, -1, {}, 0, 0}));

// Runs a whole line through the converter, as the saver does.
Bytes ConvertLine(const std::string& utf8, int encoding, bool mac,
                  std::vector<int>* results = nullptr)
{
    const auto* in = reinterpret_cast<const unsigned char*>(utf8.data());
    const unsigned char* end = in + utf8.size();
    // Room for a symbol of the greatest length per input byte, plus one spare; the unused rest is
    // cut off after the loop.
    Bytes output(utf8.size() * kMaxSymbolBytes + kMaxSymbolBytes);
    unsigned char* out = output.data();
    // Must outlive the single call: it is how the Mac converter knows that an LF follows a CR.
    int afterCR = 0;
    while (in < end) {
        const int result =
            mac ? Convert1SymbolFromUTF8ForMac(in, end, out, encoding, nullptr, afterCR)
                : Convert1SymbolFromUTF8(in, end, out, encoding, nullptr);
        if (results)
            results->push_back(result);
        // One failed symbol discards the whole line, so callers see empty output and not a
        // shortened text.
        if (result < 0)
            return Bytes();
    }
    output.resize(static_cast<size_t>(out - output.data()));
    return output;
}

TEST(Utf8SymbolConverters, MacLinesEndInCrAlone)
{
    std::vector<int> results;
    EXPECT_EQ(ConvertLine("\r\nA", 3, true, &results), (Bytes{0x0D, 0x41}));
    // The LF after the CR is consumed but writes nothing, hence the 0 in the middle. An LF with no
    // CR before it is kept, and of two CRs in a row both are written.
    EXPECT_EQ(results, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(ConvertLine("A\n", 3, true), (Bytes{0x41, 0x0A}));
    EXPECT_EQ(ConvertLine("\r\r\n", 4, true), (Bytes{0x00, 0x0D, 0x00, 0x0D}));
}

// An empty range, null or not, returns 0 and not the -1 of a failure.
TEST(Utf8SymbolConverters, MacConverterWithoutInputWritesNothing)
{
    const unsigned char* in = nullptr;
    unsigned char buffer[kMaxSymbolBytes];
    unsigned char* out = buffer;
    int afterCR = 0;
    EXPECT_EQ(Convert1SymbolFromUTF8ForMac(in, nullptr, out, 3, nullptr, afterCR), 0);
    const unsigned char text[] = "A";
    in = text;
    EXPECT_EQ(Convert1SymbolFromUTF8ForMac(in, text, out, 3, nullptr, afterCR), 0);
    EXPECT_EQ(out, buffer);
}

TEST(Utf8SymbolConverters, WindowsConverterReadsNoFurtherThanTheEnd)
{
    const unsigned char text[] = {0xE2, 0x82, 0xAC};
    const unsigned char* in = text;
    unsigned char buffer[kMaxSymbolBytes];
    unsigned char* out = buffer;
    // The third byte of the euro sign lies in the array but past the given end. A converter that
    // ignored the end would succeed here.
    EXPECT_EQ(Convert1SymbolFromUTF8(in, text + 2, out, 1, nullptr), -1);
    EXPECT_EQ(in, text);
}

wxString DecodeWith(const wxMBConv& converter, const Bytes& bytes)
{
    // The explicit length keeps the zero bytes of UTF-16 from ending the text early.
    return wxString(reinterpret_cast<const char*>(bytes.data()), converter, bytes.size());
}

wxString DecodeWithIcu(const char* converterName, const Bytes& bytes)
{
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(converterName, &status);
    std::vector<UChar> units(bytes.size() * 2 + 2);
    // ICU calls do nothing once status holds an error, so the one check below also covers a
    // converter that failed to open.
    const int32_t count = ucnv_toUChars(converter, units.data(), static_cast<int32_t>(units.size()),
                                        reinterpret_cast<const char*>(bytes.data()),
                                        static_cast<int32_t>(bytes.size()), &status);
    ucnv_close(converter);
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    // The units are reread as raw bytes, which are UTF-16LE on a little-endian machine.
    return DecodeWith(wxMBConvUTF16LE(),
                      Bytes(reinterpret_cast<unsigned char*>(units.data()),
                            reinterpret_cast<unsigned char*>(units.data() + count)));
}

// What each encoding writes reads back, with a reference decoder, as the text saved.
TEST(Utf8SymbolConverters, SavedTextReadsBackUnchanged)
{
    // The literal is split because the "e" would otherwise be read as another hex digit of \x9F.
    const std::string latin = "Gr\xC3\xBC\xC3\x9F"
                              "e \xC3\xA9t\xC3\xA9 \xC2\xA9\n";
    const std::string withEuro = latin + "\xE2\x82\xAC 5";
    // The texts grow in steps, so each encoding gets the widest one it can hold: latin for 7, the
    // euro added for 0 and 3, characters beyond 16 bits for the Unicode forms.
    const std::string wide = withEuro + " \xF0\x9F\x98\x80 \xF0\x90\x90\x80";
    const wxString latinText = wxString::FromUTF8(latin);
    const wxString euroText = wxString::FromUTF8(withEuro);
    const wxString wideText = wxString::FromUTF8(wide);

    EXPECT_EQ(DecodeWith(wxMBConvUTF16LE(), ConvertLine(wide, 1, false)), wideText);
    EXPECT_EQ(DecodeWith(wxMBConvUTF16BE(), ConvertLine(wide, 4, true)), wideText);
    EXPECT_EQ(DecodeWith(wxMBConvUTF8(), ConvertLine(wide, 9, false)), wideText);
    EXPECT_EQ(DecodeWith(wxCSConv(wxFONTENCODING_CP1252), ConvertLine(withEuro, 0, false)),
              euroText);
    const std::string dos = "Gr\xC3\xBC\xC3\x9F"
                            "e \xC3\xA9t\xC3\xA9 \xCF\x80 \xE2\x95\x90\n";
    EXPECT_EQ(DecodeWithIcu("ibm-437", ConvertLine(dos, 6, false)), wxString::FromUTF8(dos));
    EXPECT_EQ(DecodeWithIcu("macintosh", ConvertLine(withEuro, 3, true)), euroText);
    EXPECT_EQ(DecodeWithIcu("ibm-500", ConvertLine(latin, 7, true)), latinText);
}

} // namespace
