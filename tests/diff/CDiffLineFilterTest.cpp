// The hash of four lines worked on side by side is each line's own hash, and the
// bytes a filter walks hash as the same bytes read at once.
#include "diff/CDiffLineFilter.h"
#include "diff/CDiffTestSupport.h"
#include "diff/stTMSIgnoreOptions.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

TEST(CDiffLineFilter, FourLinesHashAsEachAlone)
{
    const stTMSIgnoreOptions options;
    const CDiffLineFilter filter(options, nullptr);
    ASSERT_TRUE(filter.Plain());
    std::mt19937 random(17);
    for (int round = 0; round < 200; ++round) {
        std::string lines[4];
        const char* texts[4];
        std::size_t lengths[4];
        for (int i = 0; i < 4; ++i) {
            // Lengths from empty to past 64, bytes of every value.
            for (std::size_t n = random() % 70; n > 0; --n)
                lines[i] += static_cast<char>(random() % 256);
            texts[i] = lines[i].data();
            lengths[i] = lines[i].size();
        }
        std::uint32_t hashes[4];
        CDiffLineFilter::HashFour(texts, lengths, hashes);
        for (int i = 0; i < 4; ++i) {
            std::uint64_t hashed = 0;
            EXPECT_EQ(hashes[i], filter.Hash(texts[i], lengths[i], false, hashed));
            EXPECT_EQ(hashed, lengths[i]);
        }
    }
}

// The bytes a filter walks one at a time hash as the same bytes read from memory,
// whatever the length of the last group of eight.
TEST(CDiffLineFilter, TheWalkedBytesHashAsTheBytesInMemory)
{
    const stTMSIgnoreOptions plainOptions;
    const CDiffLineFilter plain(plainOptions, nullptr);
    stTMSIgnoreOptions caseOptions;
    caseOptions.m_ignoreCase = 1;
    const CDiffLineFilter walked(caseOptions, nullptr);
    ASSERT_FALSE(walked.Plain());
    const std::string letters = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (std::size_t length = 0; length <= letters.size(); ++length) {
        const std::string line = letters.substr(0, length);
        std::uint64_t plainCount = 0, walkedCount = 0;
        EXPECT_EQ(plain.Hash(line.data(), line.size(), false, plainCount),
                  walked.Hash(line.data(), line.size(), false, walkedCount))
            << length;
        EXPECT_EQ(plainCount, walkedCount);
        // A lone CR is held as CR LF; the LF is not compared.
        const std::string held = line + "\r\n";
        const std::string own = line + "\r";
        std::uint64_t heldCount = 0, ownCount = 0;
        EXPECT_EQ(plain.Hash(held.data(), held.size(), true, heldCount),
                  plain.Hash(own.data(), own.size(), false, ownCount))
            << length;
        EXPECT_EQ(heldCount, ownCount);
    }
}

// With only line terminators ignored, a line's text before its line end is read at
// once; a line with a CR or LF inside is walked. Both give the hash, the count and
// the equality of the bytes left once every CR and LF is dropped.
TEST(CDiffLineFilter, IgnoringLineEndsReadsTheTextBeforeTheEndAsTheWalkDoes)
{
    const stTMSIgnoreOptions plainOptions;
    const CDiffLineFilter plain(plainOptions, nullptr);
    stTMSIgnoreOptions endOptions;
    endOptions.m_ignoreLineTerminators = 1;
    CDiffLineFilter ends(endOptions, nullptr);
    struct Line
    {
        const char* text;
        bool crOnly;
        const char* kept;
    };
    const Line lines[] = {
        {"", false, ""},
        {"\n", false, ""},
        {"\r\n\n", true, ""},
        {"text\n", false, "text"},
        {"text\r\n", false, "text"},
        {"text\r\n", true, "text"},
        {"text", false, "text"},
        {"te\rxt\n", false, "text"},
        {"long line of more than eight bytes\r\n", false, "long line of more than eight bytes"},
        {"long line of more\r than eight bytes\n", false, "long line of more than eight bytes"},
    };
    for (const Line& a : lines) {
        const std::string text = a.text;
        const std::string kept = a.kept;
        std::uint64_t hashed = 0, keptCount = 0;
        EXPECT_EQ(ends.Hash(text.data(), text.size(), a.crOnly, hashed),
                  plain.Hash(kept.data(), kept.size(), false, keptCount))
            << text;
        EXPECT_EQ(hashed, keptCount) << text;
        std::string filtered;
        ends.Filter(text.data(), text.size(), a.crOnly, filtered);
        EXPECT_EQ(filtered, kept) << text;
        for (const Line& b : lines) {
            const std::string other = b.text;
            std::uint64_t otherHashed = 0;
            ends.Hash(other.data(), other.size(), b.crOnly, otherHashed);
            EXPECT_EQ(ends.GetTextCompareIgnore(text.data(), other.data(), hashed, otherHashed,
                                                text.size(), other.size(), a.crOnly, b.crOnly),
                      kept == b.kept)
                << text << " against " << other;
            // Without the first line's count: the second's stands in for it.
            EXPECT_EQ(ends.GetTextCompareIgnore(text.data(), other.data(), otherHashed, otherHashed,
                                                text.size(), other.size(), a.crOnly, b.crOnly),
                      kept == b.kept)
                << text << " against " << other << " with one count";
        }
    }
}

// A CR or LF at any place of a line, in a whole group of eight bytes or in the last
// one, sends the line to the walk, which drops it.
TEST(CDiffLineFilter, IgnoringLineEndsFindsACrOrLfAtEveryPlace)
{
    const stTMSIgnoreOptions plainOptions;
    const CDiffLineFilter plain(plainOptions, nullptr);
    stTMSIgnoreOptions options;
    options.m_ignoreLineTerminators = 1;
    const CDiffLineFilter ends(options, nullptr);
    const std::string kept = "abcdefghijklmnopqrstu";
    std::uint64_t keptCount = 0;
    const std::uint32_t keptHash = plain.Hash(kept.data(), kept.size(), false, keptCount);
    for (const char inside : {'\r', '\n'}) {
        for (std::size_t at = 1; at < kept.size(); ++at) {
            std::string line = kept;
            line.insert(at, 1, inside);
            line += "\r\n";
            std::uint64_t count = 0;
            EXPECT_EQ(ends.Hash(line.data(), line.size(), false, count), keptHash) << at;
            EXPECT_EQ(count, keptCount) << at;
        }
    }
}

// Lines that share their bytes before their line ends are equal with line ends
// ignored, unless a malformed character before the end takes the line end's bytes in:
// then those bytes are compared too, as the walk over the bytes has it.
TEST(CDiffLineFilter, IgnoringLineEndsComparesMalformedEndsByTheirBytes)
{
    stTMSIgnoreOptions options;
    options.m_ignoreLineTerminators = 1;
    CDiffLineFilter ends(options, nullptr);
    const struct
    {
        std::string a;
        std::string b;
        bool crOnlyA;
        bool equal;
    } cases[] = {
        {"text\n", "text\r\n", false, true},
        {"text\r\n\n", "text\r", true, true},
        {"caf\xC3\xA9\n", "caf\xC3\xA9\r\n", false, true},
        {"a\rb\n", "ab\n", false, true},
        {"text\n", "texT\n", false, false},
        // A three-byte lead before the end takes in the CR or LF after it.
        {"p\n\xE2\r", "p\n\xE2\n", false, false},
        {"p\nabcd\xE2\r", "p\nabcd\xE2\n", false, false},
    };
    for (const auto& c : cases) {
        std::uint64_t hashedA = 0, hashedB = 0;
        const std::uint32_t hashA = ends.Hash(c.a.data(), c.a.size(), c.crOnlyA, hashedA);
        const std::uint32_t hashB = ends.Hash(c.b.data(), c.b.size(), false, hashedB);
        std::string filteredA, filteredB;
        ends.Filter(c.a.data(), c.a.size(), c.crOnlyA, filteredA);
        ends.Filter(c.b.data(), c.b.size(), false, filteredB);
        EXPECT_EQ(filteredA == filteredB, c.equal) << c.a << " against " << c.b;
        EXPECT_EQ(ends.GetTextCompareIgnore(c.a.data(), c.b.data(), hashedA, hashedB, c.a.size(),
                                            c.b.size(), c.crOnlyA, false),
                  c.equal)
            << c.a << " against " << c.b;
        for (const std::uint64_t count : {hashedA, hashedB})
            EXPECT_EQ(ends.GetTextCompareIgnore(c.a.data(), c.b.data(), count, count, c.a.size(),
                                                c.b.size(), c.crOnlyA, false),
                      c.equal)
                << c.a << " against " << c.b << " with one count " << count;
        if (c.equal)
            EXPECT_EQ(hashA, hashB) << c.a << " against " << c.b;
    }
}

// Characters whose lower-case form is shorter compare as that form: the old
// filter kept the character's size and compared the zero padding after it.
TEST(CDiffLineFilter, IgnoringCaseComparesShorterLowerCaseForms)
{
    stTMSIgnoreOptions options;
    options.m_ignoreCase = 1;
    CDiffLineFilter filter(options, nullptr);
    const struct
    {
        std::string line;
        std::string lower;
    } cases[] = {
        {"x\xC4\xB0y", "xiy"},          // İ
        {"30 \xE2\x84\xAA", "30 k"},    // Kelvin sign
        {"\xE2\x84\xA6m", "\xCF\x89m"}, // Ohm sign
    };
    for (const auto& c : cases) {
        std::string filtered;
        filter.Filter(c.line.data(), c.line.size(), false, filtered);
        EXPECT_EQ(filtered, c.lower) << c.line;
        std::uint64_t hashedLine = 0, hashedLower = 0;
        EXPECT_EQ(filter.Hash(c.line.data(), c.line.size(), false, hashedLine),
                  filter.Hash(c.lower.data(), c.lower.size(), false, hashedLower));
        EXPECT_EQ(hashedLine, hashedLower);
        EXPECT_TRUE(filter.GetTextCompareIgnore(c.line.data(), c.lower.data(), hashedLine,
                                                hashedLower, c.line.size(), c.lower.size(), false,
                                                false))
            << c.line;
    }
}

// The column rule counts the line's own bytes: the shortened lower-case form of a
// character does not shift the columns after it.
TEST(CDiffLineFilter, ColumnsCountTheLinesBytesWhenLowerCasingShortens)
{
    FakeDiffHost host;
    host.options.m_ignoreCase = 1;
    host.ignoredColumns = {0, 1}; // the two bytes of İ
    CDiffLineFilter filter(host.options, &host);
    const std::string line = "\xC4\xB0"
                             "Ab";
    std::string filtered;
    filter.Filter(line.data(), line.size(), false, filtered);
    EXPECT_EQ(filtered, "ab");
}

} // namespace
