// The text controller's difference navigation over real comparisons of small files:
// block steps with their end messages, the next / previous availability with the
// end-of-navigation flags, and the difference-character commands over character
// blocks given by a fake highlight source.
#include "textcompare/CTextModes.h"

#include "textcompare/CTextModesLayoutViewFake.h"
#include "textcompare/CTextModesMergeFixture.h"
#include "textcompare/NavigationWindowFake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Layout = zdxTextLayoutView;

class CTextModesNavigationTest : public CTextModesMergeFixture
{
protected:
    void Begin(const char* first, const char* second, const char* third = nullptr)
    {
        Start(first, second, third);
        if (third) {
            // The row layout lays out pair 2-3 only when it sees a file in pane 3.
            host->rowHost.files[2] = true;
            ASSERT_TRUE(RunCommand([this] { modes->Compare(0, 0, false, false); }));
        }
        host->navigationWindow = &navWindow;
        host->layoutView = &layout;
        for (int bar = Layout::kBar1; bar <= Layout::kSharedBar; ++bar)
            layout.bars[bar].maximum = 100;
        modes->m_pHighlightSource = &highlights;
    }
    void ExpectBox(const char* text)
    {
        ASSERT_FALSE(prompts.boxes.empty());
        EXPECT_EQ(wxString(text), prompts.boxes.back().text);
        EXPECT_EQ(0x4 | 0x800, prompts.boxes.back().style);
    }
    bool BarMovedTo(int bar, int position) const
    {
        return std::find(layout.barMoves.begin(), layout.barMoves.end(),
                         std::make_pair(bar, position)) != layout.barMoves.end();
    }
    // The selection the window was last asked to make: pane, row, start, end.
    std::vector<int> Selection() const
    {
        return {host->selectionPane, host->selectionRow, host->selectionStart, host->selectionEnd};
    }

    NavigationWindowFake navWindow;
    LayoutViewFake layout;
    HighlightSourceFake highlights;
};

// --- blocks

TEST_F(CTextModesNavigationTest, NextAndPreviousWalkTheBlocksOfPairOne)
{
    Begin("a\nb\nc\nd\ne\n", "a\nB\nc\nd\nX\ne\n");
    Activate(1, 1, -1);
    modes->m_bLineChosen12 = 0;
    modes->OnGoNext();
    EXPECT_EQ(1, modes->m_nActiveLine12);
    EXPECT_EQ(std::vector<int>{1}, host->lists[0].selected);
    modes->OnGoNext(); // the insertion shows on pane 1's padding row
    EXPECT_EQ(4, modes->m_nActiveLine12);
    EXPECT_TRUE(prompts.boxes.empty());

    prompts.AnswerBox(zdxANSWER_OK);
    modes->OnGoNext();
    ExpectBox("No next difference");
    EXPECT_EQ(4, modes->m_nActiveLine12);

    modes->OnGoPrev();
    EXPECT_EQ(1, modes->m_nActiveLine12);
    prompts.AnswerBox(zdxANSWER_OK);
    modes->OnGoPrev();
    ExpectBox("No previous difference");
    EXPECT_EQ(2u, prompts.boxes.size());
    EXPECT_EQ(1, modes->m_nActivePane);
    EXPECT_EQ(0, modes->m_bLineChosen12);
}

TEST_F(CTextModesNavigationTest, AClickedRowIsWhereTheStepStarts)
{
    Begin("a\nb\nc\nd\ne\nf\n", "a\nB\nc\nd\ne\nF\n");
    Activate(1, 2, 3);
    modes->m_bLineChosen12 = 1;
    host->lists[1].selected = {3};
    modes->OnGoNext();
    EXPECT_EQ(5, modes->m_nActiveLine12);
    EXPECT_EQ(2, modes->m_nActivePane);
    EXPECT_EQ(0, modes->m_bLineChosen12);
    EXPECT_EQ(std::vector<int>{5}, host->lists[1].selected);
}

TEST_F(CTextModesNavigationTest, PairTwoOfAThreeWayComparison)
{
    Begin("a\nb\nc\n", "a\nb\nc\n", "a\nX\nc\n");
    Activate(2, 3, -1);
    modes->OnGoNext();
    EXPECT_EQ(1, modes->m_nActiveLine23);
    EXPECT_EQ(-1, modes->m_nActiveLine12);
    EXPECT_EQ(std::vector<int>{1}, host->lists[2].selected);
    EXPECT_EQ(3, modes->m_nActivePane);
}

TEST_F(CTextModesNavigationTest, ListsThatAreGoneAreNotWalked)
{
    Begin("a\nb\n", "a\nB\n");
    Activate(1, 1, -1);
    modes->OnGoNext();
    delete modes->m_pResult12;
    modes->m_pResult12 = nullptr;
    modes->OnGoNext();
    modes->OnGoPrev();
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(nullptr, modes->m_pNavigation->GetResult(2));
}

// --- availability

struct AvailabilityCase
{
    int line;
    bool next, previous;
    int noPrevChars, noNextChars; // end-of-navigation flags of slot 0
};

class CTextModesAvailabilityTest : public CTextModesNavigationTest,
                                   public ::testing::WithParamInterface<AvailabilityCase>
{
};

// Blocks at lines 2 and 6 of both files; the caret is on no line.
TEST_P(CTextModesAvailabilityTest, FollowsTheLineOfPaneOne)
{
    const AvailabilityCase& c = GetParam();
    Begin("a\nb\nc\nd\ne\nf\n", "a\nB\nc\nd\ne\nF\n");
    Activate(1, 1, 0);
    modes->SetGoNextGoPrev(1, 1, c.line, 0);
    EXPECT_EQ(c.next, host->nextEnabled);
    EXPECT_EQ(c.previous, host->previousEnabled);
    EXPECT_EQ(c.noPrevChars, modes->m_nEndOfNavigation[0][0]);
    EXPECT_EQ(c.noNextChars, modes->m_nEndOfNavigation[0][1]);
    EXPECT_EQ(c.noNextChars ? 0 : 1, modes->GetNextPrevEnabledDIFF(1));
    EXPECT_EQ(c.noPrevChars ? 0 : 1, modes->GetNextPrevEnabledDIFF(0));
}

const AvailabilityCase kAvailabilityCases[] = {
    {-1, false, false, 1, 1}, {0, true, true, 0, 0}, {1, true, false, 1, 0},
    {2, true, false, 1, 0},   {4, true, true, 0, 0}, {6, false, true, 0, 1},
    {7, false, true, 0, 1},
};

INSTANTIATE_TEST_SUITE_P(Lines, CTextModesAvailabilityTest, ::testing::ValuesIn(kAvailabilityCases),
                         [](const auto& info) {
                             return "Line" + std::to_string(info.param.line + 1);
                         });

TEST_F(CTextModesNavigationTest, APaneWithoutAPathDisablesBothAndKeepsTheFlags)
{
    Begin("a\nb\n", "a\nB\n");
    modes->m_nEndOfNavigation[1][0] = 7;
    host->nextEnabled = host->previousEnabled = true;
    host->panes[1].path.clear();
    modes->SetGoNextGoPrev(1, 2, 1, 0);
    EXPECT_FALSE(host->nextEnabled);
    EXPECT_FALSE(host->previousEnabled);
    EXPECT_EQ(7, modes->m_nEndOfNavigation[1][0]);
    host->nextEnabled = true;
    modes->SetGoNextGoPrev(2, 1, 1, 0); // pane 1 is not in pair 2
    EXPECT_FALSE(host->nextEnabled);
}

TEST_F(CTextModesNavigationTest, PaneTwoKeepsTheFlagsOfItsSlotInThePair)
{
    Begin("a\nb\nc\n", "a\nB\nc\n", "a\nB\nc\nd\n");
    modes->SetGoNextGoPrev(1, 2, 9, 0);
    EXPECT_EQ(1, modes->m_nEndOfNavigation[1][1]);
    EXPECT_EQ(0, modes->m_nEndOfNavigation[2][1]);
    modes->SetGoNextGoPrev(2, 2, 9, 0);
    EXPECT_EQ(1, modes->m_nEndOfNavigation[2][1]);
}

struct EndOfLineCase
{
    const char* name;
    int line;   // asked about
    int column; // of the caret, which stands on line 6
    int direction;
    int expected;
};

class CTextModesEndOfLineTest : public CTextModesNavigationTest,
                                public ::testing::WithParamInterface<EndOfLineCase>
{
};

// Line 6 has character blocks at columns 2 and 5.
TEST_P(CTextModesEndOfLineTest, ComparesTheCaretWithTheBlocksOfItsLine)
{
    const EndOfLineCase& c = GetParam();
    Begin("a\nb\nc\nd\ne\nabcdef\n", "a\nB\nc\nd\ne\naXcdYf\n");
    highlights.SetLineBlocks(0, 6, {ChangeRecord('c', 2, 2, 2, 2), ChangeRecord('c', 5, 5, 5, 5)});
    navWindow.selection.caretLine = 6;
    navWindow.selection.caretColumn = c.column;
    EXPECT_EQ(c.expected, modes->TestNextPrevDIFF(0, c.direction, c.line));
}

const EndOfLineCase kEndOfLineCases[] = {
    {"AnotherLine", 5, 9, 1, 1},        {"NoLine", 0, 0, 0, 1},
    {"BeforeTheLastBlock", 6, 4, 1, 0}, {"AtTheLastBlock", 6, 5, 1, 1},
    {"AtTheFirstBlockEnd", 6, 2, 0, 1}, {"AfterTheFirstBlock", 6, 3, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Caret, CTextModesEndOfLineTest, ::testing::ValuesIn(kEndOfLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CTextModesNavigationTest, LastLineOfTheLastBlockDisablesNextOnlyPastItsLastCharBlock)
{
    Begin("a\nb\nc\nd\ne\nabcdef\n", "a\nB\nc\nd\ne\naXcdYf\n");
    highlights.SetLineBlocks(0, 6, {ChangeRecord('c', 2, 2, 2, 2), ChangeRecord('c', 5, 5, 5, 5)});
    highlights.SetLineBlocks(0, 2, {ChangeRecord('c', 1, 1, 1, 1)});
    Activate(1, 1, 5);
    navWindow.selection.caretLine = 6;
    for (int column : {4, 5}) {
        navWindow.selection.caretColumn = column;
        modes->SetGoNextGoPrev(1, 1, 6, 0);
        EXPECT_EQ(column >= 5 ? 0 : 1, modes->GetNextPrevEnabledDIFF(1)) << column;
    }
    navWindow.selection.caretLine = 2;
    for (int column : {1, 2}) {
        navWindow.selection.caretColumn = column;
        modes->SetGoNextGoPrev(1, 1, 2, 0);
        EXPECT_EQ(column <= 1 ? 0 : 1, modes->GetNextPrevEnabledDIFF(0)) << column;
    }
}

TEST_F(CTextModesNavigationTest, ALoadKeepsTheCommandsOffUntilTheNextComparison)
{
    Begin("a\nb\n", "a\nB\n");
    modes->SetGoNextGoPrev(1, 1, 9, 0);
    EXPECT_EQ(1, modes->m_nEndOfNavigation[0][1]);
    modes->ResetTxtNavigationVars();
    EXPECT_EQ(0, modes->m_nEndOfNavigation[0][1]);
    EXPECT_TRUE(host->session.noResult);
    ASSERT_TRUE(RunCommand([this] { modes->Compare(0, 0, false, false); }));
    EXPECT_FALSE(host->session.noResult);
}

// --- difference characters

// Rows 2 and 4 differ: blocks at columns 2 and 5 of row 2, column 3 of row 4.
class CTextModesDiffCharsTest : public CTextModesNavigationTest
{
protected:
    void Begin2Way()
    {
        Begin("same\nabcdef\nsame\nxyz\nsame\n", "same\naXcdYf\nsame\nxyQ\nsame\n");
        for (unsigned char slot : {0, 1}) {
            highlights.SetBlocks(slot, 2,
                                 {ChangeRecord('c', 2, 2, 2, 2), ChangeRecord('c', 5, 5, 5, 5)});
            highlights.SetBlocks(slot, 4, {ChangeRecord('c', 3, 3, 3, 3)});
        }
        navWindow.selection.pane = 1;
        Activate(1, 1, 1);
    }
};

TEST_F(CTextModesDiffCharsTest, NextWalksTheBlocksOfALineThenTheNextLineThenStops)
{
    Begin2Way();
    ASSERT_TRUE(modes->SetNextMarkDifferenceChars());
    EXPECT_EQ((std::vector<int>{1, 1, 1, 2}), Selection());
    EXPECT_TRUE(BarMovedTo(Layout::kBar2, 2)); // the partner shows the block
    ASSERT_TRUE(modes->SetNextMarkDifferenceChars());
    EXPECT_EQ((std::vector<int>{1, 1, 4, 5}), Selection());
    ASSERT_TRUE(modes->SetNextMarkDifferenceChars());
    EXPECT_EQ((std::vector<int>{1, 3, 2, 3}), Selection());
    EXPECT_EQ(3, modes->m_nActiveLine12);
    EXPECT_EQ(std::vector<int>{3}, host->lists[0].selected);

    prompts.AnswerBox(zdxANSWER_OK);
    EXPECT_FALSE(modes->SetNextMarkDifferenceChars());
    ExpectBox("No next difference");
    EXPECT_EQ(-1, host->selectionStart);
    EXPECT_EQ(0, navWindow.selection.start);
    EXPECT_EQ(0, navWindow.selection.end);
}

TEST_F(CTextModesDiffCharsTest, BlockWithCharactersOnlyInThePartnerGivesAnEmptySelection)
{
    Begin2Way();
    // Row 4's characters exist only in pane 2: pane 1's range is empty.
    highlights.SetBlocks(0, 4, {ChangeRecord('a', 3, 2, 3, 4)});
    modes->SetNextMarkDifferenceChars();
    modes->SetNextMarkDifferenceChars();
    layout.barMoves.clear();
    ASSERT_TRUE(modes->SetNextMarkDifferenceChars());
    EXPECT_EQ((std::vector<int>{1, 3, 2, 2}), Selection());
    EXPECT_TRUE(BarMovedTo(Layout::kBar2, 3));
}

TEST_F(CTextModesDiffCharsTest, PreviousGoesBackAndSaysSoAtRowZero)
{
    Begin2Way();
    Activate(1, 1, 3);
    // The caret stands after row 4's block.
    navWindow.selection.start = navWindow.selection.end = 4;
    navWindow.selection.active = 1;
    ASSERT_TRUE(modes->SetPrevMarkDifferenceChars());
    EXPECT_EQ((std::vector<int>{1, 3, 2, 3}), Selection());
    ASSERT_TRUE(modes->SetPrevMarkDifferenceChars());
    EXPECT_EQ((std::vector<int>{1, 1, 4, 5}), Selection());
    ASSERT_TRUE(modes->SetPrevMarkDifferenceChars());
    EXPECT_EQ((std::vector<int>{1, 1, 1, 2}), Selection());
    prompts.AnswerBox(zdxANSWER_OK);
    EXPECT_FALSE(modes->SetPrevMarkDifferenceChars());
    ExpectBox("No previous difference");
    EXPECT_EQ((std::vector<int>{1, 1, 1, 2}), Selection());
}

TEST_F(CTextModesDiffCharsTest, DifferingLineWithoutBlocksIsSelectedWhole)
{
    Begin2Way();
    highlights.SetBlocks(0, 2, {});
    const int length = modes->m_pTextWrapper->GetLength(0, 2, 0);
    // Upwards from the equal line below it.
    Activate(1, 1, 2);
    ASSERT_TRUE(modes->SetPrevMarkDifferenceChars());
    EXPECT_EQ((std::vector<int>{1, 1, 0, length}), Selection());
    // Downwards from the top, with the caret at column 0.
    Activate(1, 1, 0);
    navWindow.selection.start = navWindow.selection.end = 0;
    ASSERT_TRUE(modes->SetNextMarkDifferenceChars());
    EXPECT_EQ((std::vector<int>{1, 1, 0, length}), Selection());
}

TEST_F(CTextModesDiffCharsTest, PaneTwoTakesItsSlotFromTheActivePair)
{
    Begin("same\nabc\nsame\n", "same\naXc\nsame\n", "same\naXc\nsamY\n");
    navWindow.selection.pane = 2;
    highlights.SetBlocks(1, 2, {ChangeRecord('c', 2, 2, 2, 2)});
    highlights.SetBlocks(2, 3, {ChangeRecord('c', 4, 4, 4, 4)});
    for (int pair : {1, 2}) {
        highlights.asked.clear();
        Activate(pair, 2, 1);
        navWindow.selection.start = navWindow.selection.end = 0;
        modes->SetNextMarkDifferenceChars();
        ASSERT_FALSE(highlights.asked.empty());
        EXPECT_EQ(pair == 1 ? 1 : 2, highlights.asked.front().first);
        EXPECT_EQ(pair == 1 ? 1 : 2, host->selectionRow);
    }
}

TEST_F(CTextModesDiffCharsTest, NothingHappensWithoutWhatTheCommandsNeed)
{
    Begin2Way();
    navWindow.selection.pane = 3; // pane 3 of a 2-way comparison
    EXPECT_FALSE(modes->SetNextMarkDifferenceChars());
    EXPECT_FALSE(modes->SetPrevMarkDifferenceChars());
    navWindow.selection.pane = 1;
    navWindow.disableHighlighting = true;
    EXPECT_FALSE(modes->SetNextMarkDifferenceChars());
    navWindow.disableHighlighting = false;
    highlights.size = 0;
    EXPECT_FALSE(modes->SetNextMarkDifferenceChars());
    EXPECT_TRUE(highlights.asked.empty());
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(-1, host->selectionRow);
}

TEST_F(CTextModesNavigationTest, HorizontalScrollGoesToThePaneOfTheSlot)
{
    Begin("a\n", "b\n");
    layout.bars[Layout::kBar2].page = 50;
    modes->EnsureVisibleCursor(1, 0, 20, false);
    EXPECT_TRUE(BarMovedTo(Layout::kBar2, 15)); // a tenth of the page back
    modes->EnsureVisibleCursor(0, 0, 3, false);
    EXPECT_TRUE(BarMovedTo(Layout::kBar1, 3));
    layout.barMoves.clear();
    modes->EnsureVisibleCursor(4, 0, 3, false);
    modes->EnsureVisibleCursor(3, 2, 7, true);
    EXPECT_TRUE(layout.barMoves.empty());
    ASSERT_EQ(1u, navWindow.cursorCells.size());
    EXPECT_EQ(3, navWindow.cursorCells[0].pane);
    EXPECT_EQ(7, navWindow.cursorCells[0].column);
}

} // namespace
