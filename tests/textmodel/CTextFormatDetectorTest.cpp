#include "textmodel/CTextFormatDetector.h"
#include "support/Iconv.h"
#include "support/TempDir.h"
#include "textmodel/CTextFile.h"
#include "textmodel/DetectFileBytes.h"
#include "textmodel/TextHostFake.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using namespace std::string_literals;

struct Fixture
{
    const char* label;
    std::string bytes;
    int expected;
};

std::string B(const char* bytes, size_t length)
{
    return std::string(bytes, length);
}

} // namespace

class DetectionTable : public ::testing::TestWithParam<Fixture>
{
};

TEST_P(DetectionTable, AnswersTheEncoding)
{
    EXPECT_EQ(DetectFileBytes(GetParam().bytes), GetParam().expected) << GetParam().label;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, DetectionTable,
    ::testing::Values(
        Fixture{"empty", "", 2},
        Fixture{"utf16le bom crlf", B("\xFF\xFE\x41\x00\x0D\x00\x0A\x00", 8), 1},
        Fixture{"utf16be bom lf", B("\xFE\xFF\x00\x41\x00\x0A\x00\x42", 8), 4},
        // A byte-order mark says the byte order, whatever the line ends.
        Fixture{"utf16be bom crlf", B("\xFE\xFF\x00\x41\x00\x0D\x00\x0A\x00\x42", 10), 4},
        Fixture{"utf16be bom no line end", B("\xFE\xFF\x00\x41\x00\xDF", 6), 4},
        Fixture{"utf16be cr too near end", B("\xFE\xFF\x00\x41\x00\x0D\x00\x0A", 8), 4},
        // The mark decides even for text that then fails to decode.
        Fixture{"utf16be bom lone low surrogate", B("\xFE\xFF\x00\x41\xDC\x00\x00\x0A", 8), 4},
        Fixture{"utf16be bom lone low surrogate first", B("\xFE\xFF\xDC\x00\x00\x0D", 6), 4},
        Fixture{"utf16le bom lone low surrogate", B("\xFF\xFE\x41\x00\x00\xDC\x0A\x00", 8), 1},
        Fixture{"utf16le without bom", B("\x41\x00\x42\x00\x0A\x00", 6), 1},
        Fixture{"utf16be without bom", B("\x00\x41\x00\x42\x00\x0D\x00\x0A", 8), 4},
        Fixture{"utf16be without bom not ascii", B("\x00\xDF\x04\x10\x00\x0A", 6), 4},
        // No byte of 0x80 or above: UTF-8, of the Mac family only where the lines end
        // in a lone CR.
        Fixture{"ascii crlf", "abc\r\ndef", 2}, Fixture{"ascii lf", "abc\ndef", 2},
        Fixture{"ascii cr", "abc\rdef", 5}, Fixture{"no line end", "abc", 2},
        Fixture{"ends with cr", "abc\r", 5}, Fixture{"utf8 crlf", "caf\xC3\xA9\r\nx", 2},
        Fixture{"utf8 lf", "caf\xC3\xA9\nx", 2},
        Fixture{"utf8 lf with a cr inside a line", "a\nb\rc\r\n\xC3\xA9\n", 2},
        Fixture{"utf8 cr", "caf\xC3\xA9\rxyz", 5},
        Fixture{"utf8 lf as last byte", "caf\xC3\xA9\n", 2},
        Fixture{"utf8 with ff crlf", "\xC3\xA9\xFF\r\nx", 0},
        // 8-bit text is Windows-1252 unless its lines end in a lone CR.
        Fixture{"utf8 with ff lf", "\xC3\xA9\xFF\nx", 0},
        Fixture{"utf8 bom", "\xEF\xBB\xBFx\r\ny", 2},
        Fixture{"declared charset", "<meta charset=utf-8>\r\nabc", 2},
        Fixture{"latin1", "\xE9 A", 0}, Fixture{"latin1 lf", "\xE9 A\nB", 0},
        Fixture{"latin1 lf at the end", "Caf\xE9\n", 0}, Fixture{"latin1 cr", "\xE9 A\rBC\rD", 3},
        // Windows-1252 text whose letters look like UTF-8 in places.
        Fixture{"windows-1252 like utf8",
                "\xAB\xC9T\xC9\xBB au caf\xE9, cr\xE8me br\xFBl\xE9"
                "e\r\n",
                0},
        Fixture{"windows-1252 like utf8 lf", "\xAB\xC9T\xC9\xBB au caf\xE9\n", 0},
        Fixture{"mixed: first line end decides", "a\r\nb\nc\rd", 2},
        Fixture{"mixed lf first", "a\nb\r\nc", 2},
        Fixture{"nul bytes odd length", B("a\0b\0\nx\0", 7), 2},
        Fixture{"utf16le lf without bom odd", B("a\0\n\0b", 5), 2}),
    [](const ::testing::TestParamInfo<Fixture>& info) {
        std::string name;
        for (const char* c = info.param.label; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(CTextFormatDetector, AnAsciiStartIsJudgedByItsFirstByteAbove0x7F)
{
    std::string text(65534, 'a');
    text[10] = '\r';
    text[11] = '\n';
    // The last length puts the first high byte past pages the scan has given back.
    for (const std::size_t more :
         {std::size_t(0), std::size_t(3 * 65536 + 5), std::size_t(5 * 524288 + 7)}) {
        const std::string ascii = text + std::string(more, 'b');
        for (int whole = 0; whole < 2; ++whole) {
            const std::string how = whole ? "mapped" : "windowed";
            EXPECT_EQ(DetectFileBytes(ascii + "\xC3\x81\r\n", whole), 2) << how << more;
            EXPECT_EQ(DetectFileBytes(ascii + "caf\xE9\r\n", whole), 0) << how << more;
            EXPECT_EQ(DetectFileBytes(ascii, whole), 2) << how << more;
            EXPECT_EQ(DetectFileBytes("charset=utf-8 " + ascii + "\xE9", whole), 2) << how;
        }
    }
    // Line ends still come from the start of the file.
    std::string lf(65534, 'a');
    lf[10] = '\n';
    EXPECT_EQ(DetectFileBytes(lf + "caf\xE9\n"), 0);
    EXPECT_EQ(DetectFileBytes(lf + "caf\xC3\xA9\n"), 2);
    std::string cr(65534, 'a');
    cr[10] = '\r';
    EXPECT_EQ(DetectFileBytes(cr + "caf\xC3\xA9\r"), 5);
    EXPECT_EQ(DetectFileBytes(cr + "caf\xE9\r"), 3);
}

TEST(CTextFormatDetector, NullFileAndBinaryBuffers)
{
    CTextFormatDetector detector;
    EXPECT_EQ(detector.Detect(nullptr), 6);
    // A file that could not be opened is not taken for an empty one.
    FakeTextHost host;
    CTextFile missing(&host, 1, L"/nonexistent/zd-missing.txt", 1);
    EXPECT_EQ(missing.Open(nullptr), 0);
    EXPECT_EQ(detector.Detect(&missing), 6);
    const unsigned char le[] = {0xFF, 0xFE, 'a', 0, '\n', 0};
    EXPECT_EQ(detector.DetectBuffer(le, sizeof le, 4096), 1);
    EXPECT_EQ(detector.DetectBuffer(nullptr, 10, 4096), 6);
    // The UTF-16 test without a mark needs the file; a buffer skips it, and the
    // bytes, all below 0x80, then read as UTF-8 of the Windows line-end type.
    const unsigned char bare[] = {'a', 0, 'b', 0, '\r', 0, '\n', 0};
    EXPECT_EQ(detector.DetectBuffer(bare, sizeof bare, 4096), 2);
    EXPECT_EQ(DetectFileBytes(std::string(reinterpret_cast<const char*>(bare), sizeof bare)), 1);
}

TEST(CTextFormatDetector, Utf16TestPatterns)
{
    const auto test = [](const std::string& bytes) {
        std::vector<char> buffer(bytes.begin(), bytes.end());
        buffer.resize(buffer.size() + 4, 0);
        return CTextFormatDetector::DetectUTF16(buffer);
    };
    EXPECT_EQ(test(B("a\0b\0", 4)), 1);
    EXPECT_EQ(test(B("\0a\0b", 4)), 2);
    EXPECT_EQ(test(B("\x3D\xD8\x00\xDE\x0A\x00\x0A\x00", 8)), 1) << "a surrogate pair, line ends";
    // One zero byte is no evidence: the same bytes read as 8-bit text with a NUL.
    EXPECT_EQ(test(B("\x3D\xD8\x00\xDE", 4)), 0) << "a surrogate pair alone";
    EXPECT_EQ(test(B("\x3D\xD8\x3D\xD8\x0A\x00\x0A\x00", 8)), 0) << "an unpaired surrogate";
    EXPECT_EQ(test(B("\x00\xD8\xDC\x00", 4)), 0) << "ill-formed in both byte orders";
    EXPECT_EQ(test(B("a\0\0\0", 4)), 0) << "a zero unit";
    EXPECT_EQ(test("abcd"), 0);
    EXPECT_EQ(CTextFormatDetector::DetectUTF16(std::vector<char>(3)), 0);
}

// Text beyond ASCII without a byte-order mark reads as well-formed UTF-16 in both byte
// orders; the order whose units are mostly ASCII characters is the file's.
TEST(CTextFormatDetector, Utf16WithoutMarkTakesTheByteOrderOfItsAsciiUnits)
{
    const std::string text = "J\xC3\xB6rg Frings-F\xC3\xBCrst \xF0\x9F\x98\x80\r\n"
                             "  * \xF0\xA0\xAE\xB7 New upstream release.\r\n";
    for (const auto& [encoding, expected] :
         {std::pair<const char*, int>{"UTF-16LE", 1}, {"UTF-16BE", 2}}) {
        const std::string bytes = Iconv(text, "UTF-8", encoding);
        std::vector<char> buffer(bytes.begin(), bytes.end());
        buffer.resize(buffer.size() + 4, 0);
        EXPECT_EQ(CTextFormatDetector::DetectUTF16(buffer), expected) << encoding;
        EXPECT_EQ(DetectFileBytes(bytes), expected == 1 ? 1 : 4) << encoding;
    }
}

// Text of 8-bit or UTF-8 files holding a NUL reads as well-formed UTF-16 too; what
// iconv makes of real text without a mark must still be UTF-16, in its own order.
TEST(CTextFormatDetector, Utf16WithoutMarkNeedsTheEvidenceOfUtf16Text)
{
    const auto lines = [](const std::string& line, int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += std::to_string(i + 1) + ". " + line + "\n";
        return text;
    };
    // Long Russian lines: spaces and digits are the units with a zero byte, under a
    // quarter of them; Chinese ones: only the line ends, and U+4E0A puts an LF byte
    // into a character.
    const std::string russian =
        lines("\xD0\xA1\xD1\x8A\xD0\xB5\xD1\x88\xD1\x8C \xD0\xB6\xD0\xB5 "
              "\xD0\xB5\xD1\x89\xD1\x91 \xD1\x8D\xD1\x82\xD0\xB8\xD1\x85 "
              "\xD0\xBC\xD1\x8F\xD0\xB3\xD0\xBA\xD0\xB8\xD1\x85 "
              "\xD1\x84\xD1\x80\xD0\xB0\xD0\xBD\xD1\x86\xD1\x83\xD0\xB7\xD1\x81"
              "\xD0\xBA\xD0\xB8\xD1\x85 \xD0\xB1\xD1\x83\xD0\xBB\xD0\xBE\xD0\xBA",
              12);
    std::string chinese;
    for (int i = 0; i < 6; ++i)
        chinese += "\xE5\xBA\x8A\xE5\x89\x8D\xE6\x98\x8E\xE6\x9C\x88\xE5\x85\x89"
                   "\xEF\xBC\x8C\xE7\x96\x91\xE6\x98\xAF\xE5\x9C\xB0\xE4\xB8\x8A"
                   "\xE9\x9C\x9C\xE3\x80\x82\n";
    for (const std::string& text : {russian, chinese}) {
        for (const auto& [encoding, expected] :
             {std::pair<const char*, int>{"UTF-16LE", 1}, {"UTF-16BE", 4}}) {
            const std::string bytes = Iconv(text, "UTF-8", encoding);
            ASSERT_EQ(Iconv(bytes, encoding, "UTF-8"), text);
            EXPECT_EQ(DetectFileBytes(bytes), expected) << encoding << " " << text.substr(0, 20);
        }
    }
    // 38 bytes of ASCII with one NUL, at either parity; UTF-8 and
    // Windows-1252 text with NULs; even sizes, so that the UTF-16 test runs.
    struct Case
    {
        const char* label;
        std::string bytes;
        int expected;
    };
    const Case cases[] = {
        {"ascii, nul at an odd place", "int main(void) { return 0; }\n"s + '\0' + "// end \n", 2},
        {"ascii, nul at an even place", "int main(void) { return 0; }\n/"s + '\0' + "/ end \n", 2},
        {"ascii, nul before its only line end",
         "0123456789abcdef0123456789abcdef0123"s + '\0' + "\n", 2},
        {"utf-8 with nuls", B("caf\xC3\xA9\0cr\xC3\xA8me\0\nna\xC3\xAFve\0\0\n", 24), 2},
        {"windows-1252 with nuls", B("caf\xE9\0cr\xE8me\0\nna\xEFve\0\0\nx", 20), 0},
        {"nul-padded records", B("rec1\0\0\0\0rec2\0\0\0\0rec3\0\0\0\0\n", 25) + "end\n" + "x", 2},
    };
    ASSERT_EQ(cases[0].bytes.size(), 38u);
    for (const Case& c : cases) {
        ASSERT_EQ(c.bytes.size() % 2, 0u) << c.label;
        EXPECT_EQ(DetectFileBytes(c.bytes), c.expected) << c.label;
    }
}

// A sequence the file's end cuts off is no UTF-8: "caf\xE9" is 8-bit text, as iconv
// reads it, while a window of a longer file may end inside a sequence.
TEST(CTextFormatDetector, ASequenceCutByTheFilesEndIsNoUtf8)
{
    EXPECT_EQ(Iconv("caf\xE9", "UTF-8", "UTF-16LE"), "<iconv failed>");
    EXPECT_EQ(Iconv("caf\xE9", "WINDOWS-1252", "UTF-8"), "caf\xC3\xA9");
    EXPECT_EQ(DetectFileBytes("caf\xE9"), 0);
    EXPECT_EQ(DetectFileBytes("caf\xE9", 0), 0);
    EXPECT_EQ(DetectFileBytes("na\xEF"), 0);
    EXPECT_EQ(DetectFileBytes("caf\xC3\xA9"), 2);
    EXPECT_EQ(DetectFileBytes("x\xE2\x82"), 0);
    EXPECT_EQ(DetectFileBytes("x\xE2\x82\xAC"), 2);
}

TEST(CTextFormatDetector, ValidityWalkStaysInsideItsBuffer)
{
    CTextFormatDetector detector;
    const unsigned char cut[] = {'a', 0xE2, 0x82};
    detector.m_pBuffer = cut;
    detector.m_nSize = 1000; // a window holding fewer bytes than the file
    detector.m_nAvailable = sizeof cut;
    EXPECT_EQ(detector.UTF8Correctness(65534), 1);
    const unsigned char bad[] = {0xC3, 0x41};
    detector.m_pBuffer = bad;
    detector.m_nSize = detector.m_nAvailable = sizeof bad;
    EXPECT_EQ(detector.UTF8Correctness(65534), 0);
    EXPECT_EQ(detector.UTF8Correctness(0), 1);
}
