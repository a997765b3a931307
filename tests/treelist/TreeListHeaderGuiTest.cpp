// The header window, painted and clicked: its gradient, separators that follow a
// horizontal scroll, titles cut with "...", and the list column events of clicks,
// right releases, border drags and border double clicks.
#include "TreeListWindowFixture.h"

namespace {

// Events are sent to the header itself at half its height, so cases only choose x. The columns are
// 120 pixels wide, with borders at 120, 240, 360 and 480.
class TreeListHeaderTest : public TreeListWindowFixture
{
protected:
    orvTreeListHeaderWindow& Header() { return tree->Header(); }
    int HeaderHeight() { return Header().GetClientSize().y; }
    void HeaderMouse(wxEventType type, int x)
    {
        Mouse(type, wxPoint(x, HeaderHeight() / 2), false, false, &Header());
    }
    wxColour Border() const { return Col(Current().GetWindowLayout().headerBorder_.GetColor()); }
};

TEST_F(TreeListHeaderTest, PaintsItsGradientSeparatorsAndCutTitles)
{
    tree->SetColumnText(3, "A title far too long for its column");
    const Painted painted = PaintHeader();
    const orvThemes::Gradient& gradient =
        Current().GetWindowLayout().headerBackgroundGradient_.GetGradient();
    const int bottom = HeaderHeight() - 1;
    // The gradient runs upwards, from Start at the bottom to Finish at the top. A tolerance is
    // needed because the outermost pixel rows need not have the pure end colours.
    EXPECT_TRUE(Near(painted.At(100, bottom), Col(gradient.Start), 8)) << "first colour below";
    EXPECT_TRUE(Near(painted.At(100, 0), Col(gradient.Finish), 8)) << "second colour on top";
    for (int x : {120, 240, 360, 480})
        EXPECT_EQ(painted.At(x, bottom / 2), Border()) << "separator at " << x;
    EXPECT_NE(painted.At(121, bottom / 2), Border());
    // The cut title ends in "..." inside its column: its right part is clear of text.
    const wxColour text = Col(Current().GetWindowLayout().headerText_.GetColor());
    // The scan goes from left to right, so the last match is the rightmost text pixel. It must lie
    // past 400, which shows that the title was cut and not dropped, and before 478, clear of the
    // separator.
    int rightmostText = 0;
    for (int x = 360; x < 480; ++x)
        for (int y = 0; y <= bottom; ++y)
            if (Near(painted.At(x, y), text, 40))
                rightmostText = x;
    EXPECT_GT(rightmostText, 400);
    EXPECT_LT(rightmostText, 480 - 2);
    EXPECT_EQ(TreeListHeaderMath::CutTitle(
                  "A title far too long for its column", 120,
                  [this](const wxString& t) { return Header().GetTextExtent(t).x; })
                  .Right(3),
              "...");
}

TEST_F(TreeListHeaderTest, SeparatorsMoveWithAHorizontalScroll)
{
    // The window is narrower than its columns, otherwise there would be nothing to scroll.
    Make(wxTR_HIDE_ROOT | wxTR_MULTIPLE | wxTR_FULL_ROW_HIGHLIGHT, 300, 300);
    Fill("a b");
    int unit = 0;
    RowsWindow().GetScrollPixelsPerUnit(&unit, nullptr);
    // With a unit of 0 the offset would be 0 and the checks below would say nothing about
    // scrolling.
    ASSERT_GT(unit, 0);
    tree->SetHorizontalScrollPosition(5);
    Settle();
    const int offset = 5 * unit;
    const Painted painted = PaintHeader();
    EXPECT_EQ(painted.At(240 - offset, HeaderHeight() / 2), Border());
    // The border under the pointer is the painted one.
    HeaderMouse(wxEVT_LEFT_DOWN, 240 - offset + 1);
    HeaderMouse(wxEVT_LEFT_UP, 240 - offset + 1);
    ASSERT_EQ(Of(wxEVT_LIST_COL_BEGIN_DRAG).size(), 1u);
    EXPECT_EQ(Of(wxEVT_LIST_COL_BEGIN_DRAG)[0].integer, 1);
}

TEST_F(TreeListHeaderTest, ClicksAndRightReleasesNameTheirColumn)
{
    HeaderMouse(wxEVT_LEFT_DOWN, 130);
    HeaderMouse(wxEVT_LEFT_UP, 130);
    HeaderMouse(wxEVT_RIGHT_DOWN, 300);
    HeaderMouse(wxEVT_RIGHT_UP, 300);
    HeaderMouse(wxEVT_RIGHT_UP, 240);
    // The left click is reported on the press and the right click on the release, so five mouse
    // events give three list events. On a border the column to its left is named.
    ASSERT_EQ(Types(), (std::vector<wxEventType>{wxEVT_LIST_COL_CLICK, wxEVT_LIST_COL_RIGHT_CLICK,
                                                 wxEVT_LIST_COL_RIGHT_CLICK}));
    EXPECT_EQ(events[0].integer, 1);
    EXPECT_EQ(events[1].integer, 2);
    EXPECT_EQ(events[2].integer, 1) << "a right release on a border is a right click";
    // Subtracting the header's height makes y negative, as the header lies above the rows.
    EXPECT_EQ(events[0].point.y, HeaderHeight() / 2 - tree->Header().GetSize().y)
        << "the point is relative to the top of the rows";
}

TEST_F(TreeListHeaderTest, ABorderDragResizesItsColumn)
{
    HeaderMouse(wxEVT_LEFT_DOWN, 242);
    // Makes the fixture report the left button as held during the motions; it is reset before the
    // release.
    leftHeld = true;
    HeaderMouse(wxEVT_MOTION, 260);
    HeaderMouse(wxEVT_MOTION, 290);
    leftHeld = false;
    HeaderMouse(wxEVT_LEFT_UP, 290);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front().type, wxEVT_LIST_COL_BEGIN_DRAG);
    EXPECT_EQ(events.back().type, wxEVT_LIST_COL_END_DRAG);
    // Two motions give three dragging events, so one more comes from the press or the release.
    EXPECT_EQ(Of(wxEVT_LIST_COL_DRAGGING).size(), 3u);
    EXPECT_EQ(events.back().integer, 1);
    // The new width is the pointer's x less the column's left edge, 290 - 120 = 170. The 2 pixels
    // between the press and the border are not carried along.
    EXPECT_EQ(tree->GetColumnWidth(1), 290 - 120);
    EXPECT_FALSE(Header().IsDragging());
    events.clear();
    // Dragged left past the column's own left edge, it keeps 7 pixels.
    HeaderMouse(wxEVT_LEFT_DOWN, 290);
    HeaderMouse(wxEVT_MOTION, 40);
    HeaderMouse(wxEVT_LEFT_UP, 40);
    EXPECT_EQ(tree->GetColumnWidth(1), 7);
}

TEST_F(TreeListHeaderTest, ADoubleClickOnABorderSetsTheBestWidthWithoutAnEvent)
{
    Fill("short");
    tree->SetItemText(Row("short"), 1, wxString('W', 200));
    HeaderMouse(wxEVT_LEFT_DCLICK, 240);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(tree->GetColumnWidth(1), RowsWindow().GetClientSize().x) << "capped at the client";
    tree->SetItemText(Row("short"), 1, "WW");
    // The first double click moved the border, so the second has to aim at the column's left edge
    // plus its new width. It also shows that the best width can shrink the column.
    HeaderMouse(wxEVT_LEFT_DCLICK, 120 + RowsWindow().GetClientSize().x);
    EXPECT_EQ(tree->GetColumnWidth(1), RowsWindow().GetTextExtent("WW").x + 8);
}

TEST_F(TreeListHeaderTest, AHeaderWithoutColumnsStillReportsClicks)
{
    // Removing the first column moves the others down, so index 0 is valid until none is left.
    while (tree->GetColumnCount() > 0)
        tree->RemoveColumn(0);
    const Painted painted = PaintHeader();
    EXPECT_NE(painted.At(200, HeaderHeight() / 2), Border()) << "no separators";
    HeaderMouse(wxEVT_LEFT_DOWN, 50);
    ASSERT_EQ(Types(), (std::vector<wxEventType>{wxEVT_LIST_COL_CLICK}));
    // With no column to name, the click carries -1.
    EXPECT_EQ(events[0].integer, -1);
}

} // namespace
