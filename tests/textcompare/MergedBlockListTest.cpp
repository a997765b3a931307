// Merged blocks of the pane pairs kept in step with later merges.
#include "textcompare/MergedBlockList.h"

#include <gtest/gtest.h>

namespace {

TEST(MergedBlockList, AMergeThatAddsRowsMovesTheBlocksBelowItOnTheDestinationOnly)
{
    MergedBlockList list;
    list.SetMergedBlock(1, 20, 20, 22, 22, 1, 0, 0); // one row each side, below
    // Three source rows over one destination row: the destination gains two.
    list.SetMergedBlock(1, 4, 4, 8, 6, 1, 0, 0);
    const stMergedBlock& below = list.Blocks()[0];
    const stMergedBlock& added = list.Blocks()[1];
    EXPECT_EQ(2, added.shift);
    EXPECT_EQ(8, added.endB);
    EXPECT_EQ(20, below.firstA);
    EXPECT_EQ(22, below.endA);
    EXPECT_EQ(22, below.firstB);
    EXPECT_EQ(24, below.endB);
    EXPECT_EQ(1, list.GetMergedBlock(1, 2, 7, true));
    EXPECT_EQ(1, list.GetMergedBlock(1, 2, 23, true));
    EXPECT_EQ(0, list.GetMergedBlock(1, 2, 21, true));
}

// Blocks are kept by the lines of each side. A merge that takes two lines out of the
// destination and puts none in stands after the source's line before the block, marks
// nothing and moves the destination's blocks below it up.
TEST(MergedBlockList, AMergeWithoutSourceLinesMovesTheBlocksBelowItUp)
{
    MergedBlockList list;
    list.SetMergedBlock(1, 20, 30, 22, 32, 0, 0, 0); // line 21 on both sides, below
    list.SetMergedBlock(1, 5, 5, 8, 6, 0, 0, 0);     // lines 6 and 7 of side A removed
    EXPECT_EQ(-2, list.Blocks()[1].shift);
    EXPECT_EQ(18, list.Blocks()[0].firstA);
    EXPECT_EQ(20, list.Blocks()[0].endA);
    EXPECT_EQ(30, list.Blocks()[0].firstB);
    EXPECT_EQ(1, list.GetMergedBlock(1, 1, 19, true));
    EXPECT_EQ(1, list.GetMergedBlock(1, 2, 31, true));
    for (int line : {5, 6, 7, 8})
        EXPECT_EQ(0, list.GetMergedBlock(1, 1, line, true)) << line;
}

TEST(MergedBlockList, AMergeIntoPaneTwoMovesTheOtherPairsBlocksOnItsSideA)
{
    MergedBlockList list;
    list.SetMergedBlock(2, 10, 10, 12, 12, 0, 0, 0);
    list.SetMergedBlock(2, -2, 30, -2, 32, 1, 0, 0);
    list.SetMergedBlock(1, 2, 2, 6, 4, 1, 0, 0); // pane 2 gains two rows
    EXPECT_EQ(12, list.Blocks()[0].firstA);
    EXPECT_EQ(14, list.Blocks()[0].endA);
    EXPECT_EQ(10, list.Blocks()[0].firstB);
    EXPECT_EQ(-2, list.Blocks()[1].firstA);
    // A merge into pane 1 leaves pair 2 alone.
    list.SetMergedBlock(1, 40, 40, 41, 44, 0, 0, 0);
    EXPECT_EQ(12, list.Blocks()[0].firstA);
}

TEST(MergedBlockList, TheMarkAndTheUndoPending)
{
    MergedBlockList list;
    list.SetMergedBlock(1, 2, 2, 5, 5, 1, 0, 0);
    list.SetMergedBlock(1, 10, 10, 13, 13, 1, 0, 0);
    EXPECT_EQ(0, list.GetMergedBlock(1, 3, 3, true)); // pair 1 has no pane 3
    list.UndoMerge(1);
    EXPECT_EQ(0, list.GetMergedBlock(1, 1, 3, false)); // mark off: nothing consumed
    EXPECT_EQ(2u, list.Blocks().size());
    EXPECT_EQ(0, list.GetMergedBlock(1, 1, 3, true)); // the newest goes, answer 0
    EXPECT_EQ(1u, list.Blocks().size());
    EXPECT_EQ(1, list.GetMergedBlock(1, 1, 3, true));
    EXPECT_EQ(0, list.GetMergedBlock(1, 1, 11, true));
}

// An undone merge takes back the rows it moved: the older blocks stand where their
// lines stand again, in its pair and, through pane 2, in the other.
TEST(MergedBlockList, AnUndoneMergeMovesTheBlocksItMovedBack)
{
    MergedBlockList list;
    list.SetMergedBlock(1, 20, 30, 22, 32, 1, 0, 0); // line 21 / 31, below
    list.SetMergedBlock(2, 40, 40, 42, 42, 0, 0, 0); // pane 2 line 41, pair 2
    list.SetMergedBlock(1, 4, 4, 5, 8, 1, 0, 0);     // one line over four: side B -3
    ASSERT_EQ(27, list.Blocks()[0].firstB);
    ASSERT_EQ(37, list.Blocks()[1].firstA);
    list.UndoMerge(1);
    EXPECT_EQ(0, list.GetMergedBlock(1, 2, 28, true)); // the newest goes
    ASSERT_EQ(2u, list.Blocks().size());
    EXPECT_EQ(30, list.Blocks()[0].firstB);
    EXPECT_EQ(32, list.Blocks()[0].endB);
    EXPECT_EQ(20, list.Blocks()[0].firstA);
    EXPECT_EQ(40, list.Blocks()[1].firstA);
    EXPECT_EQ(42, list.Blocks()[1].endA);
    EXPECT_EQ(1, list.GetMergedBlock(1, 2, 31, true));
    EXPECT_EQ(1, list.GetMergedBlock(2, 2, 41, true));
    // A merge made before the mark was asked again takes the undone one's place.
    list.UndoMerge(1);
    list.SetMergedBlock(1, 2, 2, 3, 3, 1, 0, 0);
    ASSERT_EQ(2u, list.Blocks().size());
    EXPECT_EQ(1, list.GetMergedBlock(2, 2, 41, true));
}

TEST(MergedBlockList, ChoppingAcceptAllBlocksMovesTheRestBack)
{
    MergedBlockList list;
    list.SetMergedBlock(1, 20, 20, 22, 22, 1, 0, 0);
    list.SetMergedBlock(1, 4, 4, 8, 6, 1, 0, 1); // accept-all, +2 on side B
    ASSERT_EQ(24, list.Blocks()[0].endB);
    list.ChopMergedBlock(2); // another pair: nothing
    EXPECT_EQ(2u, list.Blocks().size());
    list.ChopMergedBlock(1);
    ASSERT_EQ(1u, list.Blocks().size());
    EXPECT_EQ(20, list.Blocks()[0].firstB);
    EXPECT_EQ(22, list.Blocks()[0].endB);
    list.ResetMergedBlocks();
    EXPECT_TRUE(list.Blocks().empty());
}

} // namespace
