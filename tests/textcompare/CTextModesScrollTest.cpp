// The active pane and pair, the bottom lines and synchronised scrolling through the
// controller, over real comparisons of small files on disk.
#include "textcompare/CTextModes.h"

#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModesLayoutViewFake.h"
#include "textcompare/CTextModesMergeFixture.h"

#include <gtest/gtest.h>

namespace {

// Checks which pane, pair and row the controller treats as current, and how moving them reaches
// the other panes. A test compares two or three small texts, sets the public state of `modes` by
// hand, makes a call and reads the outcome back. Effects on the lists show up in `host->lists`,
// indexed by pane number less one, while carets, scroll bars and relation panes are recorded by
// the fake view. The comparison has to run first, as rows and change blocks come from it. List
// rows count from 0, text lines from 1.
class CTextModesScrollTest : public CTextModesMergeFixture
{
protected:
    // Without a third text the comparison is 2-way and has just the pair 1-2. The view is attached
    // after the comparison, and the host gets its address, so the fixture keeps owning it.
    void StartWithView(const char* first, const char* second, const char* third = nullptr)
    {
        Start(first, second, third);
        host->layoutView = &view;
    }

    LayoutViewFake view;
};

// In a 2-way comparison, slots 2 and 3 answer 0 and must leave pane, row and chosen flag alone.
// The values set first differ from what an accepted slot would store, so a stray write would show.
TEST_F(CTextModesScrollTest, SlotsOfTheThirdPaneAreNotShownBy2Way)
{
    StartWithView("a\n", "b\n");
    modes->m_nActivePane = 1;
    modes->m_nActiveLine23 = -1;
    for (unsigned char slot : {2, 3})
        EXPECT_EQ(0, modes->ShowActiveLine(slot, 0));
    EXPECT_EQ(1, modes->m_nActivePane);
    EXPECT_EQ(-1, modes->m_nActiveLine23);
    EXPECT_EQ(0, modes->m_bLineChosen23);
    EXPECT_EQ(1, modes->ShowActiveLine(7, 0));

    // Slot 1 is pane 2 of the first pair: the call makes that pane active, stores row 1 as chosen,
    // and both selects and centres it in the second list.
    EXPECT_EQ(1, modes->ShowActiveLine(1, 1));
    EXPECT_EQ(2, modes->m_nActivePane);
    EXPECT_EQ(1, modes->m_nActiveLine12);
    EXPECT_EQ(1, modes->m_bLineChosen12);
    EXPECT_EQ(std::vector<int>{1}, host->lists[1].selected);
    EXPECT_EQ(1, host->lists[1].centred);
}

// One step of the switch command: the state before, the mode, then the answer and the state after.
// In the cases below, an answer of 1 goes with an unchanged pair and pane, and 0 with a switch.
struct SwitchCase
{
    int pair;
    int pane;
    int mode;
    int result;
    int pairAfter;
    int paneAfter;
};

TEST_F(CTextModesScrollTest, TheSwitchPaneCommandFollowsPairAndMode)
{
    StartWithView("a\n", "b\n", "c\n");
    // Mode 4 swaps between the two panes of the active pair: in pair 2, pane 3 goes to 2 and 2 to
    // 3. Mode 3 steps from pane 2 of pair 2 to pane 1 of pair 1. Pane 1 does not belong to pair 2,
    // so mode 4 takes it to pane 2, whereas pane 3 in pair 1 stays put.
    const SwitchCase cases[] = {
        {2, 3, 3, 1, 2, 3}, {2, 3, 4, 0, 2, 2}, {2, 2, 4, 0, 2, 3}, {2, 2, 3, 0, 1, 1},
        {2, 1, 4, 0, 2, 2}, {1, 1, 4, 0, 1, 2}, {1, 2, 4, 0, 1, 1}, {1, 3, 4, 1, 1, 3},
    };
    for (const SwitchCase& c : cases) {
        // Pair and pane are set anew for each case, because the call before may have changed both.
        modes->m_nActivePair = c.pair;
        modes->m_nActivePane = c.pane;
        EXPECT_EQ(c.result, modes->ChangeActivePane(c.mode)) << c.pair << c.pane << c.mode;
        EXPECT_EQ(c.pairAfter, modes->m_nActivePair) << c.pair << c.pane << c.mode;
        EXPECT_EQ(c.paneAfter, modes->m_nActivePane) << c.pair << c.pane << c.mode;
    }
}

TEST_F(CTextModesScrollTest, SwitchingToAPaneWithoutFileActivatesTheOtherPair)
{
    StartWithView("a\n", "b\n", "c\n");
    modes->m_nActivePair = 2;
    modes->m_nActivePane = 2;
    modes->m_bHasFile3 = 0;
    // Pane 3 is asked for but has no file, so the switch ends in pair 1 on pane 2, whose slot
    // there is 1.
    modes->SwitchPanes(3, 1, 0, 0, 0, false, 0);
    EXPECT_EQ(1, modes->m_nActivePair);
    EXPECT_EQ(2, modes->m_nActivePane);
    EXPECT_EQ(1, modes->m_nActiveSlot);
    // The pair changed: the relation panes show it.
    EXPECT_TRUE(view.switchOn[1]);
    EXPECT_FALSE(view.switchOn[2]);
    EXPECT_EQ(std::vector<int>{2}, view.framesOf);

    modes->m_bHasFile3 = 1;
    // With the file back, the same call reaches pane 3 in pair 2, slot 3, and its row counts as
    // chosen.
    modes->SwitchPanes(3, 1, 0, 0, 0, false, 0);
    EXPECT_EQ(2, modes->m_nActivePair);
    EXPECT_EQ(3, modes->m_nActivePane);
    EXPECT_EQ(3, modes->m_nActiveSlot);
    EXPECT_EQ(1, modes->m_bLineChosen23);
}

TEST_F(CTextModesScrollTest, AnUnchosenRowIsCentredAChosenOneOnlyKeptVisible)
{
    StartWithView("a\nb\nc\n", "a\nb\nc\n");
    modes->m_nActivePane = 2;
    modes->m_nActiveLine12 = 2;
    modes->m_bLineChosen12 = 0;
    // The chosen flag decides how the row is brought into view: at 0 both lists are centred on row
    // 2, and the fake's `shown` keeps its initial -1.
    modes->SwitchPanes(1, 0, 0, 0, 1, false, 0);
    EXPECT_EQ(2, host->lists[0].centred);
    EXPECT_EQ(2, host->lists[1].centred);
    EXPECT_EQ(-1, host->lists[0].shown);
    modes->m_bLineChosen12 = 1;
    // A different row tells the two ways apart: `shown` becomes 1 while `centred` still holds the
    // 2 of the first call.
    modes->m_nActiveLine12 = 1;
    modes->SwitchPanes(1, 0, 0, 0, 1, false, 0);
    EXPECT_EQ(1, host->lists[0].shown);
    EXPECT_EQ(2, host->lists[0].centred);
    // Without the switch-sync setting nothing scrolls.
    view.settings.switchSync = false;
    modes->m_nActiveLine12 = 0;
    modes->SwitchPanes(2, 0, 0, 0, 1, false, 0);
    EXPECT_EQ(1, host->lists[0].shown);
}

TEST_F(CTextModesScrollTest, ABottomLineOnAPaddingRowKeepsItsRealLine)
{
    // Rows of pane 1: a, b, two padding rows opposite c and d, the empty last line.
    StartWithView("a\nb\n", "a\nb\nc\nd\n");
    modes->SetBottomLine(1, 1, 1, 5, 0, 0);
    EXPECT_EQ(2, modes->m_nBottomLine1);
    EXPECT_EQ(1, modes->m_nBottomRow1);
    EXPECT_EQ(0, modes->m_nBottomDiff1);
    EXPECT_EQ(5, modes->m_nBottomLineState);

    // Row 2 is padding and has no line of its own, so the line stays 2 while the row moves on to
    // 2.
    modes->SetBottomLine(1, 2, 1, 0, 0, 0);
    EXPECT_EQ(2, modes->m_nBottomLine1);
    EXPECT_EQ(2, modes->m_nBottomRow1);
    EXPECT_GE(modes->m_nBottomDiff1, 2);
    EXPECT_LE(modes->m_nBottomDiff1, 4);
    int line = 0;
    int kind = 0;
    EXPECT_EQ(0, modes->GetBottomLine(1, line));
    EXPECT_EQ(2, line);
    modes->GetBottomDiff(1, kind);
    EXPECT_EQ(modes->m_nBottomDiff1, kind);

    // The other pane shows its own line at that row; negative rows change nothing.
    modes->SetBottomLine(2, 2, 1, 0, 0, 0);
    EXPECT_EQ(3, modes->m_nBottomLine2);
    modes->SetBottomLine(2, -1, 1, 0, 0, 0);
    EXPECT_EQ(2, modes->m_nBottomRow2);
}

TEST_F(CTextModesScrollTest, TheBottomLineMovesTheCaretToItsLine)
{
    StartWithView("a\nb\nc\n", "a\nX\nc\n");
    view.caretColumn = 3;
    modes->m_nActivePane = 1;
    // The last argument, 1, asks for the caret to move as well. The remembered column counts from
    // 1 and the caret's from 0, so 3 becomes 2, and the remembered value itself must not change.
    modes->SetBottomLine(1, 2, 1, 0, 0, 1);
    // Line 3 is row 3: list row 2, column 2 from 0.
    ASSERT_EQ(1u, view.carets.size());
    EXPECT_EQ((std::pair<int, int>{2, 2}), view.carets[0]);
    EXPECT_EQ(2, modes->m_nActiveLine12);
    EXPECT_EQ(3, view.caretColumn);
}

TEST_F(CTextModesScrollTest, PlacingTheCaretWithSelectionSelectsAndSyncs)
{
    StartWithView("a\nb\nc\nd\n", "a\nb\nc\nd\n");
    modes->m_nActivePane = 2;
    host->lists[1].top = 1;
    EXPECT_EQ(1, modes->SetPosLineCol(99, 0, 1, -1));
    // Limited to the last line, "d": row 3. The next step to a difference starts there.
    EXPECT_EQ(std::vector<int>{3}, host->lists[1].selected);
    EXPECT_EQ(2, host->lists[1].centred);
    EXPECT_EQ(3, modes->m_nActiveLine12);
    EXPECT_EQ(4, modes->m_nBottomLine2);
    EXPECT_EQ(1, modes->m_bLineChosen12);
    EXPECT_EQ(1, host->lists[0].top); // aligned: pane 1 follows pane 2's top row
    // The first line: the first row is centred, as no row stands above it.
    modes->m_bLineChosen12 = 0;
    // The flag was cleared beforehand, so the 1 read below can only come from this call.
    EXPECT_EQ(1, modes->SetPosLineCol(1, 0, 1, -1));
    EXPECT_EQ(std::vector<int>{0}, host->lists[1].selected);
    EXPECT_EQ(0, host->lists[1].centred);
    EXPECT_EQ(1, modes->m_bLineChosen12);
    // A line 0 with a fallback row takes that row.
    modes->SetPosLineCol(0, 1, 0, 2);
    EXPECT_EQ(2, modes->m_nActiveLine12);
}

TEST_F(CTextModesScrollTest, ActiveLinesAndAccessors)
{
    StartWithView("a\n", "b\n", "c\n");
    modes->m_nActivePane = 3;
    modes->m_nActivePair = 2;
    // A row of -1 means no row, so the chosen flag stays 0 although the last argument asks for it;
    // row 4 with the same arguments sets it.
    modes->SetActiveLine(-1, 0, 1);
    EXPECT_EQ(-1, modes->m_nActiveLine23);
    EXPECT_EQ(0, modes->m_bLineChosen23);
    modes->SetActiveLine(4, 0, 1);
    EXPECT_EQ(4, modes->m_nActiveLine23);
    EXPECT_EQ(1, modes->m_bLineChosen23);
    // The second argument picks which of two stored rows is written: 6 goes to one and the 4 set
    // before survives in the other.
    modes->SetActiveLine(6, 1, 0);
    EXPECT_EQ(6, modes->GetActiveLine(1));
    EXPECT_EQ(4, modes->GetActiveLine(0));
    // Clearing the click drops the chosen flag of the active pair, here pair 2, and answers that
    // pair's number.
    EXPECT_EQ(2, modes->SetClick(0));
    EXPECT_EQ(0, modes->m_bLineChosen23);

    EXPECT_EQ(View::kBar1, CTextModes::get_scroll3Mode(0));
    EXPECT_EQ(CTextModes::get_scroll3Mode(1), CTextModes::get_scroll3Mode(2));
    EXPECT_EQ(View::kBar3, CTextModes::get_scroll3Mode(3));
    EXPECT_EQ(View::kSharedBar, CTextModes::get_scroll3Mode(5));
    EXPECT_EQ(0, CTextModes::get_scroll3Mode(4));
    EXPECT_EQ(0, CTextModes::get_scroll3Mode(6));
    int columns = 0;
    int pixels = 0;
    // For slot 3 the bar's id comes back in `columns`. Slot 5 writes nothing, which the preset -5
    // makes visible.
    modes->GetScrollOffset(3, columns, pixels, 0, nullptr, nullptr);
    EXPECT_EQ(View::kBar3, columns);
    columns = -5;
    modes->GetScrollOffset(5, columns, pixels, 0, nullptr, nullptr);
    EXPECT_EQ(-5, columns);
}

TEST_F(CTextModesScrollTest, TestDiffClearsTheSideBeyondTheBlock)
{
    // One changed block: lines 2-3 on the left, 2 on the right.
    StartWithView("a\nb\nc\nd\n", "a\nX\nd\n");
    int a = 1;
    int b = 1;
    EXPECT_EQ(0, modes->TestDiff(0, 4, 1, a, b));
    EXPECT_EQ(1, a);
    EXPECT_EQ(0, b);
    a = b = 1;
    modes->TestDiff(1, 3, 1, a, b);
    EXPECT_EQ(1, a);
    EXPECT_EQ(1, b);
    modes->TestDiff(1, 4, 1, a, b);
    EXPECT_EQ(0, a);
    // Without the pair's change list the number comes back.
    zdxResult* kept = modes->m_pResult12;
    modes->m_pResult12 = nullptr;
    EXPECT_EQ(7, modes->TestDiff(0, 4, 7, a, b));
    // The pointer is put back so that the controller has its change list again when the fixture is
    // torn down.
    modes->m_pResult12 = kept;
}

class CTextModesHScrollTest : public CTextModesScrollTest
{
protected:
    void SetUp() override
    {
        StartWithView("a\n", "b\n");
        // The values are position, minimum, maximum and page. The maxima 100, 50 and 200 differ so
        // that a mirrored position cannot be mistaken for a plain copy.
        view.bars[View::kBar1] = {10, 0, 100, 20};
        view.bars[View::kBar2] = {0, 0, 50, 20};
        view.bars[View::kSharedBar] = {0, 0, 200, 20};
    }
};

TEST_F(CTextModesHScrollTest, AMovedBarIsMirroredInProportion)
{
    // Position 40 of 100 is two fifths of the way, giving 20 of 50 on bar 2 and 80 of 200 on the
    // shared bar.
    EXPECT_EQ(1, modes->OnHScroll(PaneLayout::kHScrollEventThumbTrack, 40, View::kBar1, false));
    EXPECT_EQ(40, view.bars[View::kBar1].position);
    EXPECT_EQ(20, view.bars[View::kBar2].position);
    EXPECT_EQ(80, view.bars[View::kSharedBar].position);
    EXPECT_EQ(1, modes->m_nActivePane);
    // The mirrored bars did not mirror further: each moved once.
    int moves[View::kSharedBar + 1] = {};
    for (const auto& move : view.barMoves)
        ++moves[move.first];
    EXPECT_EQ(2, moves[View::kBar1]);
    EXPECT_EQ(1, moves[View::kBar2]);
    EXPECT_EQ(1, moves[View::kSharedBar]);

    // Without the settings the others stay.
    view.settings.hSync = false;
    view.settings.sharedBar = false;
    modes->OnHScroll(PaneLayout::kHScrollEventThumbTrack, 60, View::kBar1, false);
    EXPECT_EQ(20, view.bars[View::kBar2].position);
    EXPECT_EQ(80, view.bars[View::kSharedBar].position);
}

TEST_F(CTextModesHScrollTest, PageUpMovesOnePositionPageDownAWholePage)
{
    // From 10, page up steps back by one to 9; page down then adds the page size of 20, giving 29.
    // A released thumb answers 0 and its position 5 is ignored.
    modes->OnHScroll(PaneLayout::kHScrollEventPageUp, 0, View::kBar1, false);
    EXPECT_EQ(9, view.bars[View::kBar1].position);
    modes->OnHScroll(PaneLayout::kHScrollEventPageDown, 0, View::kBar1, false);
    EXPECT_EQ(29, view.bars[View::kBar1].position);
    EXPECT_EQ(0, modes->OnHScroll(PaneLayout::kHScrollEventThumbRelease, 5, View::kBar1, false));
    EXPECT_EQ(29, view.bars[View::kBar1].position);
}

TEST_F(CTextModesHScrollTest, TheSharedBarMovesThePanesWithoutWrapping)
{
    modes->m_nActivePane = 2;
    view.settings.hSync = false;
    // Halfway along the shared bar, 100 of 200, puts bar 2 at 25 of 50.
    modes->OnHScroll(PaneLayout::kHScrollEventThumbTrack, 100, View::kSharedBar, false);
    EXPECT_EQ(10, view.bars[View::kBar1].position); // only the active pane follows
    EXPECT_EQ(25, view.bars[View::kBar2].position);
    EXPECT_GT(view.refreshes[View::kOuterBottom], 0);
    host->session.wrapLongLines = true;
    // With long lines wrapped, the shared bar's end would mean 50 for bar 2, yet it stays at 25.
    modes->OnHScroll(PaneLayout::kHScrollEventThumbTrack, 200, View::kSharedBar, false);
    EXPECT_EQ(25, view.bars[View::kBar2].position);
}

TEST_F(CTextModesHScrollTest, NoScrollWithoutTheBar)
{
    view.missing.insert(View::kBar1);
    EXPECT_EQ(0, modes->OnHScroll(PaneLayout::kHScrollLineDown, 0, View::kBar1, false));
    EXPECT_EQ(0, modes->OnHScroll(PaneLayout::kHScrollLineDown, 0, 99, false));
}

// One synchronisation by relation lines, where the panes have no padding rows. A row of -1 passes
// none in, and an expected -1 means that list was not scrolled.
struct RelationCase
{
    const char* name;
    int activePane;
    int line;      // bottom line of the active pane
    int row;       // row given to OnSync
    int activeRow; // the row the active pane shows, -1 none
    int partnerRow;
};

class CTextModesRelationSyncTest : public CTextModesScrollTest,
                                   public ::testing::WithParamInterface<RelationCase>
{
};

// Blocks: b/X changed (line 2 on both sides), e and f added after line 4 of the left.
TEST_P(CTextModesRelationSyncTest, ThePartnerShowsTheCorrespondingLine)
{
    const RelationCase& c = GetParam();
    StartWithView("a\nb\nc\nd\ng\n", "a\nX\nc\nd\ne\nf\ng\n");
    // Relation lines are switched on before the sync, which then maps lines through the change
    // blocks instead of copying the top row.
    host->session.relationLines = true;
    modes->m_nActivePane = c.activePane;
    (c.activePane == 1 ? modes->m_nBottomLine1 : modes->m_nBottomLine2) = c.line;
    modes->OnSync(1, c.row);
    const int partner = c.activePane == 1 ? 2 : 1;
    EXPECT_EQ(c.activeRow, host->lists[c.activePane - 1].shown);
    EXPECT_EQ(c.partnerRow, host->lists[partner - 1].shown);
}

INSTANTIATE_TEST_SUITE_P(Lines, CTextModesRelationSyncTest,
                         ::testing::Values(RelationCase{"InsideTheChangedBlock", 1, 2, -1, 1, 1},
                                           RelationCase{"BetweenTheBlocks", 1, 3, -1, 2, 2},
                                           RelationCase{"FromTheRightPane", 2, 3, -1, 2, 2},
                                           RelationCase{"AfterTheLastBlock", 1, 6, 9, -1, 9},
                                           RelationCase{"AfterTheLastBlockWithoutRow", 1, 6, -1, -1,
                                                        -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CTextModesScrollTest, TheAlignedPartnerTakesTheActiveTopRow)
{
    StartWithView("a\nb\n", "a\nc\n", "a\nd\n");
    modes->m_nActivePair = 2;
    modes->m_nActivePane = 3;
    host->lists[2].top = 5;
    // In pair 2 the partner of pane 3 is pane 2, which takes top row 5; pane 1 is outside the pair
    // and stays at 0.
    modes->OnSync(1, -1);
    EXPECT_EQ(5, host->lists[1].top);
    EXPECT_EQ(0, host->lists[0].top);
    // Pane 3 in pair 1-2 has no partner.
    modes->m_nActivePair = 1;
    // The new top row 7 differs from the 5 already passed on, so a wrong copy into pane 2 would be
    // seen.
    host->lists[2].top = 7;
    modes->OnSync(1, -1);
    EXPECT_EQ(5, host->lists[1].top);
}

TEST_F(CTextModesScrollTest, FocusAndDeselectWaitsForTheComparison)
{
    StartWithView("a\n", "b\n");
    host->lists[0].selected = {1};
    host->compareRunning = true;
    // While a comparison runs, the call is dropped, not queued: the selection stays, and the focus
    // count of 1 at the end belongs to the second call.
    modes->FocusAndDeselect(1);
    EXPECT_EQ(std::vector<int>{1}, host->lists[0].selected);
    host->compareRunning = false;
    modes->FocusAndDeselect(1);
    EXPECT_TRUE(host->lists[0].selected.empty());
    EXPECT_EQ(1, host->lists[0].focusCalls);
    EXPECT_TRUE(modes->GetToolTiptext(0, 1).empty());
}

} // namespace
