// Pairing of the lines inside changed blocks: which lines are listed as standing
// opposite padding rows, the pairing window, the chunks of line scoring, and the
// block size above which nothing is paired.
#include "diff/CDiffTestSupport.h"

#include <gtest/gtest.h>

namespace {

std::vector<int> Missing(const std::int32_t* lines, std::int32_t count)
{
    return lines ? std::vector<int>(lines, lines + count) : std::vector<int>();
}

// The only 'c' record of a run.
change_info OnlyChange(const DiffRun& run)
{
    change_info found;
    int count = 0;
    for (const change_info& r : run.records)
        if (r.m_kind == 'c')
            found = r, ++count;
    EXPECT_EQ(count, 1);
    return found;
}

const LineTexts kThree = {"same\n", "apple pie\n", "banana split\n", "cherry tart\n", "end\n"};
const LineTexts kOne = {"same\n", "banana split!\n", "end\n"};

class CDiffPairingEncodingTest : public ::testing::TestWithParam<int>
{
};

TEST_P(CDiffPairingEncodingTest, LinesBeforeThePairStandOppositePadding)
{
    const TestTable a(kThree), b(kOne);
    FakeDiffHost host;
    host.encoding[1] = GetParam();
    const change_info c = OnlyChange(RunDiff(host, a, b));
    EXPECT_EQ(c.m_first0, 2);
    EXPECT_EQ(c.m_last0, 4);
    // Line 3 pairs with line 2; line 4, left on one side only, is not listed.
    EXPECT_EQ(Missing(c.m_lines0, c.m_count0), std::vector<int>{2});
    EXPECT_EQ(c.m_lines1, nullptr);
    EXPECT_EQ(c.m_count1, 0);
}

// 0 ANSI (bytes), 2 UTF-8 and 1 UTF-16 (32-bit characters).
INSTANTIATE_TEST_SUITE_P(Encodings, CDiffPairingEncodingTest, ::testing::Values(0, 1, 2));

TEST(CDiffPairing, PairTwoStoresTheListsExchanged)
{
    const TestTable third(kThree), middle(kOne);
    FakeDiffHost host;
    const change_info c = OnlyChange(RunDiff(host, third, middle, false, CDiffSettings(), 3, 2));
    EXPECT_EQ(c.m_lines0, nullptr);
    EXPECT_EQ(Missing(c.m_lines1, c.m_count1), std::vector<int>{2});
}

TEST(CDiffPairing, OneLineOnEachSideIsNotPaired)
{
    const TestTable a(LineTexts{"x\n", "a\n"}), b(LineTexts{"x\n", "b\n"});
    FakeDiffHost host;
    const change_info c = OnlyChange(RunDiff(host, a, b));
    EXPECT_EQ(c.m_lines0, nullptr);
    EXPECT_EQ(c.m_lines1, nullptr);
}

// Side 1: "xxxx", "yyyy"; side 2: "1111", "2222", "yyyy+". Only a window that
// reaches the third line pairs "yyyy" with it.
TEST(CDiffPairing, WindowLimitsTheCandidates)
{
    const TestTable a(LineTexts{"s\n", "xxxx\n", "yyyy\n", "e\n"});
    const TestTable b(LineTexts{"s\n", "1111\n", "2222\n", "yyyy+\n", "e\n"});
    FakeDiffHost host;
    CDiffSettings settings;
    settings.blockSize = 2;
    const change_info narrow = OnlyChange(RunDiff(host, a, b, false, settings));
    EXPECT_EQ(narrow.m_count0 + narrow.m_count1, 0);
    settings.blockSize = 3;
    const change_info wide = OnlyChange(RunDiff(host, a, b, false, settings));
    EXPECT_EQ(Missing(wide.m_lines1, wide.m_count1), std::vector<int>{3});
    EXPECT_EQ(wide.m_lines0, nullptr);
}

// A block of 30 lines on each side where side 1's first line is like side 2's
// 25th: the default window of 20 cannot reach it; a window of all lines can.
TEST(CDiffPairing, DefaultWindowIsTwentyLines)
{
    LineTexts a, b;
    for (int i = 0; i < 30; ++i) {
        a.push_back(std::string(6, char('a' + i % 13)) + std::string(1, char('a' + i / 13)) + "\n");
        b.push_back(std::string(6, char('N' + i % 13)) + std::string(1, char('N' + i / 13)) + "\n");
    }
    b[24] = a[0].substr(0, a[0].size() - 1) + "!\n";
    const TestTable ta(a), tb(b);
    FakeDiffHost host;
    const change_info standard = OnlyChange(RunDiff(host, ta, tb));
    EXPECT_EQ(standard.m_count0 + standard.m_count1, 0);
    CDiffSettings all;
    all.blockSize = 0;
    const change_info reaching = OnlyChange(RunDiff(host, ta, tb, false, all));
    const std::vector<int> missing = Missing(reaching.m_lines1, reaching.m_count1);
    ASSERT_GE(missing.size(), 24u);
    for (int line = 1; line <= 24; ++line)
        EXPECT_EQ(missing[line - 1], line);
}

// "abcdefgh" against "xabcdefgh" and "abXXXXXX": whole lines favour the first,
// one-character pieces (position by position) the second.
TEST(CDiffPairing, ChunkLengthShapesTheScores)
{
    const TestTable a(LineTexts{"s\n", "abcdefgh\n", "e\n"});
    const TestTable b(LineTexts{"s\n", "xabcdefgh\n", "abXXXXXX\n", "e\n"});
    FakeDiffHost host;
    const change_info whole = OnlyChange(RunDiff(host, a, b));
    EXPECT_EQ(whole.m_count0 + whole.m_count1, 0);
    CDiffSettings pieces;
    pieces.blockSizeInLine = 1;
    const change_info single = OnlyChange(RunDiff(host, a, b, false, pieces));
    EXPECT_EQ(Missing(single.m_lines1, single.m_count1), std::vector<int>{2});
}

TEST(CDiffPairing, ABlockOfMoreThan999LinesTurnsPairingOff)
{
    LineTexts a(kThree), b(kOne);
    for (int i = 0; i < 1000; ++i) {
        a.push_back("left only " + std::to_string(i) + "\n");
        b.push_back("right only " + std::to_string(i) + "\n");
    }
    a.push_back("end\n");
    b.push_back("end\n");
    FakeDiffHost host;
    const DiffRun run = RunDiff(host, TestTable(a), TestTable(b));
    ASSERT_EQ(run.code, 0);
    ASSERT_GE(run.records.size(), 2u);
    for (const change_info& r : run.records) {
        EXPECT_EQ(r.m_lines0, nullptr);
        EXPECT_EQ(r.m_lines1, nullptr);
    }
}

TEST(CDiffPairing, ScoringReportsItsProgressOverTheDeletedLines)
{
    const TestTable a(kThree), b(kOne);
    FakeDiffHost host;
    RunDiff(host, a, b);
    EXPECT_EQ(host.progress.message, wxString("Comparing line"));
    EXPECT_EQ(host.progress.total, 3u);
    EXPECT_FALSE(host.progress.completions.empty());
}

} // namespace
