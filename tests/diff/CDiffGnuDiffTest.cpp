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
// gnuA and gnuB.
void ExpectGnuDiffCounts(FakeDiffHost& host, const std::string& a, const std::string& b,
                         const std::string& gnuA, const std::string& gnuB)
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
        const GnuDiffCount gnu = GnuDiffListed(gnuA, gnuB, minimal);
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

} // namespace
