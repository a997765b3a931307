// Where the window stands after a merge made with a click and the merge command. With
// "Move To Next Difference after compare" on, the difference after the merged block
// becomes the current one (the one before it when the merged block was the last); the
// panes stay where they were while they show it, and follow it when it is out of their
// view. With it off the merged row stays chosen, the panes stay, and the next step to a
// difference reaches the block after the merged one.
#include "EndToEndFixture.h"

namespace {

constexpr int kLines = 2000;

// Line i of a file; every every-th line from line every / 2 differs in the second file.
std::string Lines(bool second, int every)
{
    std::string text;
    for (int i = 1; i <= kLines; ++i)
        text += (second && i % every == every / 2 ? "changed line " : "line ") + std::to_string(i) +
                "\n";
    return text;
}

class MergePlace : public EndToEnd
{
protected:
    zdxSessionPage& ComparedEvery(int every)
    {
        m_every = every;
        return Compared({Put("a.txt", Lines(false, every)), Put("b.txt", Lines(true, every))});
    }
    // The line of block k (from 0).
    int BlockLine(int k) const { return m_every / 2 + k * m_every; }
    int Top(zdxSessionPage& page, int pane) { return page.PaneView(pane)->GetTopRow(); }
    // The row of the current difference is in the pane's view.
    void ExpectCurrentInView(zdxSessionPage& page, int pane)
    {
        const int row = SelectedRow(page);
        EXPECT_GE(row, Top(page, pane));
        EXPECT_LT(row, Top(page, pane) + page.PaneView(pane)->GetVisibleRowCount());
    }

    int m_every = 1;
};

class MergeMovesOn : public MergePlace
{
protected:
    void SetUp() override
    {
        sandbox.Settings().m_moveToNextDifferenceAfterCompare = true;
        MergePlace::SetUp();
    }
};

TEST_F(MergePlace, WithoutMovingOnTheMergedRowStaysAndNextReachesTheFollowingBlock)
{
    ASSERT_FALSE(sandbox.Settings().m_moveToNextDifferenceAfterCompare);
    zdxSessionPage& page = ComparedEvery(10);
    ASSERT_TRUE(ClickLine(page, 1, BlockLine(50)));
    const int chosen = SelectedRow(page);
    const int top1 = Top(page, 1);
    const int top2 = Top(page, 2);
    ASSERT_TRUE(Run(page, kMergeSecondToFirst));
    EXPECT_EQ(SelectedRow(page), chosen);
    EXPECT_EQ(Row(page, 1, SelectedRow(page)).realLine, BlockLine(50));
    EXPECT_EQ(Top(page, 1), top1);
    EXPECT_EQ(Top(page, 2), top2);
    ASSERT_TRUE(Run(page, kNext));
    EXPECT_EQ(Row(page, 1, SelectedRow(page)).realLine, BlockLine(51));
}

TEST_F(MergeMovesOn, TheNextDifferenceBecomesCurrentAndThePanesStayWhileTheyShowIt)
{
    zdxSessionPage& page = ComparedEvery(10);
    ASSERT_GT(page.PaneView(1)->GetVisibleRowCount(), 12) << "the next block must fit the view";
    ASSERT_TRUE(ClickLine(page, 1, BlockLine(50)));
    // The merged block at the top of the view, the next one below it in view.
    page.PaneView(1)->ScrollToRow(SelectedRow(page) - 1);
    page.PaneView(2)->ScrollToRow(SelectedRow(page) - 1);
    const int top1 = Top(page, 1);
    const int top2 = Top(page, 2);
    ASSERT_GT(top1, 0);
    ASSERT_TRUE(Run(page, kMergeSecondToFirst));
    EXPECT_EQ(Row(page, 1, SelectedRow(page)).realLine, BlockLine(51));
    EXPECT_EQ(Top(page, 1), top1);
    EXPECT_EQ(Top(page, 2), top2);
}

TEST_F(MergeMovesOn, ThePanesFollowTheNextDifferenceOutOfTheirView)
{
    zdxSessionPage& page = ComparedEvery(80);
    ASSERT_LT(page.PaneView(1)->GetVisibleRowCount(), 80) << "the next block must be out of view";
    ASSERT_TRUE(ClickLine(page, 1, BlockLine(9)));
    ASSERT_TRUE(Run(page, kMergeSecondToFirst));
    EXPECT_EQ(Row(page, 1, SelectedRow(page)).realLine, BlockLine(10));
    ExpectCurrentInView(page, 1);
    EXPECT_EQ(Top(page, 1), Top(page, 2)) << "the panes stand side by side";
}

TEST_F(MergeMovesOn, AfterTheLastBlockTheOneBeforeItBecomesCurrentInView)
{
    zdxSessionPage& page = ComparedEvery(80);
    const int last = kLines / 80 - 1;
    ASSERT_TRUE(ClickLine(page, 1, BlockLine(last)));
    ASSERT_TRUE(Run(page, kMergeSecondToFirst));
    EXPECT_EQ(Row(page, 1, SelectedRow(page)).realLine, BlockLine(last - 1));
    ExpectCurrentInView(page, 1);
}

} // namespace
