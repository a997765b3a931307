// The rows window under the mouse, as the toolkit delivers presses, releases, double
// clicks and motions: expanders, selection on press or release, right clicks and the
// menu, double clicks below the rows, and the drag threshold.
#include "TreeListWindowFixture.h"

namespace {

// Sends presses, releases, motions and double clicks to the rows window and checks three results:
// which rows are selected, which are expanded and which tree events were recorded. The events pile
// up in one list, so a test clears it or notes its size before the step it wants to judge alone.
// Drags also depend on leftHeld, which goes on after the press and before the motions, and off
// again before the release.
class TreeListMouseTest : public TreeListWindowFixture
{
protected:
    wxPoint Label(const std::string& name) { return RowPoint(name, 60); }
    // Returns the event types recorded from index from onwards; with three events noted before a
    // step and one sent by it, only the fourth comes back. The index must not exceed the number of
    // events, or the iterator range is invalid.
    std::vector<wxEventType> Since(size_t from) const
    {
        std::vector<wxEventType> types = Types();
        return {types.begin() + static_cast<long>(from), types.end()};
    }
};

TEST_F(TreeListMouseTest, TheExpanderTogglesWithoutSelectingAndItsDoubleClickDoesNotActivate)
{
    Make(wxTR_HIDE_ROOT | wxTR_MULTIPLE | wxTR_TWIST_BUTTONS | wxTR_FULL_ROW_HIGHLIGHT);
    Fill("a(a1) b");
    // The expander is centred on RowX, so a point at this x hits it and not the label.
    const int x = RowsWindow().Rows().RowX(static_cast<orvTreeListItem*>(Row("a").GetID()));
    const wxPoint expander = RowPoint("a", x);
    Click(expander);
    EXPECT_FALSE(tree->IsExpanded(Row("a")));
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(Types(),
              (std::vector<wxEventType>{wxEVT_TREE_ITEM_COLLAPSING, wxEVT_TREE_ITEM_COLLAPSED}));
    events.clear();
    // The row is collapsed by now. The press within the double click expands it; if the double
    // click toggled as well, the row would end up collapsed again.
    DoubleClick(expander);
    EXPECT_TRUE(tree->IsExpanded(Row("a"))) << "the press toggles, the double click nothing";
    EXPECT_TRUE(Of(wxEVT_TREE_ITEM_ACTIVATED).empty());
    EXPECT_EQ(Selected(), "");
}

TEST_F(TreeListMouseTest, MultipleSelectionByPressReleaseShiftAndControl)
{
    Fill("a b c d e");
    Click(Label("a"));
    EXPECT_EQ(Selected(), "a");
    Mouse(wxEVT_LEFT_DOWN, Label("c"), false, true);
    EXPECT_EQ(Selected(), "a c") << "Ctrl adds on the press";
    Mouse(wxEVT_LEFT_UP, Label("c"), false, true);
    // Row a is selected but c was pressed last, so the press changes nothing yet and the release
    // reduces "a c" to "a".
    Mouse(wxEVT_LEFT_DOWN, Label("a"));
    EXPECT_EQ(Selected(), "a c") << "a press on a selected row that is not current waits";
    Mouse(wxEVT_LEFT_UP, Label("a"));
    EXPECT_EQ(Selected(), "a") << "the release selects it alone";
    Mouse(wxEVT_LEFT_DOWN, Label("d"), true);
    Mouse(wxEVT_LEFT_UP, Label("d"), true);
    EXPECT_EQ(Selected(), "a b c d") << "Shift ranges from the anchor";
    Mouse(wxEVT_LEFT_DOWN, Label("b"), false, true);
    EXPECT_EQ(Selected(), "a b c d");
    Mouse(wxEVT_LEFT_UP, Label("b"), false, true);
    EXPECT_EQ(Selected(), "a c d") << "Ctrl on a selected row removes it on the release";
    // Row b was just taken out of the selection, yet GetSelection names it: with multiple
    // selection the result need not be a selected row.
    EXPECT_EQ(Name(tree->GetSelection()), "b");
}

TEST_F(TreeListMouseTest, ClicksOnTheCurrentRowKeepTheSelection)
{
    Fill("a b");
    Click(Label("a"));
    // Drops the events of the first click, whose SEL_CHANGING would otherwise fail the check
    // below.
    events.clear();
    Click(Label("a"));
    EXPECT_EQ(Selected(), "a");
    EXPECT_TRUE(Of(wxEVT_TREE_SEL_CHANGING).empty());
}

TEST_F(TreeListMouseTest, SingleSelectionIgnoresTheModifiers)
{
    Make(wxTR_HIDE_ROOT | wxTR_FULL_ROW_HIGHLIGHT);
    Fill("a b c");
    Click(Label("a"));
    // With multiple selection Shift would range from a to c; without wxTR_MULTIPLE only c stays
    // selected.
    Click(Label("c"), true);
    EXPECT_EQ(Selected(), "c");
    Click(Label("b"), false, true);
    EXPECT_EQ(Selected(), "b");
}

TEST_F(TreeListMouseTest, ARightPressSelectsBeforeTheRightClickAndTheReleaseOpensTheMenu)
{
    Fill("a b");
    Mouse(wxEVT_RIGHT_DOWN, Label("b"));
    EXPECT_EQ(Types(), (std::vector<wxEventType>{wxEVT_TREE_SEL_CHANGING, wxEVT_TREE_SEL_CHANGED,
                                                 wxEVT_TREE_ITEM_RIGHT_CLICK}));
    EXPECT_EQ(Selected(), "b");
    // Three events are recorded so far, so Since(before) shows what the release alone sends.
    const size_t before = events.size();
    Mouse(wxEVT_RIGHT_UP, Label("b") + wxPoint(3, 1));
    ASSERT_EQ(Since(before), (std::vector<wxEventType>{wxEVT_TREE_ITEM_MENU}));
    EXPECT_EQ(events.back().item, "b");
    // The menu carries the point of the release, three pixels right of and one below the press.
    EXPECT_EQ(events.back().point, Label("b") + wxPoint(3, 1));
    EXPECT_EQ(events.back().integer, 0) << "the column under the pointer";
}

TEST_F(TreeListMouseTest, ADoubleClickBelowTheRowsUnselectsAllAndActivatesNothing)
{
    Fill("a b");
    Click(Label("a"));
    events.clear();
    // Five pixels above the lower edge of the window, which is below both rows.
    DoubleClick(wxPoint(60, RowsWindow().GetClientSize().y - 5));
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(Types(), (std::vector<wxEventType>{wxEVT_TREE_SEL_CHANGING, wxEVT_TREE_SEL_CHANGED,
                                                 wxEVT_TREE_ITEM_ACTIVATED}));
    // The activation event is still sent, after the unselecting, but it carries no row, which is
    // recorded as "-".
    EXPECT_EQ(events.back().item, "-");
}

TEST_F(TreeListMouseTest, ADoubleClickOnARowActivatesIt)
{
    Fill("a(a1) b");
    DoubleClick(Label("a"));
    // An assertion, because the next line reads element 0.
    ASSERT_EQ(Of(wxEVT_TREE_ITEM_ACTIVATED).size(), 1u);
    EXPECT_EQ(Of(wxEVT_TREE_ITEM_ACTIVATED)[0].item, "a");
    EXPECT_FALSE(tree->IsExpanded(Row("a"))) << "nobody answered: the row toggles";
}

TEST_F(TreeListMouseTest, ADragStartsOnlyFourPixelsDown)
{
    Fill("a b c");
    const wxPoint start = Label("a");
    Mouse(wxEVT_LEFT_DOWN, start);
    leftHeld = true;
    // This first motion records where the drag would start; the later ones are measured against
    // it.
    Mouse(wxEVT_MOTION, start);
    Mouse(wxEVT_MOTION, start + wxPoint(3, 0));
    // Three pixels both ways are about 4.2 in a straight line, more than the 4 that start the drag
    // below, so the threshold is not the straight distance.
    Mouse(wxEVT_MOTION, start + wxPoint(3, 3));
    EXPECT_TRUE(Of(wxEVT_TREE_BEGIN_DRAG).empty());
    Mouse(wxEVT_MOTION, start + wxPoint(0, 4));
    ASSERT_EQ(Of(wxEVT_TREE_BEGIN_DRAG).size(), 1u);
    EXPECT_EQ(Of(wxEVT_TREE_BEGIN_DRAG)[0].item, "a");
    EXPECT_TRUE(RowsWindow().HasCapture());
    leftHeld = false;
    Mouse(wxEVT_LEFT_UP, Label("c"));
    ASSERT_EQ(Of(wxEVT_TREE_END_DRAG).size(), 1u);
    // The end event names the row under the release, not the dragged row a.
    EXPECT_EQ(Of(wxEVT_TREE_END_DRAG)[0].item, "c");
    EXPECT_FALSE(RowsWindow().HasCapture());
}

TEST_F(TreeListMouseTest, AClickThatMovedALittleStartsNoDragLater)
{
    Fill("a b c");
    Mouse(wxEVT_LEFT_DOWN, Label("a"));
    leftHeld = true;
    Mouse(wxEVT_MOTION, Label("a"));
    leftHeld = false;
    Mouse(wxEVT_LEFT_UP, Label("a"));
    Mouse(wxEVT_LEFT_DOWN, Label("c"));
    leftHeld = true;
    // Measured from the start recorded on a, this point would be two rows down and begin a drag at
    // once.
    Mouse(wxEVT_MOTION, Label("c"));
    EXPECT_TRUE(Of(wxEVT_TREE_BEGIN_DRAG).empty()) << "a new motion records a new start";
    leftHeld = false;
    Mouse(wxEVT_LEFT_UP, Label("c"));
}

TEST_F(TreeListMouseTest, TheControlSeesMouseEventsFirst)
{
    Fill("a b");
    // The handler does not call Skip(), so the event ends here and the rows window never selects.
    tree->Bind(wxEVT_LEFT_DOWN, [](wxMouseEvent&) {});
    Click(Label("a"));
    EXPECT_EQ(Selected(), "") << "a handler of the control took the press";
}

} // namespace
