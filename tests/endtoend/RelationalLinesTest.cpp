// Relational lines mode in the real window, on real files: switched from the View
// menu it compares again with the panes unpadded (each shows its own file, the counts
// stay GNU diff's); merges there work block by block, so merging every block of the
// second file into the first saves the second file; switched off, the panes align
// again.
#include "RealPairTest.h"

#include "textaccess/CMainTextWrapper.h"

namespace {

class RelationalLines : public RealPairTest
{
protected:
    zdxSessionPage& Relational()
    {
        zdxSessionPage& page = Compared({first, second});
        EXPECT_FALSE(page.Session().relationLines);
        EXPECT_TRUE(Run(page, kRelationalLines));
        EXPECT_TRUE(page.Session().relationLines);
        return page;
    }
    // Rows of a pane that hold no line of its file.
    static int EmptyRows(zdxSessionPage& page, int pane)
    {
        int empty = 0;
        for (int item = 0; item < page.PaneView(pane)->GetItemCount(); ++item)
            if (Row(page, pane, item).realLine == 0)
                ++empty;
        return empty;
    }
};

TEST_P(RelationalLines, ThePanesShowTheirOwnLinesUnpaddedAndCountAsGnuDiff)
{
    zdxSessionPage& page = Compared({first, second});
    const int padded = EmptyRows(page, 1) + EmptyRows(page, 2);
    ASSERT_TRUE(Run(page, kRelationalLines));
    EXPECT_EQ(PaneText(page, 1), firstText);
    EXPECT_EQ(PaneText(page, 2), secondText);
    EXPECT_LT(EmptyRows(page, 1) + EmptyRows(page, 2), padded);
    const DiffCounts expected = CountsOf(hunks);
    EXPECT_EQ(Status(), PairStatus(1, expected.blocks, expected.linesA, expected.linesB));

    ASSERT_TRUE(Run(page, kRelationalLines));
    EXPECT_FALSE(page.Session().relationLines);
    EXPECT_EQ(page.PaneView(1)->GetItemCount(), page.PaneView(2)->GetItemCount());
    EXPECT_EQ(EmptyRows(page, 1) + EmptyRows(page, 2), padded);
}

// Blank lines the comparison ignores stand in no block: each pane still shows every line
// of its file.
TEST_P(RelationalLines, IgnoredBlankLinesStayInTheirPane)
{
    std::string blanked;
    int number = 0;
    for (const std::string& line : SplitLines(secondText))
        blanked += line + (++number % 9 == 0 ? "\n" : "");
    const std::string path = Put("blanked.txt", blanked);
    zdxSessionPage& page = Compared({"-B", first, path});
    ASSERT_TRUE(Run(page, kRelationalLines));
    EXPECT_EQ(PaneText(page, 1), firstText);
    EXPECT_EQ(PaneText(page, 2), blanked);
    ASSERT_TRUE(Run(page, kRelationalLines));
    EXPECT_EQ(PaneText(page, 1), firstText);
    EXPECT_EQ(PaneText(page, 2), blanked);
}

using RelationalMerges = RelationalLines;

TEST_P(RelationalMerges, EveryBlockOfTheSecondMergedIntoTheFirstSavesTheSecondFile)
{
    zdxSessionPage& page = Relational();
    MergeSecondIntoFirst(page, hunks, AllOf(hunks));
    EXPECT_TRUE(page.Session().relationLines);
    EXPECT_EQ(PaneText(page, 1), secondText);
    ASSERT_TRUE(Save(page));
    EXPECT_EQ(TempDir::ReadFile(first), secondText);
    EXPECT_EQ(TempDir::ReadFile(second), secondText);
}

TEST_P(RelationalMerges, SomeBlocksMergedEachWaySaveWhatGnuDiffsHunksGive)
{
    zdxSessionPage& page = Relational();
    ASSERT_GE(hunks.size(), 3u);
    const std::vector<size_t> taken = {0, 2, hunks.size() - 1};
    MergeSecondIntoFirst(page, hunks, taken);
    ASSERT_TRUE(Save(page));
    const std::string merged = MergeHunksIntoSecond(secondText, firstText, Swapped(hunks), taken);
    EXPECT_EQ(TempDir::ReadFile(first), merged);
    // The other way: the first file's first remaining block into the second file.
    const std::vector<DiffHunk> left = GnuDiffHunks(first, second);
    ASSERT_FALSE(left.empty());
    MergeBlocks(page, left, 1, 2, {0}, kMergeFirstToSecond);
    ASSERT_TRUE(Save(page));
    EXPECT_EQ(TempDir::ReadFile(second), MergeHunksIntoSecond(merged, secondText, left, {0}));
}

INSTANTIATE_TEST_SUITE_P(RealPairs, RelationalLines, ::testing::ValuesIn(kRealPairs),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(RealPairs, RelationalMerges, ::testing::ValuesIn(kRealPairs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
