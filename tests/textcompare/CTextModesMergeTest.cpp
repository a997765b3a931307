// Block and line-style merge commands of the text-mode controller, their enable
// states and row queries, on files on disk with real comparisons.
#include "textcompare/CTextModesMergeFixture.h"

namespace {

// Rows of the 2-way pair below (list rows from 0):
// 0 a/a, 1 b/B changed, 2 c/c, 3 d/- deleted, 4 e/e, 5 -/f added, 6 empty last lines.
const char* const k_merge_left = "a\nb\nc\nd\ne\n";
// Both texts end in a line end, so each line table closes with an empty last line. That is the ""
// at the end of the expected tables below.
const char* const k_merge_right = "a\nB\nc\ne\nf\n";

// Gives the plain tests and the parameterised suites below one common base; each test gets a fresh
// controller, files and fakes from the fixture.
class CTextModesMergeTest : public CTextModesMergeFixture
{
};

// One block merge on the 2-way pair above: how it is merged, from where, and the table it must
// leave.
struct BlockCase
{
    const char* name;
    // 0 replaces the destination block, 1 puts the source lines before it, 2 puts them after it.
    int kind;
    // Nonzero merges into slot 1 (pane 2), 0 into slot 0 (pane 1).
    int leftToRight;
    // Independent of the direction: the cases merge both with the source pane active and with the
    // destination pane active.
    int activePane;
    int row;
    Table destination; // texts of the destination slot after the merge
};

class CTextModesMergeBlocks : public CTextModesMergeTest,
                              public ::testing::WithParamInterface<BlockCase>
{
};

// Merges one block, checks the tables, counters and navigation requests it leaves, then undoes it
// and checks that all of this is back at its start. The undo half relies on exactly one record
// having been made by the merge half.
TEST_P(CTextModesMergeBlocks, MergeThenUndoRestoresTheTablesAndTheSavedBytes)
{
    const BlockCase& c = GetParam();
    Start(k_merge_left, k_merge_right);
    const int destination = c.leftToRight ? 1 : 0;
    // Lines holds the line-end flags besides the bytes, so the comparison after the undo also
    // catches a line whose text came back with a different end.
    const Table before0 = Lines(0), before1 = Lines(1);
    // Must follow Start, which resets both active rows to -1 after its first comparison.
    Activate(1, c.activePane, c.row);

    // RunCommand gives false when no comparison ran and no new result was shown, so a merge that
    // was silently refused stops the test here.
    ASSERT_TRUE(RunCommand([&] {
        if (c.leftToRight)
            modes->MergeLeftToRight(c.kind, 0, std::string(), 0, 0, 0);
        else
            modes->MergeRightToLeft(c.kind, 0, std::string(), 0, 0, 0);
    }));
    EXPECT_EQ(0, result);
    EXPECT_EQ(c.destination, Texts(destination));
    // The source slot must stay as it was: slot 0 when merging into 1, slot 1 when merging into 0.
    EXPECT_EQ(destination ? before0 : before1, Lines(1 - destination));
    // Each destination has its own merge count, so the direction decides which one rises.
    EXPECT_EQ(1, destination ? modes->m_nMerged2Of12 : modes->m_nMerged1);
    EXPECT_EQ(1, modes->GetMerge3Mode(1)->GetToOrigin());
    EXPECT_EQ(1, modes->m_bUndo12);
    EXPECT_EQ(1, Records());
    EXPECT_EQ(1, mergeHost.mergeNavigation);
    EXPECT_EQ(0, mergeHost.firstDifference);
    EXPECT_EQ(1, mergeHost.afterMerge);
    // The active slot follows the active pane, not the merge's destination: AfterLeftToRight
    // expects slot 1 because pane 2 is active, ReplaceLeftToRight expects slot 0 while also
    // merging into slot 1.
    EXPECT_EQ(c.activePane == 1 ? 0 : 1, modes->m_nActiveSlot);
    EXPECT_EQ(c.row, modes->m_nSavedActiveLine);
    // The comparison ran on the merged tables; the panes show their new rows.
    EXPECT_EQ(modes->m_pTextWrapper->GetAllCount(0), host->lists[0].count);
    // The operations of a finished merge must not stay in the pair's list, where the next merge
    // would find them.
    EXPECT_EQ(0u, modes->GetMerge3Mode(1)->GetOperations().size());

    ASSERT_TRUE(RunCommand([&] { modes->EditMergeUndoRedo(); }));
    EXPECT_EQ(before0, Lines(0));
    EXPECT_EQ(before1, Lines(1));
    // Saved writes the slot to a separate file, so the pane's own file stays available as the
    // reference. It also sets the file object's m_nPane to the slot, which is why it comes after
    // the table checks.
    EXPECT_EQ(TempDir::ReadFile(PanePath(destination + 1)), Saved(destination));
    EXPECT_EQ(0, modes->m_nMerged1 + modes->m_nMerged2Of12);
    EXPECT_EQ(0, modes->GetMerge3Mode(1)->GetToOrigin());
    EXPECT_EQ(0, modes->m_bUndo12);
    EXPECT_EQ(0, Records());
}

// Replacing with an absent block deletes: row 5 holds f on the right alone, so
// AddedBlockLeftToRight drops f from slot 1, and DeletedBlockRightToLeft drops d from slot 0 the
// same way. In the other direction the missing line is inserted, as d between c and e in
// DeletedBlockLeftToRight.
const BlockCase kBlockCases[] = {
    {"ReplaceLeftToRight", 0, 1, 1, 1, {"a\n", "b\n", "c\n", "e\n", "f\n", ""}},
    {"BeforeLeftToRight", 1, 1, 1, 1, {"a\n", "b\n", "B\n", "c\n", "e\n", "f\n", ""}},
    {"AfterLeftToRight", 2, 1, 2, 1, {"a\n", "B\n", "b\n", "c\n", "e\n", "f\n", ""}},
    {"ReplaceRightToLeft", 0, 0, 2, 1, {"a\n", "B\n", "c\n", "d\n", "e\n", ""}},
    {"BeforeRightToLeft", 1, 0, 1, 1, {"a\n", "B\n", "b\n", "c\n", "d\n", "e\n", ""}},
    {"DeletedBlockLeftToRight", 0, 1, 1, 3, {"a\n", "B\n", "c\n", "d\n", "e\n", "f\n", ""}},
    {"DeletedBlockRightToLeft", 0, 0, 2, 3, {"a\n", "b\n", "c\n", "e\n", ""}},
    {"AddedBlockLeftToRight", 0, 1, 1, 5, {"a\n", "B\n", "c\n", "e\n", ""}},
    {"AddedBlockRightToLeft", 0, 0, 2, 5, {"a\n", "b\n", "c\n", "d\n", "e\n", "f\n", ""}},
};

// The name becomes part of the test's name, so it must be unique within the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, CTextModesMergeBlocks, ::testing::ValuesIn(kBlockCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the first file ends in a line end: merging the changed last line either way
// gives the other file's bytes, the files then compare as identical, and undo
// restores both tables.
class CTextModesMergeLastLine : public CTextModesMergeTest,
                                public ::testing::WithParamInterface<int>
{
};

TEST_P(CTextModesMergeLastLine, CarriesItsLineEndOrItsLack)
{
    const int leftToRight = GetParam();
    Start("a\nb\n", "a\nb");
    const Table before0 = Lines(0), before1 = Lines(1);
    // The source pane is active here; row 1 is the pair "b\n" and "b", which differ in the line
    // end alone.
    Activate(1, leftToRight ? 1 : 2, 1);
    ASSERT_TRUE(RunCommand([&] {
        if (leftToRight)
            modes->MergeLeftToRight(0, 0, std::string(), 0, 0, 0);
        else
            modes->MergeRightToLeft(0, 0, std::string(), 0, 0, 0);
    }));
    EXPECT_EQ(0, result);
    // The line end travels with the line: left to right pane 2 gains it, right to left pane 1
    // loses it.
    EXPECT_EQ(leftToRight ? "a\nb\n" : "a\nb", Saved(leftToRight ? 1 : 0));
    // An empty difference list for pair 1-2 means the new comparison found the files identical.
    EXPECT_EQ(nullptr, modes->m_pResult12->GetList(0));

    ASSERT_TRUE(RunCommand([&] { modes->EditMergeUndoRedo(); }));
    EXPECT_EQ(before0, Lines(0));
    EXPECT_EQ(before1, Lines(1));
}

INSTANTIATE_TEST_SUITE_P(Directions, CTextModesMergeLastLine, ::testing::Values(1, 0),
                         [](const auto& info) {
                             return std::string(info.param ? "LeftToRight" : "RightToLeft");
                         });

// With typed text the edited row decides where to write, not the active row: the text goes to row
// 1 although row 5 is active, and row 1 becomes the active one.
TEST_F(CTextModesMergeTest, TypedTextReplacesTheEditedLineWithoutAsking)
{
    Start(k_merge_left, k_merge_right);
    settings.Settings().m_promptOnMerge = 1; // a question would be unscripted
    const Table before = Lines(1);
    Activate(1, 2, 5); // the enable test looks at the active row
    mergeHost.editedRow = 1;
    // The second argument marks the third as typed text. "Bee" has no line end of its own and the
    // line keeps the one it had, giving "Bee\n".
    ASSERT_TRUE(RunCommand([&] { modes->MergeLeftToRight(0, 1, "Bee", 0, 0, 0); }));
    EXPECT_TRUE(prompts.boxesEx.empty());
    EXPECT_EQ(1, modes->m_nActiveLine12);
    EXPECT_EQ(Table({"a\n", "Bee\n", "c\n", "e\n", "f\n", ""}), Texts(1));
    ASSERT_TRUE(RunCommand([&] { modes->EditMergeUndoRedo(); }));
    EXPECT_EQ(before, Lines(1));
}

TEST_F(CTextModesMergeTest, TypedTextIsWrittenOnAMatchingLineToo)
{
    // The in-place editor writes a line that equals its partner as well.
    Start("one\ntwo\n", "one\nTWO\n");
    // Row 0 is "one" on both sides, where a block merge would be disabled. No edited row is set
    // (-1), so the active row names the line to write.
    Activate(1, 1, 0);
    // The typed text brings its own line end here, and the result must hold one end, not two.
    ASSERT_TRUE(RunCommand([&] { modes->MergeRightToLeft(0, 1, "ONE\n", 0, 0, 0); }));
    EXPECT_EQ(Table({"ONE\n", "two\n", ""}), Texts(0));
    ASSERT_TRUE(RunCommand([&] { modes->EditMergeUndoRedo(); }));
    EXPECT_EQ(Table({"one\n", "two\n", ""}), Texts(0));
}

// Value 1 of the prompt setting asks before a merge, 4 goes ahead without asking.
TEST_F(CTextModesMergeTest, TheQuestionDecidesAndItsAnswerIsKept)
{
    Start(k_merge_left, k_merge_right);
    settings.Settings().m_promptOnMerge = 1;
    const Table before = Lines(1);
    Activate(1, 1, 1);
    prompts.AnswerBoxEx(zdxANSWER_NO);
    // After No nothing is compared and no result is shown, so RunCommand gives false.
    EXPECT_FALSE(RunCommand([&] { modes->MergeLeftToRight(0, 0, std::string(), 0, 0, 0); }));
    ASSERT_EQ(1u, prompts.boxesEx.size());
    EXPECT_EQ(wxString("Are you sure you want to merge the differences ?"),
              prompts.boxesEx[0].message);
    EXPECT_EQ(before, Lines(1));
    EXPECT_EQ(0, Records());

    // Yes with "do not show again": the next merge goes ahead without asking.
    prompts.AnswerBoxEx(zdxANSWER_YES, true);
    EXPECT_TRUE(RunCommand([&] { modes->MergeLeftToRight(0, 0, std::string(), 0, 0, 0); }));
    EXPECT_EQ(4, settings.Settings().m_promptOnMerge);
    // Replacing B with b swapped one line for one line, so the deleted d is still at row 3.
    Activate(1, 1, 3);
    EXPECT_TRUE(RunCommand([&] { modes->MergeLeftToRight(0, 0, std::string(), 0, 0, 0); }));
    // Still two: the question answered No and the one answered Yes. The third merge added none.
    EXPECT_EQ(2u, prompts.boxesEx.size());
    EXPECT_EQ(2, Records());
}

// One line-style merge, where the selected rows of both panes, not the block at the active row,
// say what is merged. The two selections may differ in length.
struct LineCase
{
    const char* name;
    // 0 replaces the selected destination rows, 1 inserts above the first of them, 2 inserts below
    // the last.
    int variant;
    std::vector<int> source;      // selected rows of pane 1
    std::vector<int> destination; // selected rows of pane 2
    Table merged;                 // slot 1 afterwards
};

class CTextModesMergeLines : public CTextModesMergeTest,
                             public ::testing::WithParamInterface<LineCase>
{
};

TEST_P(CTextModesMergeLines, SelectedRowsAreMergedAndUndone)
{
    const LineCase& c = GetParam();
    Start(k_merge_left, k_merge_right);
    host->session.lineModeMerge = true;
    const Table before = Lines(1);
    Activate(1, 1, c.source.front());
    Select(1, c.source);
    Select(2, c.destination);
    ASSERT_TRUE(RunCommand([&] { modes->MergeLeftToRight_LineMode(c.variant); }));
    EXPECT_EQ(c.merged, Texts(1));
    // Row numbers can shift with the merge, so a selection kept from before would point at other
    // lines.
    EXPECT_TRUE(host->lists[0].selected.empty());
    EXPECT_EQ(1, Records());
    EXPECT_EQ(1, modes->m_nMerged2Of12);
    ASSERT_TRUE(RunCommand([&] { modes->EditMergeUndoRedo(); }));
    EXPECT_EQ(before, Lines(1));
}

// In ThreeSourceLinesReplaceOne b, c and d take the place of B alone; pane 2's own c was not
// selected and stays, so c appears twice. In OneSourceLineReplacesThree b takes the place of a, B
// and c.
const LineCase kLineCases[] = {
    {"ThreeSourceLinesReplaceOne",
     0,
     {1, 2, 3},
     {1},
     {"a\n", "b\n", "c\n", "d\n", "c\n", "e\n", "f\n", ""}},
    {"OneSourceLineReplacesThree", 0, {1}, {0, 1, 2}, {"b\n", "e\n", "f\n", ""}},
    {"OneSourceLineBeforeThree", 1, {1}, {0, 1, 2}, {"b\n", "a\n", "B\n", "c\n", "e\n", "f\n", ""}},
    {"OneSourceLineAfterThree", 2, {1}, {0, 1, 2}, {"a\n", "B\n", "c\n", "b\n", "e\n", "f\n", ""}},
    // A padding row as destination: the lines go after the line above it.
    {"PaddingRowDestination", 0, {3}, {3}, {"a\n", "B\n", "c\n", "d\n", "e\n", "f\n", ""}},
};

INSTANTIATE_TEST_SUITE_P(Selections, CTextModesMergeLines, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each unusable input has its own negative code: -1 for no selection or no such pair, -3 for no
// list to fill, -4 for an invalid destination row. None of them may leave operations in the list.
TEST_F(CTextModesMergeTest, LineStyleListsNeedBothSelectionsAndAPair)
{
    Start(k_merge_left, k_merge_right);
    CMerge3Mode list(modes.get());
    EXPECT_EQ(-1, modes->FillLineMergeList(1, &list, 0)); // nothing selected
    Select(1, {1});
    Select(2, {1});
    EXPECT_EQ(-3, modes->FillLineMergeList(1, nullptr, 0));
    modes->m_nActivePair = 2; // no pair 2 in 2-way
    EXPECT_EQ(-1, modes->FillLineMergeList(1, &list, 0));
    modes->m_nActivePair = 1;
    Select(2, {-2});
    EXPECT_EQ(-4, modes->FillLineMergeList(1, &list, 0));
    EXPECT_TRUE(list.GetOperations().empty());
}

struct EnableCase
{
    const char* name;
    // Changes one condition on top of row 1 being active, a state in which both directions are
    // enabled.
    std::function<void(CTextModes&, TextModesHostFake&)> setUp;
    int leftToRight;
    int rightToLeft;
};

class CTextModesMergeEnable : public CTextModesMergeTest,
                              public ::testing::WithParamInterface<EnableCase>
{
};

TEST_P(CTextModesMergeEnable, States)
{
    Start(k_merge_left, k_merge_right);
    Activate(1, 1, 1);
    GetParam().setUp(*modes, *host);
    EXPECT_EQ(GetParam().leftToRight, modes->GetUpdateMergeEnabled(1));
    EXPECT_EQ(GetParam().rightToLeft, modes->GetUpdateMergeEnabled(0));
    // TearDown reports a failure when this flag is still set, so the ComparisonRunning case would
    // fail without the reset.
    host->compareRunning = false; // only pretended: no worker runs
}

// PaddingRowOfTheActivePane stays enabled because row 5 still has f in pane 2: one line in the
// pair is enough. Row 99 lies past the seven rows 0 to 6.
const EnableCase kEnableCases[] = {
    {"ChangedRow", [](CTextModes&, TextModesHostFake&) {}, 1, 1},
    {"PaddingRowOfTheActivePane",
     [](CTextModes& m, TextModesHostFake& h) { m.m_nActiveLine12 = 5; }, 1, 1},
    {"MatchingRow", [](CTextModes& m, TextModesHostFake& h) { m.m_nActiveLine12 = 2; }, 0, 0},
    {"RowPastTheEnd", [](CTextModes& m, TextModesHostFake& h) { m.m_nActiveLine12 = 99; }, 0, 0},
    {"OnlyDifferencesShown", [](CTextModes& m, TextModesHostFake& h) { h.showMode = 1; }, 0, 0},
    {"ToolsDisabled", [](CTextModes& m, TextModesHostFake& h) { h.toolsEnabled = false; }, 0, 0},
    {"PaneWithoutFile", [](CTextModes& m, TextModesHostFake& h) { m.m_bHasFile2 = 0; }, 0, 0},
    {"ComparisonRunning", [](CTextModes& m, TextModesHostFake& h) { h.compareRunning = true; }, 0,
     0},
    {"NoPairTwoIn2Way", [](CTextModes& m, TextModesHostFake& h) { m.m_nActivePair = 2; }, 0, 0},
    {"PaneThreeIn2Way", [](CTextModes& m, TextModesHostFake& h) { m.m_nActivePane = 3; }, 0, 0},
    {"SelectedRowStandsInForNoRow",
     [](CTextModes& m, TextModesHostFake& h) {
         // With no active row, the selected row 1 of pane 1 is used in its place.
         m.m_nActiveLine12 = -1;
         h.lists[0].selected = {1};
     },
     1, 1},
    {"LineStyleWithBothSelections",
     [](CTextModes& m, TextModesHostFake& h) {
         h.session.lineModeMerge = true;
         h.lists[0].selected = {1};
         h.lists[1].selected = {1};
     },
     1, 1},
    {"LineStyleWithoutTheOtherSelection",
     [](CTextModes& m, TextModesHostFake& h) {
         // Row 1 is active and changed, which would do in block style; line style needs a
         // selection in pane 2 as well.
         h.session.lineModeMerge = true;
         h.lists[0].selected = {1};
     },
     0, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, CTextModesMergeEnable, ::testing::ValuesIn(kEnableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The second index of m_nMergeEnabled is the pair less one. Two handlers run in each half but one
// button refresh is recorded: in block style it comes from the plain handler, in line style from
// the After handler.
TEST_F(CTextModesMergeTest, UpdateHandlersCacheTheirStateAndRefreshTheButtonsOfTheirStyle)
{
    Start(k_merge_left, k_merge_right);
    Activate(1, 1, 1);
    EXPECT_EQ(1, modes->UpdateMergeLeftToRight());
    EXPECT_EQ(1, modes->UpdateMergeRightToLeftBefore());
    EXPECT_EQ(1, modes->m_nMergeEnabled[5][0]);
    EXPECT_EQ(1, modes->m_nMergeEnabled[2][0]);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 1}}), mergeHost.splitButtons);

    host->session.lineModeMerge = true;
    mergeHost.splitButtons.clear();
    EXPECT_EQ(0, modes->UpdateMergeLeftToRightAfter()); // no selections
    EXPECT_EQ(0, modes->UpdateMergeRightToLeft());
    EXPECT_EQ((std::vector<std::pair<int, int>>{{0, 1}}), mergeHost.splitButtons);
    EXPECT_EQ(0, modes->m_nMergeEnabled[1][0]);

    // Pair 2 of a 2-way controller: disabled, its cached state left alone.
    modes->m_nActivePair = 2;
    // 7 is a marker no handler would store as a state, so finding it again shows that the cache
    // was not written.
    modes->m_nMergeEnabled[5][1] = 7;
    host->session.lineModeMerge = false;
    EXPECT_EQ(0, modes->UpdateMergeLeftToRight());
    EXPECT_EQ(7, modes->m_nMergeEnabled[5][1]);
}

TEST_F(CTextModesMergeTest, RowQueries)
{
    Start(k_merge_left, k_merge_right);
    // Three wrapped items of line 2 give the line once.
    host->session.wrapLongLines = true;
    for (int item : {3, 4, 5})
        mergeHost.borders[{1, item}] = 1;
    // Carries the last line given from call to call: the first item gives 2, and the next two give
    // 0 because their line is the same.
    int previous = 0;
    EXPECT_EQ(2, modes->GetLineNumMergeFrom(3, 0, 1, previous));
    EXPECT_EQ(0, modes->GetLineNumMergeFrom(4, 0, 1, previous));
    EXPECT_EQ(0, modes->GetLineNumMergeFrom(5, 0, 1, previous));
    host->session.wrapLongLines = false;

    // A padding row gives the line above it.
    int pad = 0;
    int line = 0;
    EXPECT_EQ(3, modes->GetLineNumMergeInto(pad, 3, 1, 2, line));
    EXPECT_EQ(1, pad);
    EXPECT_EQ(3, line);
    // Cleared so that the 0 checked next comes from this call's row and not from the one before.
    pad = 0;
    EXPECT_EQ(4, modes->GetLineNumMergeInto(pad, 4, 1, 2, line));
    EXPECT_EQ(0, pad);
    EXPECT_EQ(-4, modes->GetLineNumMergeInto(pad, -1, 1, 2, line));

    // The last selected row of the pane, else of its partner, becomes the active row.
    modes->m_nActiveLine12 = -1;
    // Last means last in the list's order: 2 is taken, although 4 is the higher row. Pane 1 has no
    // selection, so pane 2's is used.
    Select(2, {4, 2});
    EXPECT_EQ(2, modes->GetSelectedLine(1));
    EXPECT_EQ(2, modes->m_nActiveLine12);
    EXPECT_EQ(0, modes->GetSelectedLine(3));
    Select(2, {});
    EXPECT_EQ(-1, modes->GetSelectedLine(0));
    Select(1, {3});
    modes->DeselectAll();
    EXPECT_TRUE(host->lists[0].selected.empty());
}

TEST_F(CTextModesMergeTest, PaddingRowsUpToTheTopGiveNoLine)
{
    Start("x\na\n", "a\n");
    int pad = 0;
    int line = 0;
    // x stands at row 0 in pane 1 alone, so pane 2 has padding there and no line above it. The
    // result is 0 with pad set, unlike the negative result for an invalid row.
    EXPECT_EQ(0, modes->GetLineNumMergeInto(pad, 0, 1, 2, line));
    EXPECT_EQ(1, pad);
}

// Merging while a comparison is prepared or runs would change tables the worker reads.
struct RefusalCase
{
    const char* name;
    std::function<void(CTextModes&, TextModesHostFake&)> command;
};

class CTextModesMergeRefusal : public CTextModesMergeTest,
                               public ::testing::WithParamInterface<RefusalCase>
{
};

// Each command is run with the comparison flag set and must leave tables, records and counts alone
// and ask nothing.
TEST_P(CTextModesMergeRefusal, NothingChangesWhileAComparisonRuns)
{
    Start(k_merge_left, k_merge_right);
    Activate(1, 2, 3);
    // A real merge comes first so that undo and back-to-original have something they could take
    // back; without it those two cases would pass whatever the commands did.
    ASSERT_TRUE(RunCommand([&] { modes->MergeRightToLeft(0, 0, std::string(), 0, 0, 0); }));
    const Table before0 = Lines(0), before1 = Lines(1);
    settings.Settings().m_promptOnMerge = 1; // any question would be unscripted
    // Removing d left rows 0 to 2 in place, so row 1 is still b/B and a merge there would be
    // possible but for the flag.
    Activate(1, 2, 1);
    Select(1, {1});
    Select(2, {1});
    host->compareRunning = true;
    // Called directly: RunCommand would take the flag for a comparison the command had started and
    // wait for its end until the time limit.
    GetParam().command(*modes, *host);
    host->compareRunning = false;
    EXPECT_EQ(before0, Lines(0));
    EXPECT_EQ(before1, Lines(1));
    EXPECT_EQ(1, Records());
    EXPECT_EQ(1, modes->m_nMerged1);
    EXPECT_EQ(0, modes->m_nMerged2Of12);
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_TRUE(prompts.boxesEx.empty());
}

const RefusalCase kRefusalCases[] = {
    {"BlockMerge",
     [](CTextModes& m, TextModesHostFake&) { m.MergeLeftToRight(0, 0, "", 0, 0, 0); }},
    {"TypedText",
     [](CTextModes& m, TextModesHostFake&) { m.MergeLeftToRight(0, 1, "x", 0, 0, 0); }},
    {"LineDeletion", [](CTextModes& m, TextModesHostFake&) { m.EditDeleteSelectedLine(); }},
    {"LineStyle", [](CTextModes& m, TextModesHostFake&) { m.MergeLeftToRight_LineMode(0); }},
    {"LineStyleRightToLeft",
     [](CTextModes& m, TextModesHostFake& h) {
         h.session.lineModeMerge = true;
         m.MergeRightToLeft_LineMode(2);
     }},
    {"MergeUndo", [](CTextModes& m, TextModesHostFake&) { m.EditMergeUndoRedo(); }},
    {"BackToOriginal", [](CTextModes& m, TextModesHostFake&) { m.ToOriginal(); }},
};

INSTANTIATE_TEST_SUITE_P(Commands, CTextModesMergeRefusal, ::testing::ValuesIn(kRefusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

// 3-way: once pane 2 holds pane 1's lines, the lines of pane 3 alone (C and X, and g
// at row 6) pad both panes of pair 1-2. Such rows offer no merge, a merge command there
// changes and records nothing, and merging every block then undoing every merge
// leaves no count behind.
TEST_F(CTextModesMergeTest, ThreeWayRowsWithoutALineOfThePairOfferNoMerge)
{
    Start("a\nb\nc\nd\ne\nf\n", "a\nB\nc\ne\nf\ng\n", "a\nB\nC\ne\nX\ng\n");
    // All four slots are kept, since pane 2 has one slot for each pair and an undo must bring both
    // back.
    const std::vector<Table> original = {Lines(0), Lines(1), Lines(2), Lines(3)};
    // Asked anew on each pass of the loops, because a merge can change the number of rows.
    const auto rows = [&] { return static_cast<int>(modes->m_pTextWrapper->GetAllCount(0)); };
    // Rows count from 0 and GetRealLineNum from 1, hence row + 1; a result above 0 means the slot
    // has a line there.
    const auto pairHoldsLine = [&](int row) {
        return modes->m_pTextWrapper->GetRealLineNum(0, row + 1) > 0 ||
               modes->m_pTextWrapper->GetRealLineNum(1, row + 1) > 0;
    };
    const auto merge = [&] {
        return RunCommand([&] { modes->MergeLeftToRight(0, 0, std::string(), 0, 0, 0); });
    };
    int merges = 0;
    for (int row = 0; row < rows(); ++row) {
        Activate(1, 1, row);
        if (!modes->GetUpdateMergeEnabled(1))
            continue;
        EXPECT_TRUE(pairHoldsLine(row)) << row;
        ASSERT_TRUE(merge());
        ++merges;
    }
    // Pair 1-2 differs in three blocks: b against B, d missing from pane 2, and g missing from
    // pane 1.
    EXPECT_EQ(3, merges);
    EXPECT_EQ(Texts(0), Texts(1));
    for (int row = 0; row < rows(); ++row) {
        Activate(1, 1, row);
        EXPECT_EQ(0, modes->GetUpdateMergeEnabled(1)) << row;
    }
    ASSERT_FALSE(pairHoldsLine(6));
    Activate(1, 1, 6);
    // The command is given although it is disabled at this row, so it has to refuse by itself: no
    // new result, and count and records stay at 3.
    EXPECT_FALSE(merge());
    EXPECT_EQ(3, modes->m_nMerged2Of12);
    EXPECT_EQ(3, Records());

    for (int undo = 0; undo < 3; ++undo)
        ASSERT_TRUE(RunCommand([&] { modes->EditMergeUndoRedo(); }));
    EXPECT_EQ(original, (std::vector<Table>{Lines(0), Lines(1), Lines(2), Lines(3)}));
    EXPECT_EQ(0, modes->m_nMerged1 + modes->m_nMerged2Of12 + modes->m_nMerged2Of23 +
                     modes->m_nMerged3);
    EXPECT_EQ(0, Records());
}

// 3-way: pane 3's own line c stands between pane 1's a and the b that pane 2 adds.
// The step to that block of pair 1-2 passes c's row and stops where the merge is
// offered.
TEST_F(CTextModesMergeTest, ThreeWayNavigationPassesRowsWithoutALineOfThePair)
{
    Start("a\nz\n", "a\nb\nz\n", "a\nc\nb\nz\n");
    // -1 starts the search ahead of row 0, so the first step lands on the pair's first difference.
    Activate(1, 1, -1);
    modes->OnGoNext();
    const int row = modes->m_nActiveLine12;
    EXPECT_TRUE(modes->m_pTextWrapper->GetRealLineNum(0, row + 1) > 0 ||
                modes->m_pTextWrapper->GetRealLineNum(1, row + 1) > 0)
        << row;
    EXPECT_EQ(1, modes->GetUpdateMergeEnabled(1));
    // Pane 1 has no line at that block, so merging left to right removes b from pane 2 and both
    // slots hold a and z.
    ASSERT_TRUE(RunCommand([&] { modes->MergeLeftToRight(0, 0, std::string(), 0, 0, 0); }));
    EXPECT_EQ(Texts(0), Texts(1));
}

} // namespace
