// Two real files opened from the command line: the status counts what GNU diff
// lists, the panes show the files' lines, Next and Previous visit every difference
// once, in order, on the lines GNU diff names, and the show modes keep the lines apart
// as diff does.
#include "RealPairTest.h"

#include <algorithm>

namespace {

class TwoWayRealFiles : public RealPairTest
{
protected:
    // The file line the current difference starts on: pane 1's, or pane 2's where
    // pane 1 has none (an insertion).
    static DiffHunk CurrentHunkStart(zdxSessionPage& page)
    {
        const int row = SelectedRow(page);
        DiffHunk at;
        at.first1 = Row(page, 1, row).realLine;
        at.first2 = Row(page, 2, row).realLine;
        return at;
    }
};

TEST_P(TwoWayRealFiles, StatusCountsWhatGnuDiffListsAndThePanesShowTheFiles)
{
    zdxSessionPage& page = Compared({first, second});
    const DiffCounts expected = CountsOf(hunks);
    ASSERT_GE(expected.blocks, 5);
    EXPECT_EQ(Status(), PairStatus(1, expected));
    EXPECT_EQ(PaneText(page, 1), firstText);
    EXPECT_EQ(PaneText(page, 2), secondText);
    EXPECT_EQ(page.PaneView(1)->GetItemCount(), page.PaneView(2)->GetItemCount());
}

TEST_P(TwoWayRealFiles, NextAndPreviousVisitEveryDifferenceOnceInOrder)
{
    zdxSessionPage& page = Compared({first, second});
    ASSERT_FALSE(hunks.empty());
    std::vector<int> rows;
    for (size_t block = 0; block < hunks.size(); ++block) {
        if (block > 0) {
            ASSERT_TRUE(Enabled(kNext)) << "block " << block;
            Command(kNext);
        }
        rows.push_back(SelectedRow(page));
        const DiffHunk shown = CurrentHunkStart(page);
        EXPECT_TRUE(ShowsHunk(shown, hunks[block]))
            << "block " << block << " of " << hunks.size() << ": shows lines " << shown.first1
            << "/" << shown.first2 << ", diff has " << hunks[block].first1 << "/"
            << hunks[block].first2;
        if (block > 0) {
            EXPECT_GT(rows[block], rows[block - 1]);
        }
    }
    ExpectStaysAtTheEnd(page, kNext);
    for (size_t block = hunks.size() - 1; block-- > 0;) {
        ASSERT_TRUE(Enabled(kPrevious)) << "block " << block;
        Command(kPrevious);
        EXPECT_EQ(SelectedRow(page), rows[block]);
    }
    ExpectStaysAtTheEnd(page, kPrevious);
}

// Differences only: the panes hold exactly the lines GNU diff lists; matches only:
// the rest, the same text in both panes row by row; all: the files again.
TEST_P(TwoWayRealFiles, ShowModesKeepTheLinesGnuDiffSeparates)
{
    zdxSessionPage& page = Compared({first, second});
    const DiffCounts counts = CountsOf(hunks);
    const auto lines = [&](int pane) {
        return static_cast<int>(SplitLines(PaneText(page, pane)).size());
    };
    ASSERT_TRUE(Run(page, kShowDifferences));
    EXPECT_EQ(lines(1), counts.linesA);
    EXPECT_EQ(lines(2), counts.linesB);
    ASSERT_TRUE(Run(page, kShowMatching));
    EXPECT_EQ(lines(1), static_cast<int>(SplitLines(firstText).size()) - counts.linesA);
    for (int row = 0; row < page.PaneView(1)->GetItemCount(); ++row)
        EXPECT_EQ(Row(page, 1, row).source, Row(page, 2, row).source) << "row " << row;
    ASSERT_TRUE(Run(page, kShowAll));
    EXPECT_EQ(PaneText(page, 1), firstText);
    EXPECT_EQ(PaneText(page, 2), secondText);
}

INSTANTIATE_TEST_SUITE_P(Pairs, TwoWayRealFiles, ::testing::ValuesIn(kRealPairs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
