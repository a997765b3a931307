// The control as a whole: its two windows laid out under the header, the style
// shared with the rows window, the child cursors and sorting through the control,
// and the image lists it owns or borrows.
#include "TreeListWindowFixture.h"

namespace {

// Tests the control through its public calls, while the fixture supplies the tree, its rows and
// access to the inner rows window. Layout, style and font changes are made on the control and then
// looked for in the header, the rows window or the selection. The remaining tests pin what callers
// get at the edges: a row with no colours set, an invalid item, a column that does not exist, and
// an image list handed over twice.
class TreeListCtrlTest : public TreeListWindowFixture
{
};

TEST_F(TreeListCtrlTest, ResizingKeepsTheRowsBelowTheHeader)
{
    tree->SetSize(500, 350);
    Settle();
    // Both rectangles are built from this one height, so a gap or an overlap between header and
    // rows fails the test.
    const int header = tree->Header().GetSize().y;
    EXPECT_GT(header, 0);
    EXPECT_EQ(tree->Header().GetRect(), wxRect(0, 0, tree->GetClientSize().x, header));
    EXPECT_EQ(RowsWindow().GetRect(),
              wxRect(0, header, tree->GetClientSize().x, tree->GetClientSize().y - header));
    EXPECT_EQ(RowsWindow().GetName(), "wxtreelistmainwindow");
    EXPECT_EQ(tree->Header().GetName(), "wxtreelistctrlcolumntitles");
    EXPECT_EQ(tree->BestSize(), wxSize(200, 200));
}

TEST_F(TreeListCtrlTest, TheStyleIsTheControlsAndTheRowsWindowsTogether)
{
    Fill("a b c");
    tree->SelectAll();
    EXPECT_TRUE(tree->GetWindowStyle() & wxTR_NO_LINES) << "the rows window always has it";
    tree->SetWindowStyle(tree->GetWindowStyle() | wxTR_ROW_LINES);
    EXPECT_EQ(Selected(), "a b c") << "other bits keep the selection";
    EXPECT_TRUE(tree->GetWindowStyle() & wxTR_ROW_LINES);
    // Without wxTR_MULTIPLE the selection of three rows cannot stand, and it is cleared whole, not
    // cut down to one row.
    tree->SetWindowStyle(tree->GetWindowStyle() & ~wxTR_MULTIPLE);
    EXPECT_EQ(Selected(), "");
}

TEST_F(TreeListCtrlTest, ChildCursorsAndSortingWorkThroughTheControl)
{
    Fill("c a B");
    // "B" comes before "a", so the default order goes by character code and not by alphabet.
    tree->SortChildren(Row("root"));
    wxTreeItemIdValue cookie;
    std::string forward;
    for (wxTreeItemId id = tree->GetFirstChild(Row("root"), cookie); id.IsOk();
         id = tree->GetNextChild(Row("root"), cookie))
        forward += Name(id);
    EXPECT_EQ(forward, "Bac");
    // The same cookie serves again, because GetLastChild starts it afresh for the walk back.
    std::string backward;
    for (wxTreeItemId id = tree->GetLastChild(Row("root"), cookie); id.IsOk();
         id = tree->GetPrevChild(Row("root"), cookie))
        backward += Name(id);
    EXPECT_EQ(backward, "caB");
    EXPECT_EQ(tree->GetCount(), 3u);
    EXPECT_EQ(tree->GetChildrenCount(Row("root"), false), 3u);
}

TEST_F(TreeListCtrlTest, ColourIndexesOfAFreshRowMakeItsRecord)
{
    Fill("a");
    EXPECT_EQ(tree->GetItemTextColorIndex(Row("a")),
              Colours().folderMatchPair_.foreground.GetDataIndex());
    // Unlike the text colour, which falls back to the theme's, an unset background reads as 0.
    EXPECT_EQ(tree->GetItemBackgroundColorIndex(Row("a")), 0u);
    EXPECT_EQ(tree->GetItemTextColorIndex(wxTreeItemId()), 0u);
}

TEST_F(TreeListCtrlTest, ColumnsOutsideTheHeaderReadAsInvalid)
{
    // The columns are 0 to 3, so 9 is outside. Note the defaults differ: such a column reads as
    // shown but not editable.
    EXPECT_EQ(tree->GetColumnWidth(9), -1);
    EXPECT_EQ(tree->GetColumnImage(9), -1);
    EXPECT_EQ(tree->GetColumnAlignment(9), 0);
    EXPECT_TRUE(tree->IsColumnShown(9));
    EXPECT_FALSE(tree->IsColumnEditable(9));
    EXPECT_EQ(tree->GetColumnText(9), "");
    tree->SetColumnShown(0, false);
    EXPECT_TRUE(tree->IsColumnShown(0)) << "the main column stays shown";
    tree->SetColumnShown(2, false);
    EXPECT_FALSE(tree->IsColumnShown(2));
    // Index 4 equals the column count, one past the last column.
    tree->InsertColumn(4, orvTreeListColumnInfo("end"));
    EXPECT_EQ(tree->GetColumnCount(), 4) << "inserting at the end does nothing";
}

TEST_F(TreeListCtrlTest, AnOwnedStateListSetAgainStaysAlive)
{
    auto* list = new wxImageList(16, 16);
    list->Add(wxBitmap(16, 16));
    tree->AssignStateImageList(list);
    // The control already owns this list. Freeing the old list before storing the new one would
    // leave it holding a dead pointer, which the image count below would read.
    tree->SetStateImageList(list);
    EXPECT_EQ(tree->GetStateImageList(), list);
    EXPECT_EQ(list->GetImageCount(), 1);
    // Hands ownership to the control again, as the test never deletes the list itself.
    tree->AssignStateImageList(list);
}

TEST_F(TreeListCtrlTest, LineHeightsAndTheFontFollowOneAnother)
{
    Fill("a");
    const int before = tree->ZDx_GetTreeLineHeight();
    EXPECT_EQ(tree->GetLineHeightNew(Row("a")), before);
    wxFont big = tree->GetFont();
    big.SetPointSize(big.GetPointSize() * 2);
    tree->SetFont(big);
    EXPECT_GT(tree->ZDx_GetTreeLineHeight(), before);
    tree->SetIndent(8);
    // The indent does not read back as it was set: 8 comes back as 16.
    EXPECT_EQ(tree->GetIndent(), 16u);
}

} // namespace
