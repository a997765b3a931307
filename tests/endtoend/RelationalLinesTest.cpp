// Relational lines mode in the real window, on real files: switched from the View
// menu it compares again with the panes unpadded (each shows its own file, the counts
// stay GNU diff's); merges there work block by block, so merging every block of the
// second file into the first saves the second file; switched off, the panes align
// again.
#include "RealPairTest.h"

#include "textaccess/CMainTextWrapper.h"
#include "textview/model/RelationBlocks.h"

#include <algorithm>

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
    static void Wheel(CListCtrlText3Ex& pane, int rotation)
    {
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.m_wheelRotation = rotation;
        wheel.m_wheelDelta = 120;
        wheel.m_linesPerAction = 3;
        wheel.SetEventObject(&pane);
        pane.GetEventHandler()->ProcessEvent(wheel);
        wxYield();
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

// Each pane scrolls on its own and its partner follows it by the block the scrolled
// pane shows at its middle (every row names the next block, the rows after the last
// block none): a block wholly below the middle comes with its first rows level, the
// last block once above the middle with its last rows level; where no block is in
// view, or the first block lies off the page, the partner takes the same top row.
// Against the scroll's way the partner never moves: it waits, the block ahead of it.
TEST_P(RelationalLines, TheSecondPaneFollowsTheFirstByTheBlockInView)
{
    zdxSessionPage& page = Relational();
    CListCtrlText3Ex& pane1 = *page.PaneView(1);
    CListCtrlText3Ex& pane2 = *page.PaneView(2);
    const std::vector<textview::BlockRows> blocks = textview::VisibleRelationBlocks(
        *page.TextController(), 1, 0, 0, std::max(pane1.GetItemCount(), pane2.GetItemCount()));
    ASSERT_FALSE(blocks.empty());
    const int n = pane1.GetVisibleRowCount();
    const auto check = [&](int step, int t1, int t2, int before2) {
        const std::string where = "step " + std::to_string(step) + " tops " + std::to_string(t1) +
                                  "/" + std::to_string(t2);
        // Rows from 1: the block named at the page's middle row, else the last one above.
        const int middle = t1 + n - n / 2 + 1;
        auto inView = std::find_if(blocks.begin(), blocks.end(),
                                   [&](const textview::BlockRows& b) { return b.lastA >= middle; });
        if (inView == blocks.end() && blocks.back().lastA >= t1 + 1)
            inView = blocks.end() - 1;
        const bool firstOffPage =
            inView == blocks.begin() && (inView->lastA < t1 + 1 || inView->firstA > t1 + n + 1);
        if (inView == blocks.end() || firstOffPage) {
            EXPECT_EQ(t2, t1) << where;
            return;
        }
        const int m1 = t1 + n / 2 + 1;
        int heightA = 0;
        int heightB = 0;
        if (inView->firstA >= m1) {
            heightA = inView->firstA - t1;
            heightB = inView->firstB - t2;
        } else if (inView->lastA < m1) {
            heightA = inView->lastA - t1;
            heightB = inView->lastB - t2;
        } else {
            return; // the block spans the middle
        }
        const bool waits = t2 == before2 && (heightA - heightB > 0) == (step > 0);
        EXPECT_TRUE(heightA == heightB || waits)
            << where << " block " << inView->firstA << "-" << inView->lastA << "/" << inView->firstB
            << "-" << inView->lastB;
    };
    int steps = 0;
    for (const int rotation : {-120, 120}) {
        for (int moved = 1; moved != 0 && steps < 4000; ++steps) {
            const int t1 = pane1.GetTopRow();
            const int t2 = pane2.GetTopRow();
            Wheel(pane1, rotation);
            moved = pane1.GetTopRow() - t1;
            if (moved != 0)
                check(moved, pane1.GetTopRow(), pane2.GetTopRow(), t2);
        }
        if (rotation < 0)
            EXPECT_GT(pane2.GetTopRow(), 0) << "the partner went along";
    }
    EXPECT_EQ(pane1.GetTopRow(), 0) << "back at the top";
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
