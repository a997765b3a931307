// Pane layout and show modes through the controller, over real comparisons of small
// files on disk.
#include "textcompare/CTextModes.h"

#include "textaccess/CMainTextWrapper.h"
#include "textcompare/CTextModesLayoutViewFake.h"
#include "textcompare/CTextModesMergeFixture.h"

#include <gtest/gtest.h>

namespace {

// Left "a b c d", right "a X c d e f": rows a, b/X, c, d, padding/e, padding/f and
// the empty last line.
const char* const kLeft = "a\nb\nc\nd\n";
const char* const kRight = "a\nX\nc\nd\ne\nf\n";

class CTextModesLayoutTest : public CTextModesMergeFixture
{
protected:
    void StartWithView(const char* first, const char* second, const char* third = nullptr)
    {
        Start(first, second, third);
        host->layoutView = &view;
    }
    LayoutViewFake view;
};

struct ShowModeCase
{
    int mode;
    int rows; // of panes 1 and 2
};

class CTextModesLayoutShowModeTest : public CTextModesLayoutTest,
                                     public ::testing::WithParamInterface<ShowModeCase>
{
};

TEST_P(CTextModesLayoutShowModeTest, RowCountsFollowTheShowMode)
{
    StartWithView(kLeft, kRight);
    host->showMode = GetParam().mode;
    int rows[3] = {-1, -1, -1};
    ASSERT_EQ(1, modes->GetLinesCountForShows(rows[0], rows[1], rows[2], 0));
    EXPECT_EQ(GetParam().rows, rows[0]);
    EXPECT_EQ(GetParam().rows, rows[1]);
    EXPECT_EQ(0, rows[2]); // no pane 3 in 2-way
}

INSTANTIATE_TEST_SUITE_P(Modes, CTextModesLayoutShowModeTest,
                         ::testing::Values(ShowModeCase{0, 6}, ShowModeCase{1, 3},
                                           ShowModeCase{2, 3}));

TEST_F(CTextModesLayoutTest, PanesWithFilesGetTheLargestCountAndOthersNone)
{
    StartWithView("a\nb\n", "a\nb\n", "a\nb\nc\nd\ne\n");
    // Laid out in relation mode, each pane has rows for its own lines only.
    host->rowHost.files[2] = true;
    host->rowHost.relationLines = true;
    ASSERT_TRUE(RunCommand([this] { modes->Compare(0, 0, false, false); }));
    int rows[3] = {};
    host->session.relationLines = true;
    modes->GetLinesCountForShows(rows[0], rows[1], rows[2], 0);
    EXPECT_EQ((std::vector<int>{2, 2, 5}), std::vector<int>(rows, rows + 3));
    // Shown aligned, every pane with a file gets the longest count, the others none.
    host->session.relationLines = false;
    modes->GetLinesCountForShows(rows[0], rows[1], rows[2], 0);
    EXPECT_EQ((std::vector<int>{5, 5, 5}), std::vector<int>(rows, rows + 3));
    modes->m_bHasFile1 = 0;
    modes->GetLinesCountForShows(rows[0], rows[1], rows[2], 0);
    EXPECT_EQ((std::vector<int>{0, 5, 5}), std::vector<int>(rows, rows + 3));
}

TEST_F(CTextModesLayoutTest, NoCountsWithoutASession)
{
    StartWithView(kLeft, kRight);
    host->hasSession = false;
    int rows[3] = {-1, -1, -1};
    EXPECT_EQ(0, modes->GetLinesCountForShows(rows[0], rows[1], rows[2], 0));
    EXPECT_EQ(-1, rows[0]);
}

TEST_F(CTextModesLayoutTest, ItemCountsReachTheBottomLinesAndTheMap)
{
    StartWithView(kLeft, kRight);
    modes->m_bMap12 = 1;
    host->lists[0].top = 2;
    host->lists[0].visible = 3;
    view.lists[View::kMap12].top = 1;
    view.columns[{View::kMap12, 0}] = 27;
    modes->SetControlsItemCount(7, 9, 0);
    EXPECT_EQ(7, host->lists[0].count);
    EXPECT_EQ(9, host->lists[1].count);
    EXPECT_EQ(1, view.lists[View::kOuterBottom].count);
    EXPECT_EQ(1, view.lists[View::kMiddleBottom].count);
    EXPECT_EQ(9, view.lists[View::kMap12].count);
    // The page of the active pane 1: rows 2..4 from map row 1, 2 pixels a row.
    EXPECT_EQ((PaneLayout::Rect{1, 2, 26, 8}), view.pages[0][0]);

    view.settings.bottomLines = false;
    modes->m_bMap12 = 0;
    modes->SetControlsItemCount(7, 9, 0);
    EXPECT_EQ(0, view.lists[View::kOuterBottom].count);
    EXPECT_EQ(0, view.lists[View::kMiddleBottom].count);
    EXPECT_EQ(0, view.lists[View::kMap12].count);
    modes->UpdateControls(true, false, false, false, false);
    EXPECT_FALSE(view.Shown(View::kOuterBottom));
    EXPECT_FALSE(view.Shown(View::kMiddleBottom));
    EXPECT_FALSE(view.Shown(View::kSharedBar));
}

struct MapsCase
{
    int mode;
    bool scaled;
    bool mapShown;
    bool scaledShown;
};

class CTextModesLayoutMapsTest : public CTextModesLayoutTest,
                                 public ::testing::WithParamInterface<MapsCase>
{
};

TEST_P(CTextModesLayoutMapsTest, MapsShowOnlyWithAllRows)
{
    const MapsCase& c = GetParam();
    StartWithView("a\nb\n", "a\nc\n", "a\nd\n");
    host->showMode = c.mode;
    host->session.scaledScroll = c.scaled;
    modes->UpdateControls(true, true, false, false, false);
    for (int map : {View::kMap12, View::kMap23})
        EXPECT_EQ(c.mapShown, view.Shown(map)) << map;
    for (int map : {View::kScaledMap12, View::kScaledMap23})
        EXPECT_EQ(c.scaledShown, view.Shown(map)) << map;
    if (c.mode != 0) {
        EXPECT_EQ(0, modes->GetDiffMapWidth(1));
        EXPECT_EQ(0, modes->GetDiffMapWidth(3));
    }
    EXPECT_EQ((c.mapShown ? std::vector<int>{1, 2} : std::vector<int>{}), view.leftLists);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, CTextModesLayoutMapsTest,
    ::testing::Values(MapsCase{0, false, true, false}, MapsCase{0, true, false, true},
                      MapsCase{1, false, false, false}, MapsCase{1, true, false, false},
                      MapsCase{2, false, false, false}, MapsCase{2, true, false, false}));

TEST_F(CTextModesLayoutTest, AMapThatMustScrollIsWiderByTheScrollBar)
{
    StartWithView(kLeft, kRight);
    view.lists[View::kMap12].visible = 6;
    EXPECT_EQ(28, modes->GetDiffMapWidth(1));
    view.lists[View::kMap12].visible = 5;
    EXPECT_EQ(28 + 15, modes->GetDiffMapWidth(1));
    modes->m_bHasFile2 = 0;
    EXPECT_EQ(0, modes->GetDiffMapWidth(1));
}

TEST_F(CTextModesLayoutTest, ColumnWidthsAndTheirWidthsInCharacters)
{
    StartWithView(kLeft, kRight);
    modes->m_bMap12 = 1;
    modes->SetColumnWidthForAll();
    // Five lines: one digit of 7 pixels plus 6; the arrows "<> " take 21.
    EXPECT_EQ(13, view.GetColumnWidth(View::kPane1, 0));
    EXPECT_EQ(21, view.GetColumnWidth(View::kPane1, 1));
    EXPECT_EQ(400 - 13 - 21 - 2, view.GetColumnWidth(View::kPane1, 2));
    EXPECT_EQ(13, view.GetColumnWidth(View::kOuterBottom, 0));
    EXPECT_EQ(300 - 13 - 10, view.GetColumnWidth(View::kMiddleBottom, 1));
    EXPECT_EQ(27, view.GetColumnWidth(View::kMap12, 0));
    EXPECT_EQ(364 / 8 + 5, modes->m_nColsWidthInChars[0]);
    EXPECT_EQ(364 / 8 + 5, modes->m_nColsWidthInChars[3]);
    EXPECT_EQ(-1, modes->m_nColsWidthInChars[2]);

    // Without a character width nothing is known.
    view.charWidth = 0;
    modes->SetColumnWidthForAll();
    for (int width : modes->m_nColsWidthInChars)
        EXPECT_EQ(-1, width);

    // Without line numbers and merge arrows the text takes the whole client width.
    host->session.showLineNumbers = false;
    view.settings.mergeArrows = false;
    modes->SetColumnWidthForAll();
    EXPECT_EQ(0, view.GetColumnWidth(View::kPane2, 0));
    EXPECT_EQ(0, view.GetColumnWidth(View::kPane2, 1));
    EXPECT_EQ(398, view.GetColumnWidth(View::kPane2, 2));
}

TEST_F(CTextModesLayoutTest, ASwitchOfTheShowModeKeepsTheBottomLinesSelected)
{
    StartWithView(kLeft, kRight);
    modes->m_nBottomLine1 = 3; // "c" in both panes
    modes->m_nBottomLine2 = 3;
    modes->OnShowMatch();
    EXPECT_EQ(2, host->showMode);
    // Matching rows: a, c and d; c is the second of them.
    EXPECT_EQ(std::vector<int>{1}, host->lists[0].selected);
    EXPECT_EQ(1, host->lists[0].centred);
    EXPECT_EQ(std::vector<int>{1}, host->lists[1].selected);
    EXPECT_EQ(3, host->lists[0].count);
    EXPECT_EQ(2, modes->m_nActiveLine12);
    for (int pane : {1, 2}) {
        const int row = modes->GetTextModeLineByControlItem(pane - 1, 1, pane, 0);
        EXPECT_EQ(3, modes->m_pTextWrapper->GetRealLineNum(pane - 1, row + 1)) << pane;
    }

    modes->OnShowAll();
    EXPECT_EQ(std::vector<int>{2}, host->lists[0].selected);
    EXPECT_EQ(std::vector<int>{2}, host->lists[1].selected);
    EXPECT_EQ(6, host->lists[0].count);
    EXPECT_EQ(1, view.layouts);

    // A pane without a file gets row 0 selected.
    modes->m_bHasFile2 = 0;
    modes->OnShowDiff();
    EXPECT_EQ(std::vector<int>{0}, host->lists[1].selected);
}

TEST_F(CTextModesLayoutTest, AShowModeSwitchBeforeTheFirstComparisonRecountsNothing)
{
    StartWithView(kLeft, kRight);
    modes->m_pTextWrapper->DeleteWrapper();
    host->lists[0].count = 5;
    modes->m_bInInitialUpdate = 1;
    modes->OnShowDiff();
    EXPECT_EQ(1, host->showMode);
    EXPECT_EQ(5, host->lists[0].count);
    EXPECT_EQ(0, modes->m_nBottomLineState);
}

struct ItemCase
{
    int mode;
    int item;
    int row; // from 0
};

TEST_F(CTextModesLayoutTest, ListItemsMapToRowsOfTheShowMode)
{
    StartWithView(kLeft, kRight);
    // Rows 2 (b), 5 (padding) are differences; 1, 3 matches.
    const ItemCase cases[] = {
        {0, 4, 4}, {1, 0, 1}, {1, 2, 5}, {2, 0, 0}, {2, 1, 2}, {2, 3, 6},
    };
    for (const ItemCase& c : cases) {
        host->showMode = c.mode;
        EXPECT_EQ(c.row, modes->GetTextModeLineByControlItem(0, c.item, 1, 0))
            << c.mode << " " << c.item;
    }
    // With the window's item mapping off, a checked lookup takes the item as it is.
    view.itemMappingOff = true;
    host->showMode = 1;
    EXPECT_EQ(2, modes->GetTextModeLineByControlItem(0, 2, 1, 1));
    EXPECT_EQ(5, modes->GetTextModeLineByControlItem(0, 2, 1, 0));
}

TEST_F(CTextModesLayoutTest, RowsMayBeCopiedOnlyInTheirOwnShowMode)
{
    StartWithView(kLeft, kRight);
    struct
    {
        int mode;
        int row; // virtual, from 1
        bool valid;
    } const cases[] = {
        {0, 2, true}, {0, 1, true}, {1, 2, true}, {1, 1, false}, {2, 2, false},
        {2, 1, true}, {1, 5, true}, {2, 0, true}, {1, -3, true},
    };
    for (const auto& c : cases) {
        host->showMode = c.mode;
        EXPECT_EQ(c.valid, modes->IsLineValidToCopy(0, c.row)) << c.mode << " " << c.row;
    }
}

TEST_F(CTextModesLayoutTest, PageRectanglesAreRepaintedGrownByOneMapRow)
{
    StartWithView(kLeft, kRight);
    view.columns[{View::kMap12, 0}] = 27;
    host->lists[1].top = 1;
    host->lists[1].visible = 4;
    modes->m_nActivePane = 2;
    view.pages[0][0] = {1, 20, 26, 30};
    modes->Redraw_list3_page_bounds3Mode(1, 1);
    EXPECT_EQ((PaneLayout::Rect{1, 2, 26, 10}), view.pages[0][0]);
    ASSERT_EQ(1u, view.mapRepaints.size());
    EXPECT_EQ((PaneLayout::Rect{1, 18, 26, 32}), view.mapRepaints[0].second);

    // Relation mode: a rectangle per pane, each half of the map.
    host->session.relationLines = true;
    host->lists[0].top = 0;
    host->lists[0].visible = 2;
    modes->Redraw_list3_page_bounds3Mode(1, 1);
    EXPECT_EQ((PaneLayout::Rect{1, 0, 12, 4}), view.pages[0][0]);
    EXPECT_EQ((PaneLayout::Rect{13, 2, 26, 10}), view.pages[0][1]);
    EXPECT_EQ(3u, view.mapRepaints.size());

    // With scaled scrolling the scaled map draws its own region.
    host->session.scaledScroll = true;
    modes->Redraw_list3_page_bounds3Mode(1, 1);
    EXPECT_EQ(std::vector<int>{1}, view.viewRegions);
    EXPECT_EQ(3u, view.mapRepaints.size());

    // A trivial pair has no page.
    modes->m_bTrivial12 = 1;
    view.pages[0][0] = {};
    EXPECT_FALSE(modes->Set_list3_page_bounds3Mode(1, nullptr, nullptr));
    EXPECT_EQ(PaneLayout::Rect{}, view.pages[0][0]);
}

TEST_F(CTextModesLayoutTest, WithoutTheViewNothingIsTouched)
{
    Start(kLeft, kRight);
    modes->UpdateControls(true, true, false, false, true);
    modes->SetColumnWidthForAll();
    modes->UpdateRelPanes(true);
    modes->UpdateMaps(true);
    modes->ResetScrollBars();
    EXPECT_EQ(1, modes->CreateControls());
    EXPECT_TRUE(host->lists[0].closed);
    EXPECT_EQ(28, modes->GetDiffMapWidth(1));
}

TEST_F(CTextModesLayoutTest, RightHandMapsChangeNothingIn2Way)
{
    StartWithView(kLeft, kRight);
    modes->UpdateRightScrollableMap(true, false, 3);
    modes->UpdateRightScalableMap(true, 3);
    EXPECT_TRUE(view.shown.empty());
    EXPECT_TRUE(view.refreshes.empty());

    modes->UpdateLeftScrollableMap(true, false, 3);
    EXPECT_TRUE(view.Shown(View::kMap12));
    EXPECT_EQ(std::vector<int>{3}, view.lists[View::kMap12].selected);
    EXPECT_EQ(3, view.lists[View::kMap12].centred);
    EXPECT_EQ(std::vector<int>{1}, view.leftLists);
    modes->UpdateLeftScrollableMap(false, false, 3);
    EXPECT_FALSE(view.Shown(View::kMap12));
}

TEST_F(CTextModesLayoutTest, ActiveMapRowsAreOneValueWithoutRelationLines)
{
    StartWithView(kLeft, kRight);
    modes->m_nActiveLine12 = -1;
    host->lists[0].selected = {2};
    host->lists[1].selected = {4};
    modes->m_nActivePane = 2;
    int first = -1;
    int second = -1;
    modes->GetDiffMapsActiveLines(first, second);
    EXPECT_EQ(first, second);
    modes->m_nActiveLine12 = 5;
    modes->GetDiffMapsActiveLines(first, second);
    EXPECT_EQ(5, first);
    EXPECT_EQ(5, second);

    modes->SetDiffMapsActiveLine(3, 4);
    // The active pane 2 is selected last, with the flag.
    EXPECT_EQ(std::vector<int>{3}, host->lists[0].selected);
    EXPECT_EQ(std::vector<int>{4}, host->lists[1].selected);
    EXPECT_EQ(4, host->lists[1].focused);
    EXPECT_EQ(std::vector<int>{3}, view.lists[View::kMap12].selected);
}

TEST_F(CTextModesLayoutTest, CaretPlacementAfterAnEditWithoutAnchorOnlyClearsSelections)
{
    StartWithView(kLeft, kRight);
    host->lists[0].selected = {1, 2};
    view.selection.anchorRow = -1;
    view.selection.caretRow = 3;
    modes->SelectLineCol(0, 1, 0, 0, 0);
    EXPECT_TRUE(host->lists[0].selected.empty());
    EXPECT_TRUE(view.editSelections.empty());

    view.selection.anchorRow = 1;
    view.selection.slot = 1;
    view.selection.startColumn = -4;
    modes->SelectLineCol(0, 1, 0, 0, 0);
    EXPECT_EQ(2, modes->m_nActivePane);
    EXPECT_EQ(3, modes->m_nActiveLine12);
    EXPECT_EQ(std::vector<int>{3}, host->lists[1].selected);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{3, 0}}), view.editSelections);
    EXPECT_EQ(4, modes->m_nBottomLine2); // row 3 shows line d
}

TEST_F(CTextModesLayoutTest, TheCaretIsKeptAcrossARelationModeSwitch)
{
    StartWithView(kLeft, kRight);
    view.selection.slot = 3;
    view.selection.realLine = 12;
    modes->SetRelModeChangeData();
    EXPECT_EQ(3, modes->m_nRelModeSlot);
    EXPECT_EQ(11, modes->m_nRelModeLine);
}

} // namespace
