// The window reader hands a file out in 64 KiB chunks; the bytes left undecoded at
// the end of one chunk must survive the reading of the next, whatever they are.
#include "support/Utf16Bytes.h"
#include "textmodel/CText3ModeResultWrapper.h"
#include "textmodel/LargeStoreFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr std::size_t kChunk = CTextFile::kChunk;

struct SeamCase
{
    std::string label;
    unsigned encoding;
    std::string bytes;
};

// What follows the seam, as characters: distinct per position so that a byte taken
// from the wrong place shows.
std::u32string Tail(const std::u32string& pattern, std::size_t units)
{
    std::u32string out;
    for (std::size_t k = 0; out.size() < units; ++k)
        out += pattern + static_cast<char32_t>(U'A' + k % 26) + U"\n";
    out.resize(units);
    return out;
}

std::string Utf8(const std::u32string& text)
{
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// A first line that ends rest bytes before the first chunk's end, then the pattern
// running over the seam and on for the tail's length class.
std::vector<SeamCase> SeamCases()
{
    struct Pattern
    {
        const char* label;
        unsigned encoding;
        std::u32string text;
    };
    const Pattern patterns[] = {
        {"ascii", 2, U"BC"},
        {"utf8 multi-byte", 2, U"\u00e9\u20ac\U0001F600"},
        {"crlf", 2, U"\r\n"},
        {"crlf mac family", 5, U"\r\n\r"},
        {"8-bit crlf", 0, U"\r\nx"},
        {"utf16le surrogates", 1, U"\U0001F600\u00df"},
        {"utf16be surrogates", 4, U"\U0001F600\u00df"},
        {"utf16le crlf", 1, U"\r\n"},
    };
    const std::pair<const char*, std::size_t> tails[] = {
        {"short", 10}, {"one chunk", kChunk}, {"several chunks", 3 * kChunk + 17}};
    std::vector<SeamCase> cases;
    for (const Pattern& p : patterns) {
        const bool wide = p.encoding == 1 || p.encoding == 4;
        const auto encode = [&](const std::u32string& text) {
            return wide ? Utf16(text, p.encoding == 4) : Utf8(text);
        };
        for (std::size_t rest = 1; rest <= 3; ++rest) {
            if (wide && rest != 2)
                continue; // UTF-16 chunks end on a unit
            const std::size_t firstLine = wide ? (kChunk - rest) / 2 : kChunk - rest;
            const std::u32string head = std::u32string(firstLine - 1, U'a') + U"\n";
            for (const auto& tail : tails) {
                std::string bytes = encode(head);
                // The bytes after the first chunk: short, exactly one chunk, several.
                const std::size_t length = rest + tail.second;
                const std::u32string pattern = Tail(p.text, length);
                std::string after;
                for (std::size_t k = 0; after.size() < length; ++k)
                    after += encode(pattern.substr(k, 1));
                bytes += after;
                cases.push_back({std::string(p.label) + ", " + std::to_string(rest) +
                                     " bytes left, " + tail.first,
                                 p.encoding, bytes});
            }
        }
    }
    return cases;
}

// The first line where two decodes differ, told briefly: the lines are long.
::testing::AssertionResult SameLines(const std::vector<StoredLine>& actual,
                                     const std::vector<StoredLine>& expected)
{
    for (std::size_t k = 0; k < std::min(actual.size(), expected.size()); ++k) {
        if (!(actual[k] == expected[k]))
            return ::testing::AssertionFailure()
                   << "line " << k << " of " << expected.size()
                   << " differs: " << actual[k].text.size() << " bytes, flags "
                   << int(actual[k].flags) << " instead of " << expected[k].text.size()
                   << " bytes, flags " << int(expected[k].flags);
    }
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure()
               << actual.size() << " lines instead of " << expected.size();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected)
{
    if (actual == expected)
        return ::testing::AssertionSuccess();
    std::size_t k = 0;
    while (k < actual.size() && k < expected.size() && actual[k] == expected[k])
        ++k;
    return ::testing::AssertionFailure() << "saved " << actual.size() << " bytes instead of "
                                         << expected.size() << ", the first wrong at " << k;
}

class WindowedReaderSeam : public ::testing::TestWithParam<SeamCase>
{
};

} // namespace

TEST_P(WindowedReaderSeam, DecodesLikeTheWholeFileAndSavesTheSameBytes)
{
    const SeamCase& c = GetParam();
    LargeStoreFixture store;
    // The whole-file decode, through a mapping, is the reference.
    const std::string path = store.dir.File("whole.txt");
    TempDir::WriteFile(path, c.bytes);
    CTextFile whole(&store.host, 0, wxString::FromUTF8(path).wc_str(), 1);
    whole.m_nEncoding = c.encoding;
    CText3ModeResultWrapper reference(&store.host, 0);
    ASSERT_EQ(reference.UTF8_Convertor(0, &whole, nullptr), 0) << c.label;
    ASSERT_EQ(whole.IsEntirelyMapped(), 1);
    std::vector<StoredLine> expected;
    const LineTableItem* head = reference.GetLineTable(0);
    for (const LineTableItem* item = head ? head->next : nullptr; item; item = item->next)
        expected.push_back({std::string(item->text, item->length),
                            static_cast<unsigned char>(item->flags & zdxLineFlags::kLineEnd),
                            CountTabs(item->text, item->length)});

    ASSERT_EQ(store.DecodeMemory(0, c.bytes, c.encoding), 0) << c.label;
    ASSERT_EQ(store.files[0]->IsEntirelyMapped(), 0);
    EXPECT_TRUE(SameLines(store.MemoryLines(0), expected)) << c.label;
    EXPECT_TRUE(SameBytes(store.SaveMemory(0, static_cast<int>(c.encoding)), c.bytes)) << c.label;

    ASSERT_EQ(store.DecodeLarge(0, c.bytes, c.encoding), 0) << c.label;
    EXPECT_TRUE(SameLines(store.LargeLines(0), expected)) << c.label << " (large)";
    EXPECT_TRUE(SameBytes(store.SaveLarge(0, static_cast<int>(c.encoding)), c.bytes))
        << c.label << " (large)";
}

INSTANTIATE_TEST_SUITE_P(EverySplit, WindowedReaderSeam, ::testing::ValuesIn(SeamCases()),
                         [](const ::testing::TestParamInfo<SeamCase>& info) {
                             std::string name;
                             for (char c : info.param.label)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(WindowedReaderSeam, ALineEndTwoBytesBeforeTheChunkEndStays)
{
    // A line end and two letters left over at the end of the first chunk.
    const std::string bytes = std::string(65533, 'a') + "\nBC" + std::string(65534, 'd') + "YZ" +
                              std::string(10, 'e') + "\n";
    LargeStoreFixture store;
    for (int large = 0; large < 2; ++large) {
        ASSERT_EQ(large ? store.DecodeLarge(0, bytes, 2) : store.DecodeMemory(0, bytes, 2), 0);
        const std::vector<StoredLine> lines = large ? store.LargeLines(0) : store.MemoryLines(0);
        ASSERT_EQ(lines.size(), 3u) << (large ? "large" : "in memory");
        EXPECT_EQ(lines[0].text, std::string(65533, 'a') + "\n");
        EXPECT_EQ(lines[1].text.substr(0, 3), "BCd");
        EXPECT_EQ(lines[2].text, "");
    }
}
