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
// once, as the walk over its bytes has it: the hash, the count and the equality are
// those of the bytes left once its line end is dropped. A CR or LF before that end
// is one of its characters.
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
        {"te\rxt\n", false, "te\rxt"},
        {"50%\r100%\n", false, "50%\r100%"},
        {"50%100%\r\n", false, "50%100%"},
        {"text\r\r\n", false, "text\r"},
        {"long line of more than eight bytes\r\n", false, "long line of more than eight bytes"},
        {"long line of more\r than eight bytes\n", false, "long line of more\r than eight bytes"},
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
// one, is compared: only the line end after it is dropped.
TEST(CDiffLineFilter, IgnoringLineEndsKeepsACrOrLfInsideTheLineAtEveryPlace)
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
            const std::string body = line.substr(0, line.size() - 2);
            std::uint64_t count = 0, bodyCount = 0;
            const std::uint32_t hash = ends.Hash(line.data(), line.size(), false, count);
            EXPECT_EQ(hash, plain.Hash(body.data(), body.size(), false, bodyCount)) << at;
            EXPECT_NE(hash, keptHash) << at;
            EXPECT_EQ(count, keptCount + 1) << at;
        }
    }
}

// Lines that share their bytes before their line ends are equal with line ends
// ignored, also when a malformed character stands just before the end: it does not
// take the line end's bytes in. Lines that differ before their ends differ.
TEST(CDiffLineFilter, IgnoringLineEndsComparesTheBytesBeforeTheLineEnds)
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
        {"a\rb\n", "ab\n", false, false},
        {"a\rb\n", "a\rb\r\n", false, true},
        {"text\n", "texT\n", false, false},
        // A three-byte lead before the end is cut off by it.
        {"p\n\xE2\r", "p\n\xE2\n", false, true},
        {"p\nabcd\xE2\r", "p\nabcd\xE2\n", false, true},
        {"abcd\xE2\r\n", "abcd\xE2\n", false, true},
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

// Two lines compared without their counts are equal exactly when their compared
// bytes are, under each option.
TEST(CDiffLineFilter, LinesComparedWithoutCountsAreEqualWhenTheirComparedBytesAre)
{
    const struct
    {
        const char* name;
        void (*set)(stTMSIgnoreOptions&);
    } optionSets[] = {
        {"none", [](stTMSIgnoreOptions&) {}},
        {"case", [](stTMSIgnoreOptions& o) { o.m_ignoreCase = 1; }},
        {"white space", [](stTMSIgnoreOptions& o) { o.m_ignoreWhiteSpace = 1; }},
        {"line ends", [](stTMSIgnoreOptions& o) { o.m_ignoreLineTerminators = 1; }},
    };
    const struct
    {
        std::string text;
        bool crOnly;
    } lines[] = {
        {"", false},
        {"\n", false},
        {"\r\n\n", true},
        {"Text\n", false},
        {"text\n", false},
        {"text\r\n", false},
        {"text\r\n", true},
        {"text", false},
        {"te\rxt\n", false},
        {"te xt\n", false},
        {"p\n\xE2\r", false},
        {"p\n\xE2\n", false},
        {"caf\xC3\xA9\n", false},
        {"caf\xC3\xA9\r\n", false},
    };
    for (const auto& set : optionSets) {
        stTMSIgnoreOptions options;
        set.set(options);
        CDiffLineFilter filter(options, nullptr);
        for (const auto& a : lines) {
            for (const auto& b : lines) {
                std::string keptA, keptB;
                filter.Filter(a.text.data(), a.text.size(), a.crOnly, keptA);
                filter.Filter(b.text.data(), b.text.size(), b.crOnly, keptB);
                EXPECT_EQ(filter.Same(a.text.data(), a.text.size(), a.crOnly, b.text.data(),
                                      b.text.size(), b.crOnly),
                          keptA == keptB)
                    << set.name << ": " << a.text << " against " << b.text;
            }
        }
    }
}

// With line ends ignored together with another option, only the line end is dropped:
// a CR inside a line, as a terminal's progress line holds it, is compared under every
// option, and a line end before the end stays a character.
TEST(CDiffLineFilter, IgnoringLineEndsWithAnotherOptionDropsOnlyTheLineEnd)
{
    const struct
    {
        const char* name;
        void (*set)(stTMSIgnoreOptions&);
    } optionSets[] = {
        {"line ends", [](stTMSIgnoreOptions&) {}},
        {"line ends and case", [](stTMSIgnoreOptions& o) { o.m_ignoreCase = 1; }},
        {"line ends and white space", [](stTMSIgnoreOptions& o) { o.m_ignoreWhiteSpace = 1; }},
        {"line ends and tabs", [](stTMSIgnoreOptions& o) { o.m_ignoreTabs = 1; }},
    };
    const struct
    {
        std::string a;
        bool crOnlyA;
        std::string b;
        bool equal;
    } pairs[] = {
        {"50%\r100%\n", false, "50%100%\n", false},
        {"50%\r100%\n", false, "50%100%\r\n", false},
        {"50%\r100%\n", false, "50%\r100%\r\n", true},
        {"50%\r100%\r\n", false, "50%\r100%\r\n\n", true},
        {"Done.\r\r\n", false, "Done.\n", false},
        {"Done.\r\r\n", false, "Done.\r\n", false},
        {"Done.\r\n", true, "Done.\n", true},
        {"\r\n", false, "\n", true},
        {"\r\r\n", false, "\n", false},
        {"caf\xC3\xA9\r\n", false, "caf\xC3\xA9\n", true},
    };
    for (const auto& set : optionSets) {
        stTMSIgnoreOptions options;
        options.m_ignoreLineTerminators = 1;
        set.set(options);
        CDiffLineFilter filter(options, nullptr);
        for (const auto& p : pairs) {
            SCOPED_TRACE(testing::Message() << set.name << ": " << p.a << " against " << p.b);
            std::uint64_t hashedA = 0, hashedB = 0;
            const std::uint32_t hashA = filter.Hash(p.a.data(), p.a.size(), p.crOnlyA, hashedA);
            const std::uint32_t hashB = filter.Hash(p.b.data(), p.b.size(), false, hashedB);
            EXPECT_EQ(filter.GetTextCompareIgnore(p.a.data(), p.b.data(), hashedA, hashedB,
                                                  p.a.size(), p.b.size(), p.crOnlyA, false),
                      p.equal);
            EXPECT_EQ(filter.Same(p.a.data(), p.a.size(), p.crOnlyA, p.b.data(), p.b.size(), false),
                      p.equal);
            if (p.equal)
                EXPECT_EQ(hashA, hashB);
        }
    }
    // The other option still applies to the text before the end, CRs inside it kept.
    stTMSIgnoreOptions options;
    options.m_ignoreLineTerminators = 1;
    options.m_ignoreCase = 1;
    options.m_ignoreWhiteSpace = 1;
    const CDiffLineFilter filter(options, nullptr);
    std::string filtered;
    const std::string line = "Step 1 \tOK\r 2 OK\r\n";
    filter.Filter(line.data(), line.size(), false, filtered);
    EXPECT_EQ(filtered, "step1ok\r2ok");
}

} // namespace
