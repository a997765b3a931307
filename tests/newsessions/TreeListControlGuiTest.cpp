// The tree-list control of the folder session window where it differs from the folder
// view's: rows taller than 255 pixels, the folder tree's columns, and the platform's
// look of its header and selection.
#include "ORVThemes/ThemeTestSupport.h"
#include "newsessions/foldermode/CTreeCtrlEx.h"
#include "treelist/orvTreeListMainWindow.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/imaglist.h>
#include <wx/textctrl.h>

namespace {

// Each test gets its own frame, and the controls it makes are children of that frame. They go when
// the frame is destroyed, which is why no test deletes a tree. The frame starts hidden; tests that
// need real layout or painting show it themselves.
class TreeListControlGuiTest : public ::testing::Test
{
protected:
    void TearDown() override { top->Destroy(); }

    // Declared before the frame, so the theme library is in place while the frame and its controls
    // are made.
    themeTest::LibraryScope themes;
    wxFrame* top = new wxFrame(nullptr, wxID_ANY, "tree", wxPoint(0, 0), wxSize(600, 400));
};

// Made either way, the family's trees take the platform's look; the folder view's
// tree-list keeps the theme's.
TEST_F(TreeListControlGuiTest, TheFamilysTreesHaveThePlatformsLook)
{
    auto* made = new zdTreeListControl(top, wxID_ANY);
    EXPECT_TRUE(made->HasPlatformLook());
    // The two-step way: the control has no window until Create succeeds, so a failure there ends
    // the test before the look is asked for.
    auto* byName = new zdTreeListControl;
    ASSERT_TRUE(byName->Create(top));
    EXPECT_TRUE(byName->HasPlatformLook());
    auto* view = new orvTreeListCtrl(4, top, wxID_ANY);
    EXPECT_FALSE(view->HasPlatformLook());
}

// Rows were kept in 8 bits and cut at 255 pixels, so tall images overlapped the next row.
TEST_F(TreeListControlGuiTest, RowsTallerThan255PixelsKeepTheirHeight)
{
    auto* tree = new zdTreeListControl(top, wxID_ANY, wxDefaultPosition, wxSize(500, 300),
                                       wxTR_DEFAULT_STYLE | wxTR_HAS_VARIABLE_ROW_HEIGHT);
    // The image's side and the row height expected for it. The heights equal the image plus a
    // tenth of it in whole numbers: 24 + 2 = 26, 36 + 3 = 39 and 290 + 29 = 319. The last one is
    // the case that does not fit in 8 bits.
    struct Case
    {
        int image;
        int row;
    } const cases[] = {{24, 26}, {36, 39}, {290, 319}};
    for (const Case& c : cases) {
        // All cases share one tree, so the previous root has to go before AddRoot makes the next
        // one.
        tree->DeleteRoot();
        auto* images = new wxImageList(c.image, c.image);
        images->Add(wxBitmap(c.image, c.image));
        // Assign, unlike Set, hands the list over to the control by wxWidgets convention, so the
        // test does not delete it.
        tree->AssignImageList(images);
        // Adds the column on the first pass only; later passes reuse it.
        if (tree->GetColumnCount() == 0)
            tree->AddColumn("Name", 200);
        const wxTreeItemId root = tree->AddRoot("root", 0);
        const wxTreeItemId row = tree->AppendItem(root, "row", 0, 0);
        // Gives the control its idle handling before the row height is read.
        wxTheApp->ProcessIdle();
        EXPECT_EQ(tree->GetLineHeightNew(row), c.row) << c.image;
    }
}

// Counts the text boxes at every depth below the window, not the window itself. A box directly
// inside plus one inside a child panel makes 2. The recursion matters because an editor may sit in
// an inner window of the control and not directly under it.
int TextEditorsBelow(const wxWindow& window)
{
    int count = 0;
    for (const wxWindow* child : window.GetChildren())
        count += (dynamic_cast<const wxTextCtrl*>(child) ? 1 : 0) + TextEditorsBelow(*child);
    return count;
}

// A search from a row wraps round once and ends; with a hidden root it starts at the
// first top-level row, so that row's subtree is searched too.
TEST_F(TreeListControlGuiTest, SearchesEndAndReachTheFirstSubtreeUnderAHiddenRoot)
{
    auto* tree = new zdTreeListControl(top, wxID_ANY, wxDefaultPosition, wxSize(500, 300),
                                       wxTR_DEFAULT_STYLE | wxTR_HIDE_ROOT);
    tree->AddColumn("Name", 200);
    const wxTreeItemId root = tree->AddRoot("root");
    const wxTreeItemId first = tree->AppendItem(root, "first", 0);
    const wxTreeItemId inside = tree->AppendItem(first, "inside", 1);
    const wxTreeItemId last = tree->AppendItem(root, "last", 1);
    // Where the search starts, what it looks for and the row it must return. An invalid start
    // means the top of the tree. From "last", finding "first" needs the wrap, and "missing" must
    // come back invalid instead of circling for ever. From "inside", the search has to leave the
    // subtree to reach "last".
    struct Case
    {
        wxTreeItemId from;
        const char* text;
        wxTreeItemId found;
    } const cases[] = {
        {wxTreeItemId(), "first", first}, {wxTreeItemId(), "inside", inside},
        {last, "first", first},           {last, "missing", wxTreeItemId()},
        {inside, "last", last},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tree->FindItem(c.from, c.text, 0), c.found) << c.text;
}

// Each label edit made a text box that nobody destroyed when the next edit began.
TEST_F(TreeListControlGuiTest, ASecondLabelEditReplacesTheFirstEditor)
{
    auto* tree = new zdTreeListControl(top, wxID_ANY, wxDefaultPosition, wxSize(500, 300),
                                       wxTR_DEFAULT_STYLE | wxTR_EDIT_LABELS);
    tree->AddColumn("Name", 200, wxALIGN_LEFT, -1, true, true);
    const wxTreeItemId root = tree->AddRoot("root");
    const wxTreeItemId one = tree->AppendItem(root, "one", 1);
    const wxTreeItemId two = tree->AppendItem(root, "two", 1);
    // The rows to be edited are children, so they must be unfolded, shown and laid out before an
    // editor can be placed on them.
    tree->ExpandAll(root);
    top->Show();
    wxTheApp->ProcessIdle();
    // No edit is closed before the next begins. The count must be exactly 1 after each: 0 would
    // mean that no editor opened, 2 that the former one stayed. Returning to the first row covers
    // a row that was edited before.
    for (const wxTreeItemId& row : {one, two, one}) {
        tree->EditLabel(row, 0);
        wxTheApp->ProcessIdle();
        EXPECT_EQ(TextEditorsBelow(*tree), 1);
    }
}

TEST_F(TreeListControlGuiTest, ScrollingToTheBottomShowsTheLastRowUntilTheNextAdjustment)
{
    auto* tree = new zdTreeListControl(top, wxID_ANY, wxDefaultPosition, wxSize(500, 300),
                                       wxTR_DEFAULT_STYLE | wxTR_HIDE_ROOT);
    tree->AddColumn("Name", 200);
    const wxTreeItemId root = tree->AddRoot("root");
    wxTreeItemId last;
    // A hundred rows are far more than 300 pixels can show, so the last row starts out of view.
    for (int row = 0; row < 100; ++row)
        last = tree->AppendItem(root, wxString::Format("row %d", row), -1);
    top->Show();
    wxTheApp->ProcessIdle();
    // Sets the remembered position, which UpdateScrollbars then applies. The two assertions below
    // make sure that the later move to the bottom is a real change.
    tree->SetLastVScrollPos(5);
    tree->UpdateScrollbars();
    ASSERT_EQ(tree->ZDx_GetVScroolPos(), 5);
    ASSERT_FALSE(tree->IsVisible(last));

    // Moves the view without replacing the remembered position, so the next UpdateScrollbars goes
    // back to row position 5.
    tree->ScrollToBottom();
    EXPECT_TRUE(tree->IsVisible(last));
    EXPECT_GT(tree->ZDx_GetVScroolPos(), 5);
    tree->UpdateScrollbars();
    EXPECT_EQ(tree->ZDx_GetVScroolPos(), 5) << "the remembered position comes back";

    tree->DeleteRoot();
    tree->ScrollToBottom();
    EXPECT_EQ(tree->ZDx_GetVScroolPos(), 0) << "no rows, no bars";
}

// The control with its rows window reachable, to paint it off screen.
class PaintableTreeListControl : public zdTreeListControl
{
public:
    using zdTreeListControl::zdTreeListControl;
    // Dereferences the inherited pointer without a check, so it is for a control that has been
    // created.
    orvTreeListMainWindow& RowsWindow() const { return *m_mainWin; }
};

// Paints the rows into a bitmap and returns the colour at x, halfway down the given row: a row at
// y 20 with height 20 is read at y 30. The bitmap is as large as the rows window's client area, so
// the row must be in view and x inside that width.
wxColour TreeListControlRowPixel(PaintableTreeListControl& tree, const wxTreeItemId& row, int x)
{
    wxRect rect;
    tree.GetBoundingRect(row, rect);
    wxBitmap bitmap(tree.RowsWindow().GetClientSize());
    {
        // The inner block ends the drawing context, which releases the bitmap before it is
        // converted to an image.
        wxMemoryDC dc(bitmap);
        tree.RowsWindow().DrawVisibleRows(dc);
    }
    const wxImage image = bitmap.ConvertToImage();
    const int y = rect.y + rect.height / 2;
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

TEST_F(TreeListControlGuiTest, FixedRowColoursArePaintedAndReadBackOverTheTheme)
{
    auto* tree =
        new PaintableTreeListControl(top, wxID_ANY, wxDefaultPosition, wxSize(500, 300),
                                     wxTR_DEFAULT_STYLE | wxTR_HIDE_ROOT | wxTR_FULL_ROW_HIGHLIGHT);
    tree->AddColumn("Name", 400);
    const wxTreeItemId root = tree->AddRoot("root");
    const wxTreeItemId plain = tree->AppendItem(root, "plain", -1);
    const wxTreeItemId coloured = tree->AppendItem(root, "coloured", -1);
    top->Show();
    wxTheApp->ProcessIdle();
    // The untouched row supplies the reference colours, so the test holds for whatever theme is
    // loaded. The assertions that follow check that the getter, the window and the painted pixel
    // agree before anything is changed.
    const wxColour themeText = tree->GetItemTextColour(plain);
    const wxColour themeBackground = tree->GetItemBackgroundColour(plain);
    ASSERT_TRUE(themeText.IsOk());
    ASSERT_EQ(themeBackground, tree->RowsWindow().GetBackgroundColour());
    // At 380 the pixel is still within the 400-pixel column but well past the short label, so it
    // shows background and not text.
    ASSERT_EQ(TreeListControlRowPixel(*tree, plain, 380), themeBackground);

    const wxColour text(10, 200, 30);
    const wxColour background(250, 20, 140);
    // Sets an index colour beneath the fixed one. The fixed colour must win while it is set, and
    // the index colour is what remains once it is removed.
    tree->SetItemBackgroundColorIndex(coloured, 1);
    tree->SetItemTextColour(coloured, text);
    tree->SetItemBackgroundColour(coloured, background);
    wxTheApp->ProcessIdle();
    EXPECT_EQ(tree->GetItemTextColour(coloured), text);
    EXPECT_EQ(tree->GetItemBackgroundColour(coloured), background);
    EXPECT_EQ(TreeListControlRowPixel(*tree, coloured, 380), background);
    EXPECT_EQ(tree->GetItemTextColour(plain), themeText) << "other rows keep the theme";
    EXPECT_EQ(TreeListControlRowPixel(*tree, plain, 380), themeBackground);

    // A null colour removes the fixed one. The text returns to the theme's, while the background
    // is merely checked to differ from the fixed colour, since this row still has index 1.
    tree->SetItemTextColour(coloured, wxNullColour);
    tree->SetItemBackgroundColour(coloured, wxNullColour);
    EXPECT_EQ(tree->GetItemTextColour(coloured), themeText);
    EXPECT_NE(tree->GetItemBackgroundColour(coloured), background)
        << "back to the theme's index colour";
    // An invalid item is answered with a null colour.
    EXPECT_EQ(tree->GetItemTextColour(wxTreeItemId()), wxNullColour);
}

TEST_F(TreeListControlGuiTest, TheFolderTreeMakesItsStandardColumns)
{
    auto* tree = new CTreeCtrlEx(top, 10025, wxDefaultPosition, wxSize(100, 100), 0);
    ASSERT_EQ(tree->GetColumnCount(), 5);
    const char* const titles[] = {"File/Folder", "Size", "Date", "CRC", "Type"};
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(tree->GetColumnText(column), titles[column]);
    // Seven groups of key, flags and width, where -1 is a width not yet set. Keys 1 to 3 are shown
    // and 4 to 7 are not, although the control has just five columns: keys and column positions
    // are different numbers.
    EXPECT_EQ(tree->SaveColumnsData(), "1|1|-1|2|1|-1|3|1|-1|4|0|-1|5|0|-1|6|0|-1|7|0|-1");
    EXPECT_TRUE(tree->IsColOn(1));
    EXPECT_FALSE(tree->IsColOn(4));
    EXPECT_EQ(tree->GetName(), "treelistctrl");
    EXPECT_EQ(tree->GetItemCount(), 5);
    // With reverse 0 a key gives its column position, otherwise a position gives its key. Key 6 is
    // at position 4, and position 2 holds key 3. Key 5 is known but has no column, hence -1; key 9
    // and position 7 do not exist, hence 0.
    struct Lookup
    {
        int key;
        int reverse;
        int answer;
    } const lookups[] = {{6, 0, 4}, {5, 0, -1}, {9, 0, 0}, {4, 1, 6}, {2, 1, 3}, {7, 1, 0}};
    for (const Lookup& l : lookups)
        EXPECT_EQ(tree->GetColPos(l.key, l.reverse), l.answer) << l.key << " " << l.reverse;
    // The second argument picks what is counted: 0 gives the three shown columns, 1 gives all
    // seven keys.
    unsigned short count = 0;
    tree->GetColSepCount(count, 0);
    EXPECT_EQ(count, 3);
    tree->GetColSepCount(count, 1);
    EXPECT_EQ(count, 7);
    stDirTreeColumnData record;
    // The record is a copy: changing it has no effect on the tree until SetColumnData stores it.
    ASSERT_TRUE(tree->GetColumnData(4, record));
    record.flags = stDirTreeColumnData::kShown;
    record.width = 66;
    EXPECT_TRUE(tree->SetColumnData(4, record));
    int fallback = 50, position = -9;
    // The stored width wins over the fallback, and key 4 reports position 3. Key 1 has no width
    // yet and takes the fallback of 50, while key 5 has no column and gives 0.
    EXPECT_EQ(tree->GetColumnWidthByID(4, &fallback, &position), 66);
    EXPECT_EQ(position, 3);
    EXPECT_EQ(tree->GetColumnWidthByID(1, &fallback, &position), 50) << "no width set yet";
    EXPECT_EQ(tree->GetColumnWidthByID(5, &fallback, &position), 0);
    EXPECT_FALSE(tree->GetColumnData(8, record));

    // A locked column snaps back to its stored width.
    tree->SetPendingColumnState("2|17|90");
    // Applies the pending text: key 2, which is column 1, gets width 90 and flags 17 instead of 1,
    // and then answers as locked.
    tree->ReadColumnsData();
    bool locked = false;
    // The refused change returns 0 and leaves 90 in place. The accepted one further down returns
    // 3, the key of column 2.
    EXPECT_EQ(tree->SetColumnWidthInList(1, 40, &locked), 0);
    EXPECT_TRUE(locked);
    EXPECT_EQ(tree->GetColumnWidth(1), 90);
    EXPECT_EQ(tree->SetColumnWidthInList(2, 70, &locked), 3);
    EXPECT_EQ(tree->GetColumnWidth(2), 70);
}

} // namespace
