// The engine against GNU diff on versions of real files, many times over so that
// every per-line loop passes its stop-test steps and the class table grows past its
// first pages: each side's count of changed lines is GNU diff's, with the
// heuristics and without them (against diff --minimal).
#include "diff/CDiffTestSupport.h"
#include "textmodel/LargeStoreFixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

namespace {

std::string DataFile(const std::string& name)
{
    std::ifstream in(std::string(ZD_DATA_DIR) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Old versions one after the other, and the new ones; some rounds keep an old
// version on the second side, so long stretches match too.
void RealVersions(std::string& a, std::string& b)
{
    const char* const pairs[][2] = {{"frame-old.cpp", "frame-new.cpp"},
                                    {"child-old.cpp", "child-new.cpp"},
                                    {"string-old.h", "string-new.h"},
                                    {"changelog-old.txt", "changelog-new.txt"},
                                    {"dpkg-old.txt", "dpkg-new.txt"}};
    for (int round = 0; round < 8; ++round) {
        int index = 0;
        for (const auto& pair : pairs) {
            a += DataFile(pair[0]);
            b += DataFile(pair[(round + index++) % 3 == 0 ? 0 : 1]);
        }
    }
}

// Both texts decoded as the program decodes files, compared with the engine under
// host's options; each side's changed lines are what GNU diff lists for the files
// gnuA and gnuB, given GNU diff's options.
void ExpectGnuDiffCounts(FakeDiffHost& host, const std::string& a, const std::string& b,
                         const std::string& gnuA, const std::string& gnuB,
                         const std::vector<std::string>& options = {})
{
    LargeStoreFixture store;
    ASSERT_EQ(store.DecodeMemory(0, a, 2), 0);
    ASSERT_EQ(store.DecodeMemory(1, b, 2), 0);
    LineTableItem* first[2] = {};
    int counts[2] = {};
    for (int s = 0; s < 2; ++s) {
        first[s] = store.memory.GetLineTable(static_cast<unsigned char>(s))->next;
        for (const LineTableItem* item = first[s]; item; item = item->next)
            ++counts[s];
    }
    for (bool minimal : {false, true}) {
        SCOPED_TRACE(minimal ? "minimal" : "with the heuristics");
        const GnuDiffCount gnu = GnuDiffListed(gnuA, gnuB, minimal, options);
        ASSERT_GT(gnu.first, 0) << "/usr/bin/diff did not run";
        const DiffRun run =
            RunDiffOnTables(host, first[0], counts[0], first[1], counts[1], minimal);
        ASSERT_EQ(run.code, 0);
        EXPECT_EQ(ChangedLinesOf(run.records, 0), gnu.first);
        EXPECT_EQ(ChangedLinesOf(run.records, 1), gnu.second);
    }
}

TEST(CDiffGnuDiff, RealVersionsChangeTheLinesGnuDiffLists)
{
    std::string a, b;
    RealVersions(a, b);
    ASSERT_GT(a.size(), 100000u) << "the committed files are missing";
    FakeDiffHost host;
    ExpectGnuDiffCounts(host, a, b, a, b);
}

// The second file: as many new lines as the first has, among the first file's lines
// drawn at random, so that the class table outgrows its first size while the second
// side is hashed, and the lines after that find the first side's classes through
// the larger table. With case ignored the second file is upper-cased and GNU diff
// reads it lower-cased.
TEST(CDiffGnuDiff, LinesFoundAfterTheClassTableGrewKeepTheirClasses)
{
    for (const bool ignoreCase : {false, true}) {
        SCOPED_TRACE(ignoreCase ? "case ignored" : "plain");
        std::mt19937 rng(7);
        constexpr int kLines = 3000;
        std::string a, b, gnuB;
        for (int i = 0; i < kLines; ++i)
            a += "line " + std::to_string(i) + "\n";
        for (int i = 0; i < 2 * kLines; ++i) {
            const std::string line = rng() % 2 ? "new " + std::to_string(i) + "\n"
                                               : "line " + std::to_string(rng() % kLines) + "\n";
            gnuB += line;
            for (const char c : line)
                b += ignoreCase ? char(std::toupper(static_cast<unsigned char>(c))) : c;
        }
        FakeDiffHost host;
        host.options.m_ignoreCase = ignoreCase;
        ExpectGnuDiffCounts(host, a, b, a, gnuB);
    }
}

// The bytes of text without those in drop.
std::string Without(const std::string& text, const char* drop)
{
    std::string kept;
    for (const char c : text)
        if (std::string_view(drop).find(c) == std::string_view::npos)
            kept += c;
    return kept;
}

// Two runs of a script as a terminal logs them, the second saved with CR LF line
// ends: progress lines hold CRs of their own, some lines changed case or spacing, one
// line ends in a CR before its CR LF. With line ends ignored, alone or with another
// option, only a line's end is dropped, as GNU diff --strip-trailing-cr drops it. GNU
// diff's -b and -w take a CR for white space, so for white space and tabs it reads
// the files with those characters taken out instead.
TEST(CDiffGnuDiff, LineEndsIgnoredWithAnotherOptionDropOnlyTheLineEnd)
{
    const std::string a = "$ ./fetch-assets.sh --all\n"
                          "Fetching fonts.tar.gz\n"
                          "  0%\r 25%\r 50%\r 75%\r100%\n"
                          "Fetching icons.tar.gz\n"
                          "  0%\r 50%\r100%\n"
                          "Fetching sounds.tar.gz\n"
                          "  0%\r 40%\r 80%\r100%\n"
                          "Unpacking 214 files\n"
                          "Checking\tsums\n"
                          "Writing index\r done\n"
                          "Done.\n";
    const std::string b = "$ ./fetch-assets.sh --all\r\n"
                          "Fetching Fonts.tar.gz\r\n"
                          "  0%\r 25%\r 50%\r 75%\r100%\r\n"
                          "Fetching icons.tar.gz\r\n"
                          "  0% 50%100%\r\n"
                          "Fetching sounds.tar.gz\r\n"
                          "  0%\r 40%\r 80%\r100%\r\n"
                          "Unpacking  214 files\r\n"
                          "Checking sums\r\n"
                          "Writing index done\r\n"
                          "Done.\r\r\n";
    const struct
    {
        const char* name;
        void (*set)(stTMSIgnoreOptions&);
        std::vector<std::string> gnuOptions;
        const char* taken; // the characters taken out of the files GNU diff reads
    } sets[] = {
        {"line ends", [](stTMSIgnoreOptions&) {}, {"--strip-trailing-cr"}, ""},
        {"and case",
         [](stTMSIgnoreOptions& o) { o.m_ignoreCase = 1; },
         {"--strip-trailing-cr", "-i"},
         ""},
        {"and white space",
         [](stTMSIgnoreOptions& o) { o.m_ignoreWhiteSpace = 1; },
         {"--strip-trailing-cr"},
         " \t"},
        {"and tabs",
         [](stTMSIgnoreOptions& o) { o.m_ignoreTabs = 1; },
         {"--strip-trailing-cr"},
         "\t"},
    };
    for (const auto& set : sets) {
        SCOPED_TRACE(set.name);
        FakeDiffHost host;
        host.options.m_ignoreLineTerminators = 1;
        set.set(host.options);
        ExpectGnuDiffCounts(host, a, b, Without(a, set.taken), Without(b, set.taken),
                            set.gnuOptions);
    }
}

} // namespace
