// Saving a pane in another encoding changes only the encoding: every line keeps its
// text and its own line end, the result equals iconv's, and a file saved by the
// program reads back as what was saved.
#include "support/Iconv.h"
#include "textmodel/LargeStoreFixture.h"

#include <gtest/gtest.h>

namespace {

const char* IconvName(unsigned encoding)
{
    switch (encoding) {
    case 0:
        return "WINDOWS-1252";
    case 1:
        return "UTF-16LE";
    case 3:
        return "MACINTOSH";
    case 4:
        return "UTF-16BE";
    default:
        return "UTF-8";
    }
}

bool IsUtf8(unsigned encoding)
{
    return encoding == 2 || encoding == 5;
}

std::string MarkOf(unsigned encoding)
{
    switch (encoding) {
    case 1:
        return "\xFF\xFE";
    case 4:
        return "\xFE\xFF";
    default:
        return IsUtf8(encoding) ? "\xEF\xBB\xBF" : "";
    }
}

struct Original
{
    const char* label;
    unsigned encoding;
    bool mark;
    std::string bytes; // without the mark
    std::string File() const { return (mark ? MarkOf(encoding) : std::string()) + bytes; }
};

// The same short text in each encoding and line-end convention, made by iconv.
std::vector<Original> Corpus()
{
    const auto text = [](const std::string& end, bool finalEnd = true) {
        return "Caf\xC3\xA9 cr\xC3\xA8me" + end + "\xC2\xAB\xC3\xBC\xC2\xBB\t2" + end + end +
               "last" + (finalEnd ? end : "");
    };
    const auto in = [](const std::string& utf8, unsigned encoding) {
        return Iconv(utf8, "UTF-8", IconvName(encoding));
    };
    return {
        {"utf8 lf", 5, false, text("\n")},
        {"utf8 crlf", 2, false, text("\r\n")},
        {"utf8 mark lf", 5, true, text("\n")},
        {"utf8 mark crlf", 2, true, text("\r\n")},
        {"utf8 no final line end", 2, false, text("\r\n", false)},
        {"utf16le mark crlf", 1, true, in(text("\r\n"), 1)},
        {"utf16be mark crlf", 4, true, in(text("\r\n"), 4)},
        {"utf16be mark lf", 4, true, in(text("\n"), 4)},
        {"windows-1252 crlf", 0, false, in(text("\r\n"), 0)},
        {"windows-1252 lf", 0, false, in(text("\n"), 0)},
        {"mac roman cr", 3, false, in(text("\r"), 3)},
        {"mac roman cr no final line end", 3, false, in(text("\r", false), 3)},
    };
}

class SaveInAnotherEncoding : public ::testing::TestWithParam<Original>
{
};

} // namespace

TEST_P(SaveInAnotherEncoding, EqualsIconvAndReadsBack)
{
    const Original& original = GetParam();
    ASSERT_EQ(original.bytes.find("<iconv"), std::string::npos);
    for (unsigned target : {0u, 1u, 2u, 3u, 4u, 5u}) {
        if (target == original.encoding)
            continue;
        // UTF-16 files always get their mark; a UTF-8 mark stays only within UTF-8.
        const bool markWritten = target == 1 || target == 4 ||
                                 (IsUtf8(target) && IsUtf8(original.encoding) && original.mark);
        const std::string expected =
            (markWritten ? MarkOf(target) : std::string()) +
            Iconv(original.bytes, IconvName(original.encoding), IconvName(target));
        // Back in the first encoding: the original, but a UTF-8 mark does not survive
        // a trip through a file that cannot say whether there was one.
        const bool markBack = original.mark && (!IsUtf8(original.encoding) || IsUtf8(target));
        const std::string back =
            (markBack ? MarkOf(original.encoding) : std::string()) + original.bytes;
        for (int large = 0; large < 2; ++large) {
            const std::string where = std::string(original.label) + " as " +
                                      std::to_string(target) + (large ? " (large)" : "");
            LargeStoreFixture store;
            const auto decode = [&](const std::string& bytes, unsigned encoding) {
                return large ? store.DecodeLarge(0, bytes, encoding)
                             : store.DecodeMemory(0, bytes, encoding);
            };
            const auto save = [&](unsigned encoding, const char* name) {
                return large ? store.SaveLarge(0, static_cast<int>(encoding), -1, name)
                             : store.SaveMemory(0, static_cast<int>(encoding), -1, name);
            };
            ASSERT_EQ(decode(original.File(), original.encoding), 0) << where;
            const std::string saved = save(target, "saved.txt");
            EXPECT_EQ(saved, expected) << where;
            ASSERT_EQ(decode(saved, target), 0) << where;
            EXPECT_EQ(save(original.encoding, "back.txt"), back) << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, SaveInAnotherEncoding, ::testing::ValuesIn(Corpus()),
                         [](const ::testing::TestParamInfo<Original>& info) {
                             std::string name;
                             for (const char* c = info.param.label; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST(SaveInAnotherEncoding, AUtf8MarkIsNotPartOfTheFirstLine)
{
    // The Mac family's UTF-8 (LF line ends) and the Windows family's read the same.
    LargeStoreFixture store;
    ASSERT_EQ(store.DecodeMemory(0, "\xEF\xBB\xBFx\ny", 5), 0);
    ASSERT_FALSE(store.MemoryLines(0).empty());
    EXPECT_EQ(store.MemoryLines(0)[0].text, "x\n");
    EXPECT_EQ(store.SaveMemory(0, 1), std::string("\xFF\xFEx\0\n\0y\0", 8));
    EXPECT_EQ(store.SaveMemory(0, 0), "x\ny");
    EXPECT_EQ(store.SaveMemory(0, 5), "\xEF\xBB\xBFx\ny");
}

TEST(SaveInAnotherEncoding, ACharacterAnEightBitEncodingCannotHoldFailsTheSaveNamingItsLine)
{
    // U+0158 exists in neither Windows-1252 nor Mac Roman.
    const std::string utf8 = "H\xC3\xB8gsberg\n\xC5\x98\n";
    for (int large = 0; large < 2; ++large) {
        for (int encoding : {0, 3}) {
            LargeStoreFixture store;
            ASSERT_EQ(large ? store.DecodeLarge(0, utf8, 2) : store.DecodeMemory(0, utf8, 2), 0);
            const std::string saved = large ? store.SaveLarge(0, encoding, -1, "x.txt")
                                            : store.SaveMemory(0, encoding, -1, "x.txt");
            EXPECT_EQ(saved, "<failed>");
            EXPECT_FALSE(TempDir::Exists(store.dir.File("x.txt")));
            ASSERT_EQ(store.host.errors.size(), 1u);
            EXPECT_NE(store.host.errors[0].find("Line 2 "), wxString::npos) << store.host.errors[0];
        }
    }
}
