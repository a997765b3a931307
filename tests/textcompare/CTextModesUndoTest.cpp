// Line deletion, merge undo (newest first, across both pairs), accept all with its
// backup, and back to original, through the text-mode controller with files on disk
// and real comparisons.
#include "textcompare/CTextModesMergeFixture.h"

#include <sys/stat.h>

namespace {

const char* const k_lines = "1\n2\n3\n4\n5\n6\n7\n8\n9\n";

class CTextModesUndoTest : public CTextModesMergeFixture
{
};

// One pane of one pair and the slot of its table. Pane 2 occurs twice, because it uses slot 1 in
// pair 1 and slot 2 in pair 2.
struct DeleteCase
{
    const char* name;
    bool threeWay;
    int pair;
    int pane;
    int slot;
};

class CTextModesUndoDelete : public CTextModesUndoTest,
                             public ::testing::WithParamInterface<DeleteCase>
{
};

TEST_P(CTextModesUndoDelete, LinesThreeAndSevenComeBackInPlaceWithOneUndo)
{
    const DeleteCase& c = GetParam();
    if (c.threeWay)
        Start(k_lines, k_lines, k_lines);
    else
        Start(k_lines, k_lines);
    const Table before = Lines(c.slot);
    Activate(c.pair, c.pane, 2);
    Select(c.pane, {6, 2});
    EXPECT_EQ(1, modes->CanDeleteLine());
    ASSERT_TRUE(RunCommand([&] { modes->EditDeleteSelectedLine(); }));
    // The text ends with a line break, so the table closes with an empty entry.
    EXPECT_EQ(Table({"1\n", "2\n", "4\n", "5\n", "6\n", "8\n", "9\n", ""}), Texts(c.slot));
    // Two separate lines make one record, which is why a single undo brings both back.
    EXPECT_EQ(1, Records());
    EXPECT_EQ(std::vector<int>{2}, host->lists[c.pane - 1].selected);
    EXPECT_FALSE(host->session.lineModeMerge);

    ASSERT_TRUE(RunCommand([&] { modes->EditMergeUndoRedo(); }));
    EXPECT_EQ(before, Lines(c.slot));
    EXPECT_EQ(std::string(k_lines), Saved(c.slot));
    EXPECT_EQ(0, Records());
    // The sum covers the four counters, so the same check serves whichever pane the case used.
    EXPECT_EQ(0, modes->m_nMerged1 + modes->m_nMerged2Of12 + modes->m_nMerged2Of23 +
                     modes->m_nMerged3);
}

const DeleteCase kDeleteCases[] = {
    {"LeftPane", false, 1, 1, 0},
    {"MiddlePaneOfPairOne", false, 1, 2, 1},
    {"MiddlePaneOfPairTwo", true, 2, 2, 2},
    {"RightPaneOfPairTwo", true, 2, 3, 3},
};

INSTANTIATE_TEST_SUITE_P(Panes, CTextModesUndoDelete, ::testing::ValuesIn(kDeleteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CTextModesUndoTest, DeletionKeepsTheMergeStyleAndSkipsPaddingRows)
{
    Start("a\nb\n", "a\nx\nb\n");
    // The deletion cases above end with false, so true is used here to show that the setting
    // survives a deletion.
    host->session.lineModeMerge = true;
    const Table before = Lines(0);
    Activate(1, 1, 1);
    Select(1, {1}); // the padding row opposite "x"
    ASSERT_TRUE(RunCommand([&] { modes->EditDeleteSelectedLine(); }));
    EXPECT_TRUE(host->session.lineModeMerge);
    EXPECT_EQ(before, Lines(0));
    EXPECT_EQ(0, Records());
}

TEST_F(CTextModesUndoTest, CanDeleteLineNeedsAFileAndAnActiveRow)
{
    Start(k_lines, k_lines);
    // Row -1 means that no row is active, while row 0 is a valid one.
    Activate(1, 1, -1);
    EXPECT_EQ(0, modes->CanDeleteLine());
    Activate(1, 2, 0);
    EXPECT_EQ(1, modes->CanDeleteLine());
    modes->m_bHasFile2 = 0;
    EXPECT_EQ(0, modes->CanDeleteLine());
    // A comparison of two files has no file in pane 3, so an active row is not enough.
    Activate(1, 3, 0);
    EXPECT_EQ(0, modes->CanDeleteLine());
}

TEST_F(CTextModesUndoTest, UndoWithoutRecordsDoesNothing)
{
    Start(k_lines, k_lines);
    EXPECT_FALSE(RunCommand([&] { modes->EditMergeUndoRedo(); }));
    EXPECT_TRUE(prompts.boxes.empty());
}

// Pair 1: a b/B c d/D; pair 2: a B c D/X (the middle file is pane 2).
TEST_F(CTextModesUndoTest, MergesOfBothPairsAreUndoneNewestFirst)
{
    Start("a\nb\nc\nd\n", "a\nB\nc\nD\n", "a\nB\nc\nX\n");
    std::vector<std::vector<Table>> states;
    // Called before each merge, so states[i] holds the four tables as they were before merge i,
    // counted from 0.
    const auto keep = [&] { states.push_back({Lines(0), Lines(1), Lines(2), Lines(3)}); };
    const auto merge = [&](int pair, int pane, int row) {
        keep();
        Activate(pair, pane, row);
        // A failed assertion leaves just this lambda, and the test itself goes on.
        ASSERT_TRUE(RunCommand([&] { modes->MergeLeftToRight(0, 0, std::string(), 0, 0, 0); }));
        EXPECT_EQ(0, result);
    };
    merge(1, 1, 1);
    merge(1, 1, 3);
    EXPECT_EQ(Table({"a\n", "b\n", "c\n", "d\n", ""}), Texts(1));
    // Both tables of the middle file have to follow a merge made in pair 1.
    EXPECT_EQ(Texts(1), Texts(2));
    // Row 3 of pane 2 now holds d from the merge before, so pane 3 gets d and not the D of the
    // file on disk.
    merge(2, 2, 3);
    EXPECT_EQ(Table({"a\n", "B\n", "c\n", "d\n", ""}), Texts(3));
    EXPECT_EQ(2, modes->m_nMerged2Of12);
    EXPECT_EQ(1, modes->m_nMerged3);
    EXPECT_EQ(3, Records());

    // The newest merge belongs to pair 2. Starting from pair 1 shows that undo goes by age and
    // switches the pair itself.
    modes->m_nActivePair = 1;
    const int pairs[3] = {2, 1, 1};
    for (int undo = 0; undo < 3; ++undo) {
        ASSERT_TRUE(RunCommand([&] { modes->EditMergeUndoRedo(); }));
        EXPECT_EQ(pairs[undo], modes->m_nActivePair) << undo;
        // The first undo has to restore states[2], the tables before the third merge, and the last
        // one states[0].
        const std::vector<Table>& expected = states[2 - undo];
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_EQ(expected[slot], Lines(slot)) << "undo " << undo << " slot " << slot;
        // Pair 1 has two merges, so its flag falls with the third undo. The one merge of pair 2
        // goes with the first.
        EXPECT_EQ(undo == 2 ? 0 : 1, modes->m_bUndo12) << undo;
        EXPECT_EQ(0, modes->m_bUndo23) << undo;
    }
    EXPECT_EQ(0, modes->m_bUndo23);
    EXPECT_EQ(0, modes->m_bUndo12);
    EXPECT_EQ(0, modes->GetMerge3Mode(1)->GetToOrigin());
    EXPECT_EQ(0, modes->GetMerge3Mode(2)->GetToOrigin());
    // Nothing was saved in between, so the files still hold the original text to compare with.
    for (int slot : {1, 3})
        EXPECT_EQ(TempDir::ReadFile(PanePath(slot == 1 ? 2 : 3)), Saved(slot));
}

TEST_F(CTextModesUndoTest, AcceptAllBacksUpTheFileAndItsUndoKeepsEarlierMerges)
{
    const char* right = "a\nB\nc\ne\nf\n";
    Start("a\nb\nc\nd\ne\n", right);
    const Table original = Lines(1);
    // Row 3 holds d on the left and padding on the right, so this merge inserts a line into pane
    // 2.
    Activate(1, 1, 3);
    ASSERT_TRUE(RunCommand([&] { modes->MergeLeftToRight(0, 0, std::string(), 0, 0, 0); }));
    const Table merged = Lines(1);
    EXPECT_EQ(Table({"a\n", "B\n", "c\n", "d\n", "e\n", "f\n", ""}), Texts(1));

    ASSERT_TRUE(RunCommand([&] { AcceptAll(1); }));
    EXPECT_EQ(Texts(0), Texts(1));
    // The backup is the file as it is on disk, without the d merged before, since that merge was
    // never saved.
    EXPECT_EQ(std::string(right), TempDir::ReadFile(PanePath(2) + ".z1m"));
    EXPECT_EQ(2, Records());
    // Accept all changes several places but counts as one merge and one record.
    EXPECT_EQ(2, modes->m_nMerged2Of12);

    // The accept-all is taken back from the undo store, not by reading the file again:
    // the earlier merge stays.
    ASSERT_TRUE(RunCommand([&] { modes->EditMergeUndoRedo(); }));
    EXPECT_EQ(merged, Lines(1));
    EXPECT_EQ(1, modes->m_nMerged2Of12);
    ASSERT_TRUE(RunCommand([&] { modes->EditMergeUndoRedo(); }));
    EXPECT_EQ(original, Lines(1));
    EXPECT_EQ(std::string(right), Saved(1));
}

TEST_F(CTextModesUndoTest, BackToOriginalAsksThenReadsThePairAgainAndKeepsTheOtherPair)
{
    Start("a\nb\nc\nd\n", "a\nB\nc\nD\n", "a\nB\nc\nX\n");
    const Table original0 = Lines(0), original1 = Lines(1);
    // Pair 2 is merged first, putting D over X in pane 3, so that resetting pair 1 later has
    // another pair's merge to leave alone.
    Activate(2, 2, 3);
    ASSERT_TRUE(RunCommand([&] { modes->MergeLeftToRight(0, 0, std::string(), 0, 0, 0); }));
    const Table merged3 = Lines(3);
    Activate(1, 1, 1);
    ASSERT_TRUE(RunCommand([&] { modes->MergeLeftToRight(0, 0, std::string(), 0, 0, 0); }));
    const Table merged1 = Lines(1);
    ASSERT_EQ(2, Records());

    prompts.AnswerBox(zdxANSWER_NO);
    EXPECT_FALSE(RunCommand([&] { modes->ToOriginal(); }));
    ASSERT_EQ(1u, prompts.boxes.size());
    EXPECT_EQ(wxString("Do you really want to undo all merges?"), prompts.boxes[0].text);
    EXPECT_EQ(wxString("Confirm"), prompts.boxes[0].title);
    // Answering no leaves the tables and both records as they were.
    EXPECT_EQ(merged1, Lines(1));
    EXPECT_EQ(2, Records());

    prompts.AnswerBox(zdxANSWER_YES);
    ASSERT_TRUE(RunCommand([&] { modes->ToOriginal(); }));
    EXPECT_EQ(0, result);
    EXPECT_EQ(original0, Lines(0));
    EXPECT_EQ(original1, Lines(1));
    EXPECT_EQ(Texts(1), Texts(2));
    // The other pair's merge stays in its table, still to be saved, but not undone.
    EXPECT_EQ(merged3, Lines(3));
    EXPECT_EQ(1, modes->m_nMerged3);
    EXPECT_EQ(0, modes->m_nMerged2Of12);
    // The records of both pairs are dropped, although the count of pane 3 stays at 1. The last
    // check confirms that nothing is left to undo.
    EXPECT_EQ(0, Records());
    EXPECT_EQ(0, modes->m_bUndo12);
    EXPECT_EQ(0, modes->GetMerge3Mode(1)->GetToOrigin());
    EXPECT_FALSE(RunCommand([&] { modes->EditMergeUndoRedo(); }));
}

TEST_F(CTextModesUndoTest, AcceptAllIntoTheMiddleFileKeepsBothItsTablesInStepAndIsUndone)
{
    Start("a\nb\nc\n", "a\nB\nc\nd\n", "a\nB\nX\n");
    const Table middle = Lines(1);
    Activate(1, 1, 1);
    ASSERT_TRUE(RunCommand([&] { AcceptAll(1); }));
    EXPECT_EQ(Texts(0), Texts(1));
    // Slot 2 belongs to the pair that is not active, yet it has to take the new text too, and a
    // single undo has to restore both.
    EXPECT_EQ(Texts(0), Texts(2));
    ASSERT_TRUE(RunCommand([&] { modes->EditMergeUndoRedo(); }));
    EXPECT_EQ(middle, Lines(1));
    EXPECT_EQ(middle, Lines(2));
    EXPECT_EQ(0, Records());
}

TEST_F(CTextModesUndoTest, BackToOriginalWithoutAListDoesNotAsk)
{
    Start(k_lines, k_lines);
    // No merge was made, so there is no list to reset and the command ends before its question.
    EXPECT_FALSE(RunCommand([&] { modes->ToOriginal(); }));
    EXPECT_TRUE(prompts.boxes.empty());
}

} // namespace
