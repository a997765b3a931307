// Block navigation of a text comparison over hand-made rows and change lists.
#include "textcompare/CNavigation.h"

#include "services/ChangeRecord.h"
#include "services/zdxCompareOwnerFake.h"
#include "services/zdxResult.h"
#include "support/ScriptedPrompts.h"
#include "textcompare/NavigationHostFake.h"
#include "textcompare/TextModesHostFake.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Compared with the recorded style as a whole, so a missing bit or an extra one fails the check.
constexpr int k_okInformation = 0x4 | 0x800;

// Rows of both sides of a pair:
//   row:  1 2 3 4 5 6 7 8
//   A:    = c = = - = c =    lines 1-4 on rows 1-4, 5-7 on rows 6-8
//   B:    = c = = c = - =    lines 1-6 on rows 1-6, 7 on row 8
// Blocks: 'c' A2/B2 (row 2), 'a' after A4 = B5 (row 5), 'd' A6 after B6 (row 7).
const char* const k_rowsA = "=c==-=c=";
const char* const k_rowsB = "=c==c=-=";

// Fixture that wires one navigation object to fakes. Slots 2 and 3 get the same rows as 0 and 1,
// so the default change list fits either pair.
class CNavigationTest : public ::testing::Test
{
protected:
    CNavigationTest() : list12(&owner), list23(&owner)
    {
        host.SetRows(0, k_rowsA);
        host.SetRows(1, k_rowsB);
        host.SetRows(2, k_rowsA);
        host.SetRows(3, k_rowsB);
        host.map12 = &map12;
        nav.SetFrames(&panes[0], &panes[1], &panes[2]);
        nav.SetResults(&list12, &list23);
    }
    static void Fill(zdxResult& list, const std::vector<change_info>& blocks)
    {
        for (const change_info& block : blocks)
            list.AddNodeToCurrent(&block);
    }
    // The ranges are line numbers, not rows: A6 of the 'd' block stands on row 7, because a
    // padding row precedes it on side A.
    void FillDefault(zdxResult& list)
    {
        Fill(list, {ChangeRecord('c', 2, 2, 2, 2), ChangeRecord('a', 4, 4, 5, 5),
                    ChangeRecord('d', 6, 6, 6, 6)});
    }
    // Positions are rows counted from 1, with -1 for none yet. Pane selections and centring count
    // from 0, so row 5 is index 4 there.
    int PosA(int pair = 1) const { return nav.GetDiffPos1(pair); }
    int PosB(int pair = 1) const { return nav.GetDiffPos2(pair); }

    // Members are built in this order and destroyed in reverse: the owner outlives both lists that
    // hold its address, and the host exists before the navigation object and after it.
    FakeCompareOwner owner;
    zdxResult list12;
    zdxResult list23;
    NavigationHostFake host;
    PaneListFake panes[3];
    PaneListFake map12;
    ScriptedPrompts prompts;
    CNavigation nav{&host, 3};
};

TEST_F(CNavigationTest, NextWalksTheBlocksAndStopsWithAMessageAtTheLast)
{
    FillDefault(list12);
    struct Expected
    {
        int posA, posB;
    };
    // Both sides report the same row even where one has only padding: the 'a' block comes after A4
    // on row 4, yet shows on row 5.
    const Expected steps[] = {{2, 2}, {5, 5}, {7, 7}};
    for (const Expected& e : steps) {
        nav.GoNext3Mode();
        EXPECT_EQ(e.posA, PosA());
        EXPECT_EQ(e.posB, PosB());
        EXPECT_EQ(std::vector<int>{e.posA - 1}, panes[0].selected);
        EXPECT_TRUE(panes[1].selected.empty()); // only the active side selects
        EXPECT_EQ(e.posA - 1, panes[0].centred);
        EXPECT_EQ(e.posB - 1, panes[1].centred);
        EXPECT_EQ(e.posA - 1, nav.GetActiveLine());
    }
    EXPECT_TRUE(prompts.boxes.empty());

    // The answer is queued first because the box comes up inside the step.
    prompts.AnswerBox(zdxANSWER_OK);
    nav.GoNext3Mode();
    ASSERT_EQ(1u, prompts.boxes.size());
    EXPECT_EQ(wxString("No next difference"), prompts.boxes[0].text);
    EXPECT_EQ(k_okInformation, prompts.boxes[0].style);
    // The single entry shows that the three successful steps reported no enabling and that the
    // failed one disabled Next once.
    EXPECT_EQ(std::vector<bool>{false}, host.nextEnabled);
    // The current difference stays; the cursor stays on the last block.
    EXPECT_EQ(7, PosA());
    EXPECT_EQ(list12.GetListEnd(0), list12.GetCurrent());

    // Previous from there goes one block back.
    nav.GoPrev3Mode();
    // Had the failed step moved the cursor past the last block, Previous would land on row 7 again
    // instead of row 5.
    EXPECT_EQ(5, PosA());
    EXPECT_EQ('a', nav.GetCurrent().m_kind);
}

TEST_F(CNavigationTest, BottomLinesMapAndOtherPaneFollowTheStep)
{
    FillDefault(list12);
    nav.SetCompareMode(4);
    host.showActiveLine = true;
    panes[0].top = 3;
    panes[0].visible = 10;
    nav.GoNext3Mode();
    using Row = NavigationHostFake::BottomRow;
    // Each entry holds the pane, its row from 0 and whether it is the active one; row 2 therefore
    // appears as 1.
    EXPECT_EQ((std::vector<Row>{{1, 1, true}, {2, 1, false}}), host.bottomRows);
    EXPECT_EQ(1, host.bottomRepaints);
    EXPECT_EQ(3, map12.shown);
    // The ten visible rows that start at 3 end at 12, that is 3 + 10 - 1.
    EXPECT_EQ(12, map12.centred);
    // Pane 3 follows pane 1's row; then the page of pair 2-3 is repainted.
    EXPECT_EQ(1, panes[2].centred);
    ASSERT_FALSE(host.pages.empty());
    EXPECT_EQ(2, host.pages.back());
}

TEST_F(CNavigationTest, LeadingIgnoredBlockIsPassedOver)
{
    Fill(list12, {ChangeRecord('f', 1, 1, 1, 1), ChangeRecord('c', 2, 2, 2, 2)});
    nav.GoNext3Mode();
    EXPECT_EQ(2, PosA());
    EXPECT_EQ('c', list12.GetCurrent()->m_kind);
}

TEST_F(CNavigationTest, FirstNextGoesToABlockOnTheFirstRow)
{
    // An insertion before the first line of side A shows on row 1.
    host.SetRows(0, "-=c");
    host.SetRows(1, "c=c");
    Fill(list12, {ChangeRecord('a', 0, 0, 1, 1), ChangeRecord('c', 2, 2, 3, 3)});
    nav.GoNext3Mode();
    EXPECT_EQ(1, PosA());
    EXPECT_EQ(1, PosB());
    EXPECT_EQ(std::vector<int>{0}, panes[0].selected);
}

TEST_F(CNavigationTest, InsertionAfterIgnoredPaddingShowsOnTheFirstPaddingRow)
{
    host.SetRows(0, "=ii--=");
    host.SetRows(1, "=cccc=");
    // The block follows A1, but rows 2 and 3 hold ignored lines, so the insertion shows on row 4,
    // where the padding starts and B4 stands.
    Fill(list12, {ChangeRecord('a', 1, 1, 4, 5)});
    // Starts at -1 so that the 0 expected below can only have been written by the call.
    int atPadding = -1;
    EXPECT_EQ(4, nav.GetValidVirtualLine(0, 1, atPadding));
    EXPECT_EQ(0, atPadding);
    EXPECT_EQ(4, nav.GetValidVirtualLine(1, 4, atPadding));
    host.canNavigate = false;
    EXPECT_EQ(0, nav.GetValidVirtualLine(1, 4, atPadding));
}

TEST_F(CNavigationTest, PreviousBeforeAnyNextWithoutSelectionSaysSoAtOnce)
{
    FillDefault(list12);
    prompts.AnswerBox(zdxANSWER_OK);
    nav.GoPrev3Mode();
    ASSERT_EQ(1u, prompts.boxes.size());
    EXPECT_EQ(wxString("No previous difference"), prompts.boxes[0].text);
    // With no step made yet, the message leaves the enabling alone; failing from a current first
    // block, as in the next test, disables Previous.
    EXPECT_TRUE(host.prevEnabled.empty());
    EXPECT_EQ(-1, PosA());
}

TEST_F(CNavigationTest, PreviousAtTheFirstBlockSaysSoAndDisablesPrevious)
{
    FillDefault(list12);
    nav.GoNext3Mode();
    prompts.AnswerBox(zdxANSWER_OK);
    nav.GoPrev3Mode();
    ASSERT_EQ(1u, prompts.boxes.size());
    EXPECT_EQ(wxString("No previous difference"), prompts.boxes[0].text);
    EXPECT_EQ(std::vector<bool>{false}, host.prevEnabled);
    EXPECT_EQ(list12.GetList(0), list12.GetCurrent());
    EXPECT_EQ(2, PosA());
}

// Selected rows count from 0 and the expected position from 1. The name becomes part of the test
// name, so it must be unique and limited to letters, digits and underscores.
struct ClickCase
{
    const char* name;
    bool next;
    std::vector<int> selected; // in pane 1
    int bottomLine;            // of pane 1, used without a selection
    int posA;
};

class CNavigationClickTest : public CNavigationTest, public ::testing::WithParamInterface<ClickCase>
{
};

TEST_P(CNavigationClickTest, StepStartsFromTheClickedRow)
{
    const ClickCase& c = GetParam();
    FillDefault(list12);
    nav.SetFirstNext3Mode(0, 0, 3);
    nav.SetClick3Mode(1);
    panes[0].selected = c.selected;
    host.bottomLine[0] = c.bottomLine;
    if (c.next)
        nav.GoNext3Mode();
    else
        nav.GoPrev3Mode();
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(c.posA, PosA());
    // One step uses up the click, so the following step goes on from the current block.
    EXPECT_EQ(0, nav.GetClick3Mode());
}

// Next from a selected row includes a block on that row, while Previous looks strictly above it.
// With {1, 6}, row 7 counts and gives 5; row 2 would have nothing before it. A bottom line of 4
// behaves like a place between blocks 2 and 3: Next gives 7 and Previous gives 5.
const ClickCase kClickCases[] = {
    // Row 4 (from 0) is the padding row where block 2 starts.
    {"NextFromTheRowOfABlock", true, {4}, 0, 5},
    {"NextFromAboveABlock", true, {2}, 0, 5},
    {"NextFromTheFirstRow", true, {0}, 0, 2},
    {"PreviousFromTheRowOfABlock", false, {4}, 0, 2},
    {"PreviousUsesTheLastSelectedRow", false, {1, 6}, 0, 5},
    {"NextFromTheBottomLine", true, {}, 4, 7},
    {"PreviousFromTheBottomLine", false, {}, 4, 5},
};

INSTANTIATE_TEST_SUITE_P(Rows, CNavigationClickTest, ::testing::ValuesIn(kClickCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CNavigationTest, ClickBelowTheLastBlockEndsWithTheMessageButKeepsTheEnabling)
{
    FillDefault(list12);
    nav.SetClick3Mode(1);
    panes[0].selected = {7};
    prompts.AnswerBox(zdxANSWER_OK);
    nav.GoNext3Mode();
    ASSERT_EQ(1u, prompts.boxes.size());
    EXPECT_EQ(wxString("No next difference"), prompts.boxes[0].text);
    // Unlike running off the end by plain steps, a failed step from a click reports no enabling,
    // though the cursor still ends on the last block.
    EXPECT_TRUE(host.nextEnabled.empty());
    EXPECT_EQ(list12.GetListEnd(0), list12.GetCurrent());
}

// A second block whose side B starts on the row of the first one: relation mode
// leaves side B without a current row, the aligned display moves it along with A.
TEST_F(CNavigationTest, SideThatDoesNotMoveDependsOnTheDisplay)
{
    host.SetRows(0, "=c=c=");
    host.SetRows(1, "=c=");
    Fill(list12, {ChangeRecord('c', 2, 2, 2, 2), ChangeRecord('d', 4, 4, 2, 2)});
    for (bool relation : {true, false}) {
        SCOPED_TRACE(relation);
        host.relation = relation;
        // Both rounds share one navigation object, so the first-step state and both positions are
        // put back before the second.
        nav.SetFirstNext3Mode(1, 1, 3);
        nav.SetDiffPos1(-1, 1);
        nav.SetDiffPos2(-1, 1);
        nav.GoNext3Mode();
        nav.GoNext3Mode();
        EXPECT_EQ(4, PosA());
        EXPECT_EQ(relation ? -1 : 4, PosB());
    }
}

TEST_F(CNavigationTest, AcceptAllStartsFromTheLastVisitedBlock)
{
    FillDefault(list12);
    nav.GoNext3Mode();
    nav.GoNext3Mode(); // block 2, first line A 4
    // The plain round must come first: it ends on block 2 again, which is the last visited block
    // that the second round needs.
    for (bool acceptAll : {false, true}) {
        SCOPED_TRACE(acceptAll);
        // The results were rebuilt: the cursor is back on the first block.
        list12.Reset();
        host.acceptAllDone = acceptAll;
        nav.SetDiffPos1(-1, 1);
        nav.SetDiffPos2(-1, 1);
        nav.GoNext3Mode();
        // From the reset cursor on block 1, a plain step reaches block 2 on row 5. After accepting
        // all, the step starts from the remembered line A4 and reaches block 3 on row 7.
        EXPECT_EQ(acceptAll ? 7 : 5, PosA());
        EXPECT_FALSE(host.acceptAllDone);
    }
}

TEST_F(CNavigationTest, PairTwoOfAThreeWaySessionUsesPanesTwoAndThree)
{
    FillDefault(list23);
    nav.SetCompareMode(4);
    nav.SetViewMode(2);
    nav.SetActiveView(3);
    nav.GoNext3Mode();
    nav.GoNext3Mode();
    EXPECT_EQ(5, PosA(2));
    EXPECT_EQ(-1, PosA(1));
    EXPECT_EQ(std::vector<int>{4}, panes[2].selected);
    EXPECT_TRUE(panes[1].selected.empty());
    EXPECT_EQ(4, panes[0].centred); // the other pane follows side B
    using Row = NavigationHostFake::BottomRow;
    // Two steps have added entries, so just the last two are checked; the size check keeps the
    // unsigned subtraction below from wrapping.
    ASSERT_GE(host.bottomRows.size(), 2u);
    EXPECT_EQ((Row{2, 4, false}), host.bottomRows[host.bottomRows.size() - 2]);
    EXPECT_EQ((Row{3, 4, true}), host.bottomRows.back());
}

TEST_F(CNavigationTest, StepsNeedAPairThatHoldsTheActivePaneAndAListAndAWindow)
{
    FillDefault(list12);
    FillDefault(list23);
    struct Case
    {
        int compareMode, viewMode, activeView;
        bool canNavigate;
    };
    // In turn: pair 2 in a two-way session, pane 3 outside pair 1-2, pane 1 outside pair 2-3, and
    // a host that refuses. Both lists are filled, so an empty list cannot be the reason that
    // nothing moves.
    const Case cases[] = {{3, 2, 2, true}, {4, 1, 3, true}, {4, 2, 1, true}, {3, 1, 1, false}};
    for (const Case& c : cases) {
        nav.SetCompareMode(c.compareMode);
        nav.SetViewMode(c.viewMode);
        nav.SetActiveView(c.activeView);
        host.canNavigate = c.canNavigate;
        nav.GoNext3Mode();
        nav.GoPrev3Mode();
    }
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(-1, PosA(1));
    EXPECT_EQ(-1, PosA(2));

    host.canNavigate = true;
    nav.SetViewMode(1);
    nav.SetActiveView(1);
    // Pane 1 is active and present, but a step needs both panes of its pair.
    nav.SetFrames(&panes[0], nullptr, &panes[2]);
    nav.GoNext3Mode();
    EXPECT_EQ(-1, PosA(1));
}

TEST_F(CNavigationTest, AccessorsFollowTheirSetsAndPairs)
{
    // Pair 4 does not exist: the set is ignored and the read gives -1.
    nav.SetDiffPos1(7, 4);
    EXPECT_EQ(-1, nav.GetDiffPos1(4));
    nav.SetViewMode(3);
    nav.SetClick3Mode(1);
    EXPECT_EQ(0, nav.GetClick3Mode());
    nav.SetViewMode(2);
    nav.SetClick3Mode(1);
    EXPECT_EQ(1, nav.GetClick3Mode());
    // The click flag is kept for each pair, so the one set for pair 2 does not show in pair 1.
    nav.SetViewMode(1);
    EXPECT_EQ(0, nav.GetClick3Mode());

    zdxResult other(&owner);
    // A null argument leaves the earlier list in place. Results are read by 2 and 3, not by pair
    // number, and 1 gives null.
    nav.SetResults(nullptr, &other);
    EXPECT_EQ(&list12, nav.GetResult(2));
    EXPECT_EQ(&other, nav.GetResult(3));
    EXPECT_EQ(nullptr, nav.GetResult(1));

    nav.SetMergeLeftRightBeforeAfter(1, 2, 3, 4);
    nav.SetMergeRightLeft(5, 6);
    int a, b, c, d;
    nav.GetMergeLeftRightBeforeAfter(a, b, c, d);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), (std::vector<int>{a, b, c, d}));
    // Clears the 5 and 6 set above, so the two values read next add up to 0.
    nav.InitVariables();
    nav.GetMergeRightLeft(a, b);
    EXPECT_EQ(0, a + b);
}

} // namespace
