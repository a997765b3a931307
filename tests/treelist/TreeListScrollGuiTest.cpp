// Scroll positions that side-by-side panes set to keep in step, page scrolling, and
// rows that are where they are painted right after they change.
#include "TreeListWindowFixture.h"

#include "treelist/model/FolderSelection.h"

namespace {

class TreeListScrollTest : public TreeListWindowFixture
{
protected:
    static std::string Rows(int count)
    {
        std::string outline;
        for (int i = 0; i < count; ++i)
            outline += "row" + std::to_string(i) + " ";
        return outline;
    }
    // A second control beside the first, with the same rows.
    TestTreeList* Neighbour(int count)
    {
        auto* other = new TestTreeList(4, frame, wxID_ANY, wxPoint(0, 0), wxSize(300, 300),
                                       wxTR_HIDE_ROOT | wxTR_MULTIPLE | wxTR_FULL_ROW_HIGHLIGHT);
        for (int i = 0; i < 4; ++i)
            other->AddColumn(wxString::Format("Column %d", i), 120);
        const wxTreeItemId root = other->AddRoot("root");
        for (int i = 0; i < count; ++i)
            other->AppendItem(root, wxString::Format("row%d", i), -1);
        Settle();
        return other;
    }
    static int ViewY(orvTreeListCtrl& control) { return control.ZDx_GetVScroolPos(); }
};

TEST_F(TreeListScrollTest, TwoControlsFollowOneAnother)
{
    Make(wxTR_HIDE_ROOT | wxTR_MULTIPLE | wxTR_FULL_ROW_HIGHLIGHT, 300, 300);
    Fill(Rows(100));
    TestTreeList* other = Neighbour(100);
    tree->SetVerticalScrollPosition(30);
    other->SetVerticalScrollPosition(tree->GetScrollPos(wxVERTICAL));
    EXPECT_EQ(ViewY(*tree), 30);
    EXPECT_EQ(ViewY(*other), 30);
    EXPECT_EQ(other->SavedV(), 30);
    tree->SetHorizontalScrollPosition(10);
    other->SetHorizontalScrollPosition(tree->GetScrollPos(wxHORIZONTAL));
    EXPECT_EQ(other->GetScrollPos(wxHORIZONTAL), 10);
    EXPECT_EQ(ViewY(*other), 30) << "the vertical position stays";
    Settle();
    EXPECT_EQ(ViewY(*other), 30) << "and survives the next layout pass";
}

// A pane scrolled to its end by its bar gives its neighbour a position the neighbour
// reaches too: the last rows stand side by side.
TEST_F(TreeListScrollTest, ANeighbourFollowsAControlScrolledToItsEnd)
{
    Make(wxTR_HIDE_ROOT | wxTR_MULTIPLE | wxTR_FULL_ROW_HIGHLIGHT, 300, 300);
    Fill(Rows(100));
    TestTreeList* other = Neighbour(100);
    RowsWindow().Scroll(-1, 1000);
    ASSERT_GT(ViewY(*tree), 0);
    other->SetVerticalScrollPosition(tree->GetScrollPos(wxVERTICAL));
    EXPECT_EQ(ViewY(*other), ViewY(*tree));
    Settle();
    EXPECT_EQ(ViewY(*other), ViewY(*tree)) << "and after the next layout pass";
}

TEST_F(TreeListScrollTest, VerticalPositionsAreClampedAndHorizontalOnesKeptAsGiven)
{
    Make(wxTR_HIDE_ROOT | wxTR_MULTIPLE | wxTR_FULL_ROW_HIGHLIGHT, 300, 300);
    Fill(Rows(100));
    tree->SetVerticalScrollPosition(-5);
    EXPECT_EQ(tree->SavedV(), 0);
    EXPECT_EQ(ViewY(*tree), 0);
    tree->SetVerticalScrollPosition(1000);
    const int end =
        RowsWindow().GetScrollRange(wxVERTICAL) - RowsWindow().GetScrollThumb(wxVERTICAL);
    EXPECT_EQ(tree->SavedV(), end) << "the bar's last position";
    EXPECT_EQ(ViewY(*tree), end);
    tree->SetHorizontalScrollPosition(-5);
    EXPECT_EQ(tree->SavedH(), -5);
    EXPECT_EQ(tree->GetScrollPos(wxHORIZONTAL), 0);
}

// A horizontal position clamped by the number of rows would keep a pane of three
// rows from following its neighbour sideways.
TEST_F(TreeListScrollTest, APaneWithFewRowsFollowsAHorizontalScroll)
{
    Make(wxTR_HIDE_ROOT | wxTR_MULTIPLE | wxTR_FULL_ROW_HIGHLIGHT, 300, 300);
    Fill(Rows(3));
    tree->SetHorizontalScrollPosition(20);
    EXPECT_EQ(tree->GetScrollPos(wxHORIZONTAL), 20);
    int position = 500;
    RowsWindow().CorrectScrollPos(position, wxHORIZONTAL);
    int unit = 0;
    RowsWindow().GetScrollPixelsPerUnit(&unit, nullptr);
    EXPECT_EQ(position, (480 + 2) / unit - RowsWindow().GetScrollPageSize(wxHORIZONTAL));
}

TEST_F(TreeListScrollTest, KeyScrollPagesAndIgnoresOtherKeys)
{
    Make(wxTR_HIDE_ROOT | wxTR_MULTIPLE | wxTR_FULL_ROW_HIGHLIGHT, 300, 300);
    Fill(Rows(100));
    const int page = RowsWindow().GetScrollPageSize(wxVERTICAL);
    ASSERT_GT(page, 1);
    tree->KeyScroll(WXK_PAGEDOWN);
    Settle();
    EXPECT_EQ(ViewY(*tree), page);
    tree->KeyScroll('a');
    tree->KeyScroll(WXK_DOWN);
    Settle();
    EXPECT_EQ(ViewY(*tree), page);
    tree->KeyScroll(WXK_PAGEUP);
    Settle();
    EXPECT_EQ(ViewY(*tree), 0);
}

// A pane scrolled by its keys (a row brought into view) or by its bar stays there when
// its rows change: the next layout pass put it back where it was last set from outside.
TEST_F(TreeListScrollTest, APaneScrolledFromWithinStaysThereWhenItsRowsChange)
{
    for (const bool byBar : {false, true}) {
        SCOPED_TRACE(byBar ? "the bar a page down" : "a row brought into view");
        Make(wxTR_HIDE_ROOT | wxTR_MULTIPLE | wxTR_FULL_ROW_HIGHLIGHT, 300, 300);
        Fill(Rows(100));
        Settle();
        if (byBar) {
            wxScrollWinEvent page(wxEVT_SCROLLWIN_PAGEDOWN, 0, wxVERTICAL);
            page.SetEventObject(&RowsWindow());
            RowsWindow().GetEventHandler()->ProcessEvent(page);
        } else {
            tree->EnsureVisible(Row("row80"));
        }
        Settle();
        const int scrolled = ViewY(*tree);
        ASSERT_GT(scrolled, 0);
        tree->AppendItem(Row("root"), "added", -1);
        Settle();
        EXPECT_EQ(ViewY(*tree), scrolled);
    }
}

TEST_F(TreeListScrollTest, EnsureVisibleScrollsARowIntoViewAndExpandsItsParents)
{
    Make(wxTR_HIDE_ROOT | wxTR_MULTIPLE | wxTR_FULL_ROW_HIGHLIGHT, 300, 300);
    Fill(Rows(60) + "deep(inner(leaf))", false);
    tree->EnsureVisible(Row("leaf"));
    EXPECT_TRUE(tree->IsExpanded(Row("inner")));
    EXPECT_TRUE(tree->IsExpanded(Row("deep")));
    EXPECT_TRUE(tree->IsVisible(Row("leaf")));
    EXPECT_FALSE(tree->IsVisible(Row("row0")));
    EXPECT_EQ(Name(tree->GetFirstVisibleItem()), Name(tree->GetNextVisible(tree->GetRootItem())));
}

// Rows laid out from y 2 but painted from y 0 would put a hit test and the editor 2
// pixels below the painted row right after a change.
TEST_F(TreeListScrollTest, RowsAreWherePaintedRightAfterAChange)
{
    Fill("a(a1) b c");
    tree->Collapse(Row("a"));
    Settle();
    tree->Expand(Row("a"));
    const wxTreeItemId added = tree->InsertItem(Row("root"), Row("a"), "added", -1);
    rows["added"] = added;
    tree->SelectItem(added);
    wxRect rect;
    ASSERT_TRUE(tree->GetBoundingRect(added, rect));
    const Painted painted = PaintRows();
    const wxColour active = Col(FolderSelection(Colours()).fill);
    int top = -1;
    for (int y = 0; y < painted.image.GetHeight() && top < 0; ++y)
        if (painted.At(400, y) == active)
            top = y;
    EXPECT_EQ(top, rect.y);
    int flags = 0, column = 0;
    EXPECT_EQ(Name(tree->HitTest(wxPoint(60, top + 1), flags, column)), "added");
    EXPECT_EQ(Name(tree->HitTest(wxPoint(60, top - 2), flags, column)), "a1");
}

} // namespace
