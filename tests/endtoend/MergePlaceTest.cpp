// Where the window stands after a merge made with a click and the merge command: the
// difference after the merged block becomes the current one (the one before it when the
// merged block was the last), and the panes stay where they were.
#include "EndToEndFixture.h"

namespace {

constexpr int kLines = 2000;
constexpr int kEvery = 80;

// Line i of a file; every 80th line from line 40 differs in the second file.
std::string Lines(bool second)
{
    std::string text;
    for (int i = 1; i <= kLines; ++i)
        text += (second && i % kEvery == kEvery / 2 ? "changed line " : "line ") +
                std::to_string(i) + "\n";
    return text;
}

// The line of block k (from 0).
int BlockLine(int k)
{
    return kEvery / 2 + k * kEvery;
}

class MergePlace : public EndToEnd
{
protected:
    int Top(zdxSessionPage& page, int pane) { return page.PaneView(pane)->GetTopRow(); }
};

TEST_F(MergePlace, TheDifferenceAfterTheMergedBlockBecomesCurrentAndThePanesStay)
{
    zdxSessionPage& page = Compared({Put("a.txt", Lines(false)), Put("b.txt", Lines(true))});
    ASSERT_TRUE(ClickLine(page, 1, BlockLine(9)));
    const int top1 = Top(page, 1);
    const int top2 = Top(page, 2);
    ASSERT_GT(top1, 0);
    ASSERT_TRUE(Run(page, kMergeSecondToFirst));
    EXPECT_EQ(Row(page, 1, SelectedRow(page)).realLine, BlockLine(10));
    EXPECT_EQ(Top(page, 1), top1);
    EXPECT_EQ(Top(page, 2), top2);
}

TEST_F(MergePlace, AfterTheLastBlockTheOneBeforeItBecomesCurrent)
{
    zdxSessionPage& page = Compared({Put("a.txt", Lines(false)), Put("b.txt", Lines(true))});
    const int last = kLines / kEvery - 1;
    ASSERT_TRUE(ClickLine(page, 1, BlockLine(last)));
    const int top1 = Top(page, 1);
    ASSERT_TRUE(Run(page, kMergeSecondToFirst));
    EXPECT_EQ(Row(page, 1, SelectedRow(page)).realLine, BlockLine(last - 1));
    EXPECT_EQ(Top(page, 1), top1);
}

} // namespace
