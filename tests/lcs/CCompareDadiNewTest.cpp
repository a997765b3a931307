/*
 * Runs the comparer that spills to swap files and holds it to three things: its records and equal
 * counts, the removal of its files, and what a failed run leaves in the list. Its answers are
 * checked against the in-memory comparers and against GNU diff. The comparers write into one
 * shared result, so a list must be read before the next comparison replaces it.
 */
#include "lcs/CCompareDadiNew.h"
#include "lcs/CCompareDadi.h"
#include "lcs/CCompareDadi3.h"
#include "lcs/LcsTestSupport.h"
#include "lcs/zdxLcsHostFake.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <random>

namespace {

// Names starting with a dot are left out, which drops the folder's own "." and ".." entries. A
// folder that cannot be opened counts as 0, like an empty one.
std::size_t FilesIn(const std::string& folder)
{
    std::size_t count = 0;
    if (DIR* d = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(d))
            count += entry->d_name[0] != '.';
        ::closedir(d);
    }
    return count;
}

class SpilledBytes : public ::testing::Test
{
protected:
    // Each call makes a new comparer but keeps the result, so a failed run can be seen to leave
    // the earlier list. The comparer stays in the fixture for its counts to be read afterwards.
    int Compare(const std::string& first, const std::string& second)
    {
        comparer = std::make_unique<CCompareDadiNew>(&host);
        comparer->SetResult(&result);
        return comparer->Compare(Bytes(first), static_cast<std::int32_t>(first.size()),
                                 Bytes(second), static_cast<std::int32_t>(second.size()), false);
    }

    // The folder comes before the host, which takes its path, and so also outlives it.
    TempDir dir;
    FakeLcsHost host{6, dir.Path()};
    zdxResult result{&host};
    std::unique_ptr<CCompareDadiNew> comparer;
};

TEST_F(SpilledBytes, IdenticalFilesKeepOneByte)
{
    const std::string data(100000, 'z');
    ASSERT_EQ(Compare(data, data), 1);
    EXPECT_EQ(DescribeRecords(result), "$");
    // The common prefix stops one byte short of the end, so 99999 bytes are trimmed and the last
    // one is still compared; it brings the equal count to 100000.
    EXPECT_EQ(comparer->GetPrefixLength(), 99999);
    EXPECT_EQ(comparer->GetSuffixLength(), 0);
    EXPECT_EQ(comparer->GetEqualBytesCount(), 100000);
    EXPECT_FALSE(comparer->HoldsReserve());
}

TEST_F(SpilledBytes, RecordsOfAnUntrimmedPair)
{
    // The ends differ on both sides, so nothing is trimmed. The match is a with position 3 and b
    // with position 5: 1..2 and 4..4 are added, and the final c changes to a.
    ASSERT_EQ(Compare("abc", "cbacba"), 1);
    EXPECT_EQ(DescribeRecords(result), "a 0..0/1..2, a 0..0/4..4, c 3..3/6..6 $");
    EXPECT_EQ(comparer->GetEqualBytesCount(), 2);
}

TEST_F(SpilledBytes, SwapFilesAreRemovedWhenTheComparisonEnds)
{
    std::mt19937 random(3);
    std::string alphabet;
    for (int c = 0; c < 200; ++c)
        alphabet += static_cast<char>(c + 20);
    const std::string first = RandomText(random, alphabet, 30000) + "0";
    const std::string second = Mutate(random, first, alphabet, 300);
    ASSERT_EQ(Compare(first, second), 1);
    // The host's list proves that two files were made; without it an empty folder would prove
    // nothing. The stopped run below must clean up as well.
    EXPECT_EQ(host.swapFiles.size(), 2u);
    EXPECT_EQ(FilesIn(dir.Path()), 0u);
    host.stepsBeforeStop = 100;
    EXPECT_EQ(Compare(first, second), 0);
    EXPECT_EQ(FilesIn(dir.Path()), 0u);
}

TEST_F(SpilledBytes, StopLeavesTheListAlone)
{
    ASSERT_EQ(Compare("abcdef", "abXdef"), 1);
    host.stepsBeforeStop = 0;
    EXPECT_EQ(Compare("abcdefgh", "aXcdeYgh"), 0);
    // This is still the list of the first, finished comparison: c against X at position 3.
    EXPECT_EQ(DescribeRecords(result), "c 3..3/3..3 $");
    EXPECT_EQ(host.progress.abortions.front(), 5u);
}

TEST_F(SpilledBytes, SwapFileThatCannotBeMadeFails)
{
    host.folder.clear();
    EXPECT_EQ(Compare("abcdef", "abXdef"), 0);
    EXPECT_EQ(DescribeRecords(result), "none");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], "Out of memory! The application could not compare these files.");
}

// The spilled comparer and the in-memory one find the same differences.
TEST_F(SpilledBytes, AgreesWithTheInMemoryComparer)
{
    std::mt19937 random(11);
    const std::string alphabet = "abcdabx\n";
    for (int round = 0; round < 150; ++round) {
        const std::string first = RandomText(random, alphabet, 400) + "1";
        // Odd rounds compare a text with a copy given 1 to 9 edits, even rounds two unrelated
        // texts. The endings 1 and 2 are not in the alphabet, so unrelated texts never share their
        // last byte.
        const std::string second = round % 2 ? Mutate(random, first, alphabet, 1 + round % 9)
                                             : RandomText(random, alphabet, 400) + "2";
        SCOPED_TRACE(round);
        ASSERT_EQ(Compare(first, second), 1);
        // Taken as text now, because the in-memory comparer below writes into the same result.
        const std::string spilled = DescribeRecords(result);
        ASSERT_TRUE(SoundRecords(first, second, result));
        CCompareDadi memory(&host);
        memory.SetResult(&result);
        ASSERT_EQ(memory.Compare(Bytes(first), static_cast<std::int32_t>(first.size()),
                                 Bytes(second), static_cast<std::int32_t>(second.size()), false),
                  1);
        ASSERT_EQ(DescribeRecords(result), spilled);
        EXPECT_EQ(memory.GetEqualBytesCount(), comparer->GetEqualBytesCount());
    }
}

// Random bytes with 1 % of them replaced, inserted or deleted: the smart binary
// compare marks only what a longest common subsequence leaves (GNU diff's count),
// where it once marked most of the file.
TEST_F(SpilledBytes, LightlyEditedRandomBytesMarkOnlyTheEdits)
{
    std::mt19937 random(17);
    std::string bytes;
    for (int c = 0; c < 256; ++c)
        bytes += static_cast<char>(c);
    for (const std::size_t length : {3000u, 10000u, 90000u}) {
        const std::string first = RandomText(random, bytes, length).substr(0, length / 2) +
                                  RandomText(random, bytes, length).substr(0, length / 2);
        // One edit per hundred bytes of the nominal length: 30, 100 and 900 edits.
        const std::string second = Mutate(random, first, bytes, static_cast<int>(length / 100));
        const std::int64_t longest = GnuDiffCommonLength(first, second);
        SCOPED_TRACE(length);
        CCompareDadi memory(&host);
        CCompareDadi3 memory3(&host);
        memory.SetResult(&result);
        ASSERT_EQ(memory.Compare(Bytes(first), static_cast<std::int32_t>(first.size()),
                                 Bytes(second), static_cast<std::int32_t>(second.size()), false),
                  1);
        EXPECT_EQ(memory.GetEqualBytesCount(), longest);
        memory3.SetResult(&result);
        ASSERT_EQ(memory3.Compare(Bytes(first), static_cast<std::int64_t>(first.size()),
                                  Bytes(second), static_cast<std::int64_t>(second.size()), false),
                  1);
        EXPECT_EQ(memory3.GetEqualBytesCount(), longest);
        ASSERT_EQ(Compare(first, second), 1);
        EXPECT_EQ(comparer->GetEqualBytesCount(), longest);
        // The result now holds the spilled comparer's list, so this checks the records themselves
        // and not just the comparer's own count.
        EXPECT_EQ(UnmarkedFirstPositions(result, static_cast<std::int64_t>(first.size())), longest);
        EXPECT_TRUE(SoundRecords(first, second, result));
    }
}

} // namespace
