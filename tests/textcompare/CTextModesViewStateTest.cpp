// What loads, merges and comparisons hand on through the controller: the reset of the
// navigation, the scroll positions kept across a comparison, the relation panes'
// switch markers and the remembered selection of a pane.
#include "textcompare/CTextModes.h"

#include "services/change_info.h"
#include "textaccess/CHighlightResult.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CNavigation.h"
#include "textcompare/CTextModesLayoutViewFake.h"
#include "textcompare/CTextModesMergeFixture.h"

#include <gtest/gtest.h>

namespace {

class CTextModesViewStateTest : public CTextModesMergeFixture
{
protected:
    void StartWithView(const char* first, const char* second, const char* third = nullptr)
    {
        Start(first, second, third);
        // Attached only after Start has loaded the texts, so the fake begins empty and its counts
        // cover just the calls a test makes.
        host->layoutView = &view;
    }

    LayoutViewFake view;
};

TEST_F(CTextModesViewStateTest, TheNavigatorForgetsTheDifferenceOfItsPair)
{
    StartWithView("a\nb\n", "a\nc\n", "a\nd\n");
    CNavigation& navigation = *modes->m_pNavigation;
    // The second argument names the pair: pair 2 holds 5 and 6, and pair 1 holds 7 as the value
    // that must survive.
    navigation.SetDiffPos1(5, 2);
    navigation.SetDiffPos2(6, 2);
    navigation.SetDiffPos1(7, 1);
    navigation.SetActiveLine(4);
    // Mode 4 goes in first, then pair 2. The positions of that pair and the active line fall back
    // to -1.
    modes->SetNavigator(4, 2);
    EXPECT_EQ(2, navigation.GetViewMode());
    EXPECT_EQ(4, navigation.GetComparemMode());
    EXPECT_EQ(-1, navigation.GetDiffPos1(2));
    EXPECT_EQ(-1, navigation.GetDiffPos2(2));
    EXPECT_EQ(7, navigation.GetDiffPos1(1)); // the other pair keeps its difference
    EXPECT_EQ(-1, navigation.GetActiveLine());
}

TEST_F(CTextModesViewStateTest, KeptScrollPositionsComeBackOnceAndOnlyWhenKept)
{
    StartWithView("a\nb\nc\n", "a\nx\nc\n");
    EXPECT_FALSE(modes->GetNeedScrollData()); // the comparison's set-up took them
    host->lists[0].top = 2;
    host->lists[1].top = 1;
    // Stores the tops 2 and 1. The second unforced call below finds them still waiting and leaves
    // them, although list 0 has moved to 0 by then.
    modes->SetNeedScrollData(false);
    host->lists[0].top = 0;
    modes->SetNeedScrollData(false); // kept ones are not replaced unless forced
    host->lists[1].top = 0;
    // Reading hands the stored tops back to the lists and uses them up, which is why the same call
    // answers false right after.
    EXPECT_TRUE(modes->GetNeedScrollData());
    EXPECT_EQ(2, host->lists[0].top);
    EXPECT_EQ(1, host->lists[1].top);
    EXPECT_FALSE(modes->GetNeedScrollData());

    host->lists[0].top = 3;
    modes->SetNeedScrollData(false);
    host->lists[0].top = 1;
    // Forcing replaces the waiting 3 with the current 1, so 1 is what comes back after the list is
    // moved to 0.
    modes->SetNeedScrollData(true);
    host->lists[0].top = 0;
    EXPECT_TRUE(modes->GetNeedScrollData());
    EXPECT_EQ(1, host->lists[0].top);
}

TEST_F(CTextModesViewStateTest, AComparisonKeepsThePanesWhereTheyWere)
{
    StartWithView("a\nb\nc\nd\n", "a\nx\nc\nd\n");
    // A list left at its starting top would pass even if Compare reset it, so both are moved away
    // first.
    host->lists[0].top = 3;
    host->lists[1].top = 3;
    ASSERT_TRUE(RunCommand([this] { modes->Compare(0, 0, false, false); }));
    EXPECT_EQ(3, host->lists[0].top);
    EXPECT_EQ(3, host->lists[1].top);
}

TEST_F(CTextModesViewStateTest, AComparisonFindsTheCharacterDifferencesOfChangedLines)
{
    StartWithView("same\nabcd\n", "same\nabXd\n", "same\nabXY\n");
    EXPECT_EQ(1, modes->m_pTextWrapper->GetHLSize(0));
    EXPECT_EQ(1, modes->m_pTextWrapper->GetHLSize(3));
    CHighlightResult cursor;
    unsigned count = 0;
    ASSERT_EQ(1, modes->m_pTextWrapper->GetResultForLines(0, &cursor, 2, &count, 0));
    change_info block;
    cursor.GetCurrentResult(block);
    // The changed line is abcd against abXd: the third character differs, and both columns come
    // out as 3, so they count from 1.
    EXPECT_EQ('c', block.m_kind);
    EXPECT_EQ(3, block.m_first0);
    EXPECT_EQ(3, block.m_first1);
}

TEST_F(CTextModesViewStateTest, SwitchMarkersFollowTheActivePair)
{
    struct Case
    {
        int pair;
        bool marker12;
        bool marker23;
    };
    StartWithView("a\n", "b\n", "c\n");
    for (const Case& c : {Case{1, true, false}, Case{2, false, true}}) {
        modes->m_nActivePair = c.pair;
        modes->SwitchOnLoadClose();
        EXPECT_EQ(c.marker12, view.switchOn[1]) << c.pair;
        EXPECT_EQ(c.marker23, view.switchOn[2]) << c.pair;
    }
    // Two passes refresh both panes twice: the pane losing its marker is drawn again as well as
    // the one gaining it.
    EXPECT_EQ(2, view.refreshes[View::kRelPane12]);
    EXPECT_EQ(2, view.refreshes[View::kRelPane23]);
}

TEST_F(CTextModesViewStateTest, TwoWayHasNoSecondRelationPane)
{
    StartWithView("a\n", "b\n");
    modes->SwitchOnLoadClose();
    EXPECT_TRUE(view.switchOn[1]);
    // Looks for the key instead of reading it, since [] on a map would insert a false entry, and a
    // marker set to false would look the same as one never set.
    EXPECT_EQ(0u, view.switchOn.count(2));
}

TEST_F(CTextModesViewStateTest, ARememberedSelectionComesBackToItsPane)
{
    StartWithView("a\nb\nc\n", "a\nx\nc\n");
    view.wordSelection.m_pane = 2;
    view.wordSelection.m_row = 1;
    view.wordSelection.m_startColumn = 3;
    modes->SetRestoreSelection();
    // The live selection is overwritten, so pane 2, row 1 and column 3 can only come from the
    // remembered copy.
    view.wordSelection.m_pane = 1;
    view.wordSelection.m_row = 0;

    modes->RestoreSelection(2);
    EXPECT_EQ(2, view.wordSelection.m_pane);
    EXPECT_EQ(1, view.wordSelection.m_row);
    ASSERT_FALSE(view.carets.empty());
    EXPECT_EQ(1, view.carets.back().first);
    EXPECT_EQ(3, view.carets.back().second);
    EXPECT_EQ(2, modes->m_nActivePane);
    EXPECT_EQ(1, modes->m_nActiveLine12);
}

TEST_F(CTextModesViewStateTest, APaneWithoutARememberedSelectionIsLeftAlone)
{
    StartWithView("a\nb\n", "a\nx\n");
    // Starts on the other pane, so that a switch to pane 2 would show.
    modes->m_nActivePane = 1;
    modes->RestoreSelection(2);
    EXPECT_TRUE(view.carets.empty());
    EXPECT_EQ(1, modes->m_nActivePane);
}

} // namespace
