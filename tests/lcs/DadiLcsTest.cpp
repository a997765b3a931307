#include "lcs/DadiLcs.h"
#include "lcs/LcsMemoryLinks.h"
#include "lcs/LcsRecords.h"
#include "lcs/LcsSwapLinks.h"
#include "lcs/LcsTestSupport.h"
#include "lcs/zdxLcsHostFake.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

enum class Storage
{
    Memory, // links in memory
    Swap    // links spilled to swap files
};

struct CoreRun
{
    std::string pairs; // "1-3 2-7": positions of the caller's first and second input
    std::string records;
};

// The driver on the inputs as given: no trimming, no word realignment.
CoreRun RunCore(const std::string& first, const std::string& second, Storage storage,
                FakeLcsHost& host)
{
    const bool swapped = second.size() < first.size();
    const std::string& a = swapped ? second : first;
    const std::string& b = swapped ? first : second;
    LcsMemoryLinks memoryRows(false), memoryCols(false);
    LcsSwapLinks swapRows, swapCols;
    const bool swap = storage == Storage::Swap;
    DadiLcs lcs(swap ? static_cast<LcsLinkStore&>(swapRows) : memoryRows,
                swap ? static_cast<LcsLinkStore&>(swapCols) : memoryCols);
    DadiLcs::Options options;
    options.host = &host;
    const auto lenA = static_cast<std::int32_t>(a.size());
    const auto lenB = static_cast<std::int32_t>(b.size());
    EXPECT_EQ(lcs.Run(Bytes(a) - 1, lenA, Bytes(b) - 1, lenB, options), DadiLcs::Outcome::Done);
    CoreRun run;
    for (std::int32_t t = 0; t < lcs.Length(); ++t) {
        const std::int32_t pa = lcs.LcsA()[t], pb = lcs.LcsB()[t];
        run.pairs += (t ? " " : "") + std::to_string(swapped ? pb : pa) + "-" +
                     std::to_string(swapped ? pa : pb);
    }
    zdxResult result(nullptr);
    LcsRecords records(&result, nullptr, swapped, 0);
    EXPECT_TRUE(PutLCStoResult(records, &result, lcs.LcsA(), lcs.LcsB(), lcs.Length(), lenA, lenB));
    run.records = DescribeRecords(result);
    EXPECT_TRUE(SoundRecords(first, second, result));
    return run;
}

struct CoreCase
{
    const char* first;
    const char* second;
    const char* pairs;
    const char* records;
};

// Where a gap of one side faces no gap between the same matched elements of the
// other side, it stands alone as 'a' or 'd' (it is not paired with whatever gap
// comes next on the other side).
const CoreCase kCoreCases[] = {
    {"abc", "abxc", "1-1 2-2 3-4", "a 0..0/3..3 $"},
    {"abxc", "abc", "1-1 2-2 4-3", "d 3..3/0..0 $"},
    {"abc", "xyz", "", "c 1..3/1..3 $"},
    {"ab", "ba", "2-1", "d 1..1/0..0, a 0..0/2..2 $"},
    {"abcd", "dcba", "4-1", "d 1..3/0..0, a 0..0/2..4 $"},
    {"xabc", "abyc", "2-1 3-2 4-4", "d 1..1/0..0, a 0..0/3..3 $"},
    // The smallest pairs that lost a match to a first-match cursor left far ahead
    // by an earlier lookup (found 2, 3, 3 and 3 long), and a longer one (bbbb).
    {"baaa", "acaba", "2-1 3-3 4-5", "d 1..1/0..0, a 0..0/2..2, a 0..0/4..4 $"},
    {"baaaa", "aabaa", "2-1 3-2 4-4 5-5", "d 1..1/0..0, a 0..0/3..3 $"},
    {"abbbb", "bbabb", "2-1 3-2 4-4 5-5", "d 1..1/0..0, a 0..0/3..3 $"},
    {"abbbb", "bbaaaabaaaaab", "2-1 3-2 4-7 5-13", "d 1..1/0..0, a 0..0/3..6, a 0..0/8..12 $"},
    {"a", "a", "1-1", "$"},
    {"ab", "cab", "1-2 2-3", "a 0..0/1..1 $"},
    {"abc", "cbacba", "1-3 2-5", "a 0..0/1..2, a 0..0/4..4, c 3..3/6..6 $"},
};

class DadiLcsCases : public ::testing::TestWithParam<Storage>
{
protected:
    TempDir dir;
    FakeLcsHost host{6, dir.Path()};
};

TEST_P(DadiLcsCases, FindsTheSubsequenceAndItsRecords)
{
    for (const CoreCase& c : kCoreCases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        const CoreRun run = RunCore(c.first, c.second, GetParam(), host);
        EXPECT_EQ(run.pairs, c.pairs);
        EXPECT_EQ(run.records, c.records);
    }
}

// Both storages give the same subsequence, which is always a common one.
TEST_P(DadiLcsCases, RandomPairsGiveSoundRecords)
{
    std::mt19937 random(20261215);
    const std::string alphabet = "abcab d";
    // Swap files cost a creation each; fewer rounds cover them.
    const int rounds = GetParam() == Storage::Swap ? 200 : 2000;
    for (int round = 0; round < rounds; ++round) {
        const std::string first = RandomText(random, alphabet, 40) + "x";
        const std::string second = round % 2 ? Mutate(random, first, alphabet, 1 + round % 6) + "y"
                                             : RandomText(random, alphabet, 40) + "y";
        SCOPED_TRACE(first + " / " + second);
        const CoreRun run = RunCore(first, second, GetParam(), host);
        if (GetParam() == Storage::Swap) {
            const CoreRun memory = RunCore(first, second, Storage::Memory, host);
            ASSERT_EQ(run.pairs, memory.pairs);
            ASSERT_EQ(run.records, memory.records);
        }
    }
}

// A longest common subsequence, as GNU diff finds it, on lightly edited and on
// unrelated inputs over large and small alphabets.
TEST_P(DadiLcsCases, FindsALongestCommonSubsequence)
{
    std::mt19937 random(20261216);
    std::string bytes;
    for (int c = 0; c < 256; ++c)
        bytes += static_cast<char>(c);
    const std::pair<std::string, std::size_t> inputs[] = {
        {bytes, 3000}, {bytes, 10000}, {"acgt", 2000}, {"ab", 600}, {"abcdefghij", 3000}};
    for (const auto& [alphabet, length] : inputs) {
        for (bool related : {true, false}) {
            const std::string first = RandomText(random, alphabet, length) + alphabet[0];
            const std::string second =
                related ? Mutate(random, first, alphabet, static_cast<int>(first.size() / 100))
                        : RandomText(random, alphabet, length / 4);
            SCOPED_TRACE(std::to_string(alphabet.size()) + " symbols, " +
                         std::to_string(first.size()) + " bytes" + (related ? "" : ", unrelated"));
            const CoreRun run = RunCore(first, second, GetParam(), host);
            const std::int64_t found =
                run.pairs.empty() ? 0 : std::count(run.pairs.begin(), run.pairs.end(), ' ') + 1;
            EXPECT_EQ(found, GnuDiffCommonLength(first, second));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Storages, DadiLcsCases, ::testing::Values(Storage::Memory, Storage::Swap));

TEST(DadiLcs, StopDuringTheSweepEndsTheRun)
{
    FakeLcsHost host(6);
    host.stepsBeforeStop = 2;
    LcsMemoryLinks rows(true), cols(true);
    DadiLcs lcs(rows, cols);
    DadiLcs::Options options;
    options.host = &host;
    options.progress = options.stopQueries = options.checked = true;
    const std::string a = "abcdef", b = "abcxdef";
    EXPECT_EQ(lcs.Run(Bytes(a) - 1, 6, Bytes(b) - 1, 7, options), DadiLcs::Outcome::Stopped);
    EXPECT_EQ(lcs.Length(), 0);
    EXPECT_EQ(host.progress.message, "Memory releasing");
    ASSERT_FALSE(host.progress.abortions.empty());
    EXPECT_EQ(host.progress.abortions.front(), 5u);
}

// A binary comparison shows no progress: the run asks the host about a stop itself.
TEST(DadiLcs, StopDuringTheSweepEndsARunWithoutProgress)
{
    std::mt19937 random(5);
    std::string a, b;
    while (a.size() < 8000 || b.size() < 8000) {
        a = RandomText(random, "ab", 20000);
        b = RandomText(random, "ab", 20000);
    }
    FakeLcsHost host(6);
    host.showsProgress = false;
    // Asked only at its ends, the run would never hear of the stop.
    host.stopAfterQueries = 3;
    LcsMemoryLinks rows(true), cols(true);
    DadiLcs lcs(rows, cols);
    DadiLcs::Options options;
    options.host = &host;
    options.progress = options.stopQueries = true;
    EXPECT_EQ(lcs.Run(Bytes(a) - 1, static_cast<std::int32_t>(a.size()), Bytes(b) - 1,
                      static_cast<std::int32_t>(b.size()), options),
              DadiLcs::Outcome::Stopped);
    EXPECT_EQ(lcs.Length(), 0);
    EXPECT_EQ(host.stopQueries, 4);
}

TEST(DadiLcs, RefusedMemoryCheckFails)
{
    FakeLcsHost host(6);
    host.refuseMemoryFrom = 1;
    LcsMemoryLinks rows(true), cols(true);
    DadiLcs lcs(rows, cols);
    DadiLcs::Options options;
    options.host = &host;
    options.checked = true;
    const std::string a = "abc", b = "abd";
    EXPECT_EQ(lcs.Run(Bytes(a) - 1, 3, Bytes(b) - 1, 3, options), DadiLcs::Outcome::Failed);
    EXPECT_EQ(lcs.Failure(), LcsFailure::Memory);
}

TEST(LcsRecords, RefusedAppendStopsTheRecords)
{
    zdxResult result(nullptr);
    LcsRecords records(&result, nullptr, false, 0);
    {
        ScopedRecordLimit limit(1);
        EXPECT_TRUE(records.AddGap(1, 1, 0, 0));
        EXPECT_FALSE(records.AddGap(3, 3, 3, 3));
        EXPECT_FALSE(records.End());
    }
    EXPECT_TRUE(records.Failed());
    EXPECT_EQ(DescribeRecords(result), "d 1..1/0..0 (no end)");
}

TEST(LcsRecords, PrefixShiftsOnlyNonzeroPositionsAndSidesFollowTheCaller)
{
    zdxResult result(nullptr);
    LcsRecords records(&result, nullptr, true, 10);
    EXPECT_TRUE(records.AddGap(0, 0, 2, 3));
    EXPECT_TRUE(records.AddGap(4, 4, 5, 6));
    EXPECT_TRUE(records.End());
    EXPECT_EQ(DescribeRecords(result), "d 12..13/0..0, c 15..16/14..14 $");
}

} // namespace

namespace {

// A trace-back that stopped early leaves zeros below the ranks it reached; the
// elements it did trace still count as matched.
TEST(LcsRecords, LeadingZerosOfAnEarlyStopAreNotMatches)
{
    const std::int32_t lcsA[] = {0, 2, 3, 0};
    const std::int32_t lcsB[] = {0, 2, 4, 0};
    zdxResult result(nullptr);
    LcsRecords records(&result, nullptr, false, 0);
    ASSERT_TRUE(PutLCStoResult(records, &result, lcsA, lcsB, 3, 3, 4));
    EXPECT_EQ(DescribeRecords(result), "c 1..1/1..1, a 0..0/3..3 $");
}

} // namespace
