// Lines that lie whole in a chunk are handed out straight from it; the others are
// decoded a character at a time. Both ways must give the same lines, flags and tab
// counts, and the text iconv makes of the file (with every CR of the Mac family
// held as CR LF).
#include "encoding/TextEncodings.h"
#include "support/Iconv.h"
#include "textmodel/LineTableItem.h"
#include "textmodel/TextDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

struct Decoded
{
    std::string text;
    unsigned char flags;
    std::uint64_t tabs;
    bool operator==(const Decoded& other) const
    {
        return text == other.text && flags == other.flags && tabs == other.tabs;
    }
};

std::ostream& operator<<(std::ostream& out, const Decoded& line)
{
    return out << testing::PrintToString(line.text) << " flags " << int(line.flags) << " tabs "
               << line.tabs;
}

// The lines of bytes handed out in chunks of chunk bytes (0: all at once).
std::vector<Decoded> DecodeInChunks(const std::string& bytes, unsigned encoding, std::size_t chunk)
{
    std::vector<Decoded> lines;
    TextDecoder decoder(encoding,
                        [&](std::string_view text, unsigned char flags, std::uint64_t tabs) {
                            lines.push_back({std::string(text), flags, tabs});
                        });
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const TextDecoder::Result result = decoder.Decode(
        bytes.size(),
        [&](std::uint64_t position, std::uint64_t& length) -> const unsigned char* {
            length = chunk == 0 ? bytes.size() - position
                                : std::min<std::uint64_t>(chunk, bytes.size() - position);
            return data + position;
        },
        [](std::uint64_t) { return true; });
    EXPECT_EQ(result, TextDecoder::kDone);
    return lines;
}

struct PathCase
{
    const char* label;
    unsigned encoding;
    const char* charset; // iconv's name
    bool utf8;           // characters above ASCII as UTF-8, else single bytes
};

class TextDecoderPaths : public testing::TestWithParam<PathCase>
{
};

// Short lines of letters, tabs, CR, LF and characters above ASCII (single bytes
// from 0xA0 on, but for the two where iconv's Mac Roman is older than the program's).
std::string RandomFile(std::mt19937& random, bool utf8)
{
    const auto high = [&random] {
        unsigned byte = 0xC6;
        while (byte == 0xC6 || byte == 0xF0)
            byte = 0xA0 + random() % 0x60;
        return std::string(1, static_cast<char>(byte));
    };
    static const char* const kPieces[] = {"a", "bc", " ", "\t", "\r", "\n", "\n", "\r\n", "xyz"};
    std::string bytes;
    for (int pieces = 1 + static_cast<int>(random() % 80); pieces > 0; --pieces) {
        if (random() % 6 == 0)
            bytes += utf8 ? std::string("\xC3\xA9") : high();
        else
            bytes += kPieces[random() % std::size(kPieces)];
    }
    return bytes;
}

TEST_P(TextDecoderPaths, WholeLinesAndCharacterSteppingAgreeWithEachOtherAndIconv)
{
    const PathCase& c = GetParam();
    std::mt19937 random(20261217);
    for (int round = 0; round < 60; ++round) {
        const std::string bytes = RandomFile(random, c.utf8);
        SCOPED_TRACE(testing::PrintToString(bytes));
        const std::vector<Decoded> whole = DecodeInChunks(bytes, c.encoding, 0);
        for (std::size_t chunk : {1, 2, 3, 5, 7})
            EXPECT_EQ(DecodeInChunks(bytes, c.encoding, chunk), whole) << "chunks of " << chunk;
        std::string joined;
        for (const Decoded& line : whole) {
            EXPECT_EQ(line.tabs, static_cast<std::uint64_t>(
                                     std::count(line.text.begin(), line.text.end(), '\t')));
            joined += line.text;
        }
        std::string expected = Iconv(bytes, c.charset, "UTF-8");
        if (IsMacFamily(c.encoding)) {
            std::string held;
            for (char byte : expected)
                held += byte == '\r' ? std::string("\r\n") : std::string(1, byte);
            expected = held;
        }
        EXPECT_EQ(joined, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(EightBitEncodings, TextDecoderPaths,
                         testing::Values(PathCase{"Utf8", ENC_UTF8, "UTF-8", true},
                                         PathCase{"Utf8Mac", ENC_UTF8_MAC, "UTF-8", true},
                                         PathCase{"Ansi", ENC_ANSI, "WINDOWS-1252", false},
                                         PathCase{"Oem", ENC_OEM, "CP437", false},
                                         PathCase{"MacRoman", ENC_MAC, "MACINTOSH", false}),
                         [](const testing::TestParamInfo<PathCase>& info) {
                             return std::string(info.param.label);
                         });

// Where each line ends and what its flags say, in both families, on the whole-line
// way (one chunk) and at every seam (chunks of one byte).
TEST(TextDecoderPaths, LineEndsAndFlags)
{
    using Lines = std::vector<std::pair<std::string, unsigned char>>;
    constexpr unsigned char kLF = zdxLineFlags::kLF, kCR = zdxLineFlags::kCR;
    constexpr unsigned char kCRLF = zdxLineFlags::kCRLF;
    struct Case
    {
        unsigned encoding;
        std::string bytes;
        Lines lines;
    } cases[] = {
        {ENC_UTF8,
         "a\r\nb\rc\n\r\r\n",
         {{"a\r\n", kCRLF}, {"b\rc\n", kLF}, {"\r\r\n", kCRLF}, {"", 0}}},
        {ENC_UTF8, std::string("a\r\0\nb", 5), {{std::string("a\r\0\n", 4), kLF}, {"b", 0}}},
        {ENC_UTF8_MAC,
         "a\r\nb\rc\n\r",
         {{"a\r\n\n", kCRLF}, {"b\r\n", kCR}, {"c\n", kLF}, {"\r\n", kCR}, {"", 0}}},
        {ENC_ANSI, "\t\xE9\t\nx\n", {{"\t\xC3\xA9\t\n", kLF}, {"x\n", kLF}, {"", 0}}},
    };
    for (const Case& c : cases) {
        for (std::size_t chunk : {0, 1}) {
            Lines lines;
            for (const Decoded& line : DecodeInChunks(c.bytes, c.encoding, chunk))
                lines.emplace_back(line.text, line.flags);
            EXPECT_EQ(lines, c.lines) << testing::PrintToString(c.bytes) << " chunks " << chunk;
        }
    }
}

} // namespace
