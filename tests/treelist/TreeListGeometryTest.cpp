// The layout arithmetic without a display, with characters 7 pixels wide and 13
// high: line heights, scroll clamping, row positions, hit flags, the header's
// borders, cell widths and the in-place editor's place and growth.
#include "TreeListModelFixture.h"

namespace {

using namespace treelist;
namespace math = TreeListArithmetic;

TEST(TreeListArithmeticTest, LineHeightsGrowByATenthFrom30Pixels)
{
    // Below 30 nothing is added beyond the spacing, so 24 + 2 stays 26, while 28 + 2 reaches 30
    // and gains 3. In the third case 13 + 2 = 15 is beaten by the image of 20, which gives 22. The
    // image of 21 no longer exceeds that; measured against 15 it would have given 23.
    EXPECT_EQ(math::LineHeight(24, 2, {}), 26);
    EXPECT_EQ(math::LineHeight(28, 2, {}), 33);
    EXPECT_EQ(math::LineHeight(13, 2, {20, 21}), 22) << "each image against the height so far";
    // RowHeight starts from the larger of its two arguments and adds 2 below 30 or a tenth from 30
    // on: 13 becomes 15 and 30 becomes 33.
    EXPECT_EQ(math::RowHeight(13, 0), 15);
    EXPECT_EQ(math::RowHeight(30, 16), 33);
}

// One clamp: the requested first row, the number of rows, the rows that fit on a page, and the
// expected first row.
struct ClampCase
{
    int position;
    int rows;
    int page;
    int clamped;
};

class CorrectScrollPosTest : public ::testing::TestWithParam<ClampCase>
{
};

TEST_P(CorrectScrollPosTest, ClampsToTheLastPage)
{
    const ClampCase& c = GetParam();
    EXPECT_EQ(math::CorrectScrollPos(c.position, c.rows, c.page), c.clamped);
}

// The last page starts at rows - page, so 95 becomes 100 - 20 = 80. When the page is longer than
// the list, the limit is the row count: 150 becomes 100, not the negative 100 - 120. An empty list
// with an empty page gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, CorrectScrollPosTest,
                         ::testing::Values(ClampCase{95, 100, 20, 80}, ClampCase{-5, 100, 20, 0},
                                           ClampCase{150, 100, 120, 100},
                                           ClampCase{40, 100, 20, 40}, ClampCase{5, 0, 0, 0}));

TEST(TreeListArithmeticTest, ScrollToBringsARowToTheTopOrTheBottom)
{
    // The view covers 60 to 210. A row at 30 lies above it and becomes the top line: 30 / 15 = 2.
    // A row at 300 must end at the bottom edge: (300 + 15 - 150) / 15 = 11. A row that already
    // fits gives nullopt, which is different from position 0: the caller has no scroll to make.
    EXPECT_EQ(math::ScrollToPosition(30, 15, 60, 150, 15), 2) << "above the view: to the top";
    EXPECT_EQ(math::ScrollToPosition(300, 15, 60, 150, 15), 11) << "below: to the bottom";
    EXPECT_EQ(math::ScrollToPosition(90, 15, 60, 150, 15), std::nullopt);
    EXPECT_EQ(math::ScrollToPosition(0, 15, 0, 150, 15), std::nullopt) << "both at the top";
    EXPECT_EQ(math::ScrollToPosition(30, 15, 60, 150, 0), 0) << "a unit of 0 gives 0";
}

TEST(TreeListArithmeticTest, PageCountSubtractsTheHeader)
{
    // (320 - 20) / 15 = 20 whole rows. A line height of 0 must give 0 and not divide by it.
    EXPECT_EQ(math::PageCount(320, 20, 15), 20);
    EXPECT_EQ(math::PageCount(320, 20, 0), 0);
}

TEST(TreeListArithmeticTest, TheEditorGrowsToTheRightEdgeAndNeverNarrows)
{
    // The arguments are the right edge, the editor's x, the width its text needs and its present
    // width. The needed width is first cut to the room left, then the present width wins if it is
    // larger: at x 300 only 100 pixels remain, so 108 stays, while at x 250 a need of 200 is cut
    // to 150.
    EXPECT_EQ(math::EditorWidthAfterKey(400, 100, 150, 108), 150);
    EXPECT_EQ(math::EditorWidthAfterKey(400, 300, 150, 108), 108) << "cut at the edge, kept";
    EXPECT_EQ(math::EditorWidthAfterKey(400, 250, 200, 108), 150) << "cut at the edge";
    EXPECT_EQ(math::EditorWidthAfterKey(400, 100, 50, 108), 108) << "never narrower";
}

class TreeListGeometryTest : public TreeListModelFixture
{
protected:
    // Twist expanders (9 by 9, indent 16), lines of 15 pixels.
    void SetUp() override
    {
        // The base creates the columns and the model, so it has to run before Build uses them.
        // Build then expands every branch and clears the recorded events, which leaves five shown
        // rows under the hidden root: a, a1, a2, a21 and b.
        TreeListModelFixture::SetUp();
        Build("a(a1 a2(a21)) b", kHideRoot | kMultiple | kTwistButtons);
    }
    // Returns the row's name and the flags as one comparable pair, with "-" for a miss. The column
    // does not fit in the pair and is left in lastColumn, which holds the result of the latest
    // call only.
    std::pair<std::string, int> Hit(int x, int y)
    {
        int flags = 0, column = 0;
        orvTreeListItem* row = model->HitTestRows(wxPoint(x, y), flags, column);
        lastColumn = column;
        return {Name(row), flags};
    }
    int lastColumn = 0;
};

TEST_F(TreeListGeometryTest, RowsArePlacedByTheirShownPredecessors)
{
    ASSERT_EQ(model->GetLineHeight(), 15);
    EXPECT_EQ(model->RowY(Row("a")), 0) << "rows start where they are painted";
    EXPECT_EQ(model->RowY(Row("a21")), 45);
    EXPECT_EQ(model->RowY(Row("b")), 60);
    // A row owns the pixels from its top up to, but not including, the next row's top: a21 covers
    // 45 to 59 and b starts at 60. The five rows end at 75, which is therefore already outside.
    EXPECT_EQ(Name(model->RowAtY(59)), "a21");
    EXPECT_EQ(Name(model->RowAtY(60)), "b");
    EXPECT_EQ(model->RowAtY(75), nullptr);
    EXPECT_EQ(model->TreeHeight(), 75);
    // Collapsing a takes a1, a2 and a21 out of the sum, so b moves up to 15 and two rows of 15
    // remain.
    model->Collapse(Row("a"));
    EXPECT_EQ(model->RowY(Row("b")), 15);
    EXPECT_EQ(model->TreeHeight(), 30);
    EXPECT_EQ(model->RowX(Row("a")), 7);
    // Each level below the top rows adds one indent: 7 + 2 * 16 = 39. Under a hidden root the top
    // rows themselves are not indented.
    EXPECT_EQ(model->RowX(Row("a21")), 39);
    EXPECT_EQ(model->TextX(Row("a")), 19);
}

TEST_F(TreeListGeometryTest, VariableRowHeightsSumTheRowsOwnHeights)
{
    // With this style positions come from adding up individual row heights instead of multiplying
    // one line height. All rows here are still 15 high, so both ways must agree: four rows put b
    // at 60, and y 16 falls in the second row.
    model->SetWindowStyle(model->GetWindowStyle() | kVariableRowHeight);
    model->SetItemFont(Row("a1"), nullptr);
    EXPECT_EQ(model->RowY(Row("b")), 60);
    EXPECT_EQ(Name(model->RowAtY(16)), "a1");
}

// One point and its expected result. The row is "-" when nothing is hit, and flags must match
// exactly, so an extra flag fails as much as a missing one.
struct HitCase
{
    const char* name;
    int x;
    int y;
    const char* row;
    int flags;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HitCase. A failure then shows the case's name instead of its raw bytes.
void PrintTo(const HitCase& c, std::ostream* os)
{
    *os << c.name;
}

// The geometry fixture already derives from ::testing::Test, so only the parameter interface is
// added; TestWithParam would bring in a second Test base.
class TreeListHitTest : public TreeListGeometryTest, public ::testing::WithParamInterface<HitCase>
{
};

TEST_P(TreeListHitTest, FlagsSayWhereOnTheRow)
{
    const HitCase& c = GetParam();
    EXPECT_EQ(Hit(c.x, c.y), std::make_pair(std::string(c.row), c.flags));
}

// Row a: expander centre (7, 7), label from x 19, 1 character (7) + 2 wide.
INSTANTIATE_TEST_SUITE_P(
    Points, TreeListHitTest,
    ::testing::Values(HitCase{"LabelUpper", 20, 3, "a", kHitOnLabel | kHitUpperPart},
                      HitCase{"LabelLower", 20, 10, "a", kHitOnLabel | kHitLowerPart},
                      HitCase{"Expander", 7, 7, "a", kHitOnButton | kHitLowerPart},
                      HitCase{"ExpanderEdge", 3, 3, "a", kHitOnButton | kHitUpperPart},
                      HitCase{"LeafHasNoExpander", 7, 18, "a1", kHitOnIndent | kHitUpperPart},
                      HitCase{"RightOfLabel", 60, 3, "a", kHitOnRight | kHitUpperPart},
                      HitCase{"OtherColumn", 150, 3, "a", kHitOnColumn | kHitUpperPart},
                      HitCase{"BottomEdgeIsTheUpperRows", 20, 15, "a", kHitOnLabel | kHitLowerPart},
                      HitCase{"RightOfAllColumns", 301, 3, "-", 0},
                      HitCase{"BelowTheLastRow", 20, 80, "-", 0}));

TEST_F(TreeListGeometryTest, HiddenColumnsLeaveNoGap)
{
    // Column 1 is hidden but keeps its index. Column 2 is then laid out from 100 to 200, so x 150
    // hits it and the reported column is 2, the index among all columns and not among the shown
    // ones.
    columns.Set(1, orvTreeListColumnInfo("col1", 100, kAlignLeft, -1, false));
    EXPECT_EQ(Hit(150, 3), std::make_pair(std::string("a"), kHitOnColumn | kHitUpperPart));
    EXPECT_EQ(lastColumn, 2);
    EXPECT_EQ(columns.ShownColumnAt(99), 0);
}

TEST_F(TreeListGeometryTest, AHiddenRootIsNeverHitAShownOneIs)
{
    EXPECT_EQ(Hit(20, 3).first, "a");
    // The map holds plain pointers to the rows of the tree being deleted, and Build walks every
    // entry to expand branches. An entry left over, such as b, would be used after its row is
    // gone.
    rows.clear();
    model->DeleteRoot();
    Build("a", kMultiple | kTwistButtons);
    EXPECT_EQ(Hit(7, 3).first, "root");
    EXPECT_EQ(model->RowY(Row("a")), 15);
}

TEST_F(TreeListGeometryTest, IconsAreHitLeftOfTheLabel)
{
    model->SetImageLists({true, 3, wxSize(16, 16)}, {});
    model->SetItemImage(Row("a"), 0, 0, kIconNormal);
    EXPECT_EQ(model->GetLineHeight(), 18) << "the image sets the line height";
    const int textX = model->TextX(Row("a"));
    // The 16-pixel image and 2 pixels of gap move the label from 19 to 37. The point at x 27 is
    // thus on the icon, and y 9 is the first pixel of the lower half of an 18-pixel row.
    EXPECT_EQ(textX, 19 + 18);
    int flags = 0, column = 0;
    EXPECT_EQ(model->HitTestRows(wxPoint(textX - 10, 9), flags, column), Row("a"));
    EXPECT_EQ(flags, kHitOnIcon | kHitLowerPart);
}

TEST_F(TreeListGeometryTest, ImageListsMeasureTheRowsAgainOnlyWhenTheyChange)
{
    struct OwnFont : TreeListRowFont
    {
        bool IsOk() const override { return true; }
    };
    // A row with its own font asks for its text height whenever it is measured.
    model->SetItemFont(Row("a"), std::make_unique<OwnFont>());
    // This count can stand for the shown rows only because Build expanded every branch.
    const int shown = model->GetCount();
    const struct
    {
        TreeListImageInfo normal;
        int lineHeight;
        bool measured;
    } steps[] = {
        {{true, 3, wxSize(16, 16)}, 18, true},
        {{true, 3, wxSize(16, 16)}, 18, false}, // a refill gives the same lists again
        {{true, 3, wxSize(24, 24)}, 26, true},
        {{true, 4, wxSize(24, 24)}, 26, true},
        {{true, 4, wxSize(24, 24)}, 26, false},
    };
    // The order of the steps matters, since each is compared with the lists set by the step
    // before. The fourth changes only the second field, from 3 to 4, and still measures again
    // although the line height stays 24 + 2 = 26.
    for (const auto& step : steps) {
        listener.measures = 0;
        model->SetImageLists(step.normal, {});
        EXPECT_EQ(model->GetLineHeight(), step.lineHeight);
        EXPECT_EQ(model->TreeHeight(), shown * step.lineHeight);
        EXPECT_EQ(listener.measures > 0, step.measured) << step.normal.size.GetWidth();
    }
}

TEST_F(TreeListGeometryTest, TheWindowsHitTestAddsTheOutsideFlags)
{
    // The 7 is a value no result here can have, so the later -1 proves that a miss writes the
    // column too.
    int flags = 0, column = 7;
    EXPECT_EQ(model->HitTest(wxPoint(-1, 5), flags, column), nullptr);
    EXPECT_EQ(flags, kHitToLeft);
    EXPECT_EQ(model->HitTest(wxPoint(10, 301), flags, column), nullptr);
    EXPECT_EQ(flags, kHitBelow);
    // The point is inside the window but below the last row, which ends at 75, so neither a row
    // nor an outside flag applies.
    EXPECT_EQ(model->HitTest(wxPoint(20, 200), flags, column), nullptr);
    EXPECT_EQ(flags, kHitNowhere);
    EXPECT_EQ(column, -1);
    listener.viewport.viewY = 60;
    EXPECT_EQ(model->HitTest(wxPoint(20, 3), flags, column), Row("b")) << "scrolled by 4 rows";
}

TEST_F(TreeListGeometryTest, BoundingRectanglesAreInWindowCoordinates)
{
    listener.viewport.viewX = 5;
    listener.viewport.viewY = 15;
    wxRect rect;
    ASSERT_TRUE(model->GetBoundingRect(Row("a1"), rect));
    // The row starts at 7 + 16 = 23 and y 15, less the scroll offsets. Its width is no image, two
    // characters of 7 and 2 more pixels.
    EXPECT_EQ(rect, wxRect(23 - 5, 15 - 15, 0 + 14 + 2, 15));
    EXPECT_FALSE(model->GetBoundingRect(nullptr, rect));
}

TEST_F(TreeListGeometryTest, CellWidthsAddTheTreesParts)
{
    // 3 characters, 10, the expander and 5, two levels of indent.
    EXPECT_EQ(model->GetItemWidth(0, Row("a21")), 21 + 10 + 14 + 2 * 16);
    model->SetItemText(Row("a21"), 1, "abcd");
    EXPECT_EQ(model->GetItemWidth(1, Row("a21")), 28 + 8);
    // A null row measures the whole tree, so the text of a21 two levels down decides the width. In
    // column 0 the same row needs 77 and is cut to 40.
    EXPECT_EQ(model->GetBestColumnWidth(1, nullptr, 1000), 36);
    EXPECT_EQ(model->GetBestColumnWidth(0, nullptr, 40), 40) << "capped at the client width";
}

TEST_F(TreeListGeometryTest, TheEditorSitsOverItsCell)
{
    columns.Set(2, orvTreeListColumnInfo("col2", 100, kAlignRight));
    const auto place = model->BeginEdit(Row("a1"), 2);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->x, 200 - 2) << "2 pixels left of the column";
    EXPECT_EQ(place->y, 15 - 1);
    EXPECT_EQ(place->width, 108);
    EXPECT_EQ(place->height, 15 + 3);
    EXPECT_EQ(place->alignment, kAlignRight);
    EXPECT_EQ(Events(), "BEGIN_LABEL_EDIT a1");
    EXPECT_EQ(listener.events[0].integer, 2);
    // The main column's editor follows the label instead of the column: it starts 5 pixels left of
    // the text and is sized from the row's width. Columns 3 and -1 do not exist, so no edit
    // begins.
    const auto main = model->BeginEdit(Row("a1"), 0);
    ASSERT_TRUE(main);
    EXPECT_EQ(main->x, model->TextX(Row("a1")) - 2 - 1 - 2);
    EXPECT_EQ(main->width, model->RowWidth(Row("a1")) + 8);
    EXPECT_FALSE(model->BeginEdit(Row("a1"), 3));
    EXPECT_FALSE(model->BeginEdit(Row("a1"), -1));
}

TEST_F(TreeListGeometryTest, AVetoedBeginStartsNoEditAndAnEndCanBeVetoed)
{
    listener.handler = [](TreeListEvent& e) {
        e.allowed = false;
        return true;
    };
    EXPECT_FALSE(model->BeginEdit(Row("a1"), 0));
    listener.handler = nullptr;
    ASSERT_TRUE(model->BeginEdit(Row("a1"), 1));
    // OnRenameAccept takes no row or column and applies the text to the cell of the last edit that
    // began, here column 1 of a1. The vetoed begin for column 0 leaves nothing to accept.
    model->OnRenameAccept("new", false);
    EXPECT_EQ(model->GetItemText(Row("a1"), 1), "new");
    model->OnRenameAccept("unchanged", true);
    EXPECT_EQ(model->GetItemText(Row("a1"), 1), "new") << "an unchanged edit applies nothing";
    listener.handler = [](TreeListEvent& e) {
        e.allowed = e.type != TreeListEventType::EndLabelEdit;
        return true;
    };
    model->OnRenameAccept("vetoed", false);
    EXPECT_EQ(model->GetItemText(Row("a1"), 1), "new");
}

// A point in the header and what it hits; minX is the left edge of the column found, the limit for
// dragging its border.
struct BorderCase
{
    int x;
    int column;
    bool onBorder;
    int minX;
};

class TreeListBorderTest : public ::testing::TestWithParam<BorderCase>
{
};

TEST_P(TreeListBorderTest, TwoPixelsFromABorderCount)
{
    TreeListColumns columns;
    columns.Add(orvTreeListColumnInfo("a", 100));
    columns.Add(orvTreeListColumnInfo("hidden", 50, kAlignLeft, -1, false));
    columns.Add(orvTreeListColumnInfo("c", 100));
    const BorderCase& c = GetParam();
    const TreeListColumns::BorderHit hit = columns.HitTestBorder(c.x);
    EXPECT_EQ(hit.column, c.column);
    EXPECT_EQ(hit.onBorder, c.onBorder);
    EXPECT_EQ(hit.minX, c.minX);
}

// The hidden column takes no space, so the borders are at 100 and 200. At 98 and 102 the border
// belongs to the column on its left; at 103 the point is plainly in column 2. Beyond all columns
// the last shown one is named, with minX at the end of the header's columns, 200.
INSTANTIATE_TEST_SUITE_P(Points, TreeListBorderTest,
                         ::testing::Values(BorderCase{102, 0, true, 0}, BorderCase{98, 0, true, 0},
                                           BorderCase{103, 2, false, 100},
                                           BorderCase{97, 0, false, 0},
                                           BorderCase{201, 2, true, 100},
                                           BorderCase{400, 2, false, 200}));

TEST(TreeListHeaderMathTest, DragsKeepSevenPixelsAndTitlesAreCut)
{
    // The line never comes closer than 7 pixels to the column's left edge: 50 is raised to 107,
    // while 180 is kept.
    EXPECT_EQ(TreeListHeaderMath::DragLineX(100, 50) - 100, 7);
    EXPECT_EQ(TreeListHeaderMath::DragLineX(100, 180), 180);
    const auto width = [](const wxString& text) { return static_cast<int>(text.length()) * 7; };
    EXPECT_EQ(TreeListHeaderMath::CutTitle("Size", 60, width), "Size");
    // The full title needs 77 pixels. "File/..." would take 56 of the 60 and is still refused, so
    // some room stays free at the edge. In a column of 20 even the dots, 21 wide, do not fit, yet
    // they are returned.
    EXPECT_EQ(TreeListHeaderMath::CutTitle("File/Folder", 60, width), "File...");
    EXPECT_EQ(TreeListHeaderMath::CutTitle("File/Folder", 20, width), "...");
    EXPECT_EQ(TreeListHeaderMath::TitleTop(0, 24, 13), 5);
}

TEST(TreeListColumnsTest, TheTotalFollowsEveryColumnOperation)
{
    TreeListColumns columns;
    columns.Add(orvTreeListColumnInfo("a", 100));
    columns.Add(orvTreeListColumnInfo("b", 40));
    EXPECT_TRUE(columns.Insert(0, orvTreeListColumnInfo("first", 10)));
    EXPECT_FALSE(columns.Insert(3, orvTreeListColumnInfo("end", 10))) << "appending is Add's";
    // The total goes 10 + 100 + 40 = 150, then 110 once a is 60 wide, 100 once b is 30, and 90
    // when the first column goes. Calls that return false leave it alone.
    EXPECT_EQ(columns.GetTotalWidth(), 150);
    columns.SetWidth(1, 60);
    EXPECT_TRUE(columns.Set(2, orvTreeListColumnInfo("b", 30)));
    EXPECT_FALSE(columns.Set(2, columns.Get(2))) << "a record copied onto itself";
    EXPECT_TRUE(columns.Remove(0));
    EXPECT_FALSE(columns.Remove(5));
    EXPECT_EQ(columns.GetTotalWidth(), 90);
    EXPECT_EQ(columns.Get(7).GetWidth(), 100) << "the invalid column's record";
    EXPECT_EQ(columns.SeparatorPositions(), (std::vector<int>{60, 90}));
}

} // namespace
