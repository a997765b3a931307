// The folder result tree of a folder compare window: its columns, their width layout
// and header handling, and the rows it adds from a real comparison.
#include "SessionWindowTest.h"
#include "folders/FolderEngineFixture.h"
#include "folders/directory_result_file_data.h"
#include "folderview/model/FolderRowColours.h"
#include "newsessions/foldermode/CTreeCtrlEx.h"
#include "services/zdxEvents.h"
#include "textview/CZD_TreeCombo.h"

#include <wx/listbase.h>

#include <sys/stat.h>

namespace {

// Builds folder trees under the fixture's window, feeds them synthesized wx events and checks what
// comes back. Settings such as compareMode, autoResize or singlePaneLoad go in through parent, and
// the tree's requests come out in parent's lists, such as scrolls, sorts and rowMenus. Events go
// through ProcessEvent, so their handlers have finished before the next check. Tests that need
// rows make real folders, run the comparison engine and pass its records to AppendTreeListItem.
// Rows refer back to those records, so the records must live as long as the rows are used.
class CTreeCtrlExGuiTest : public SessionWindowTest
{
protected:
    // The compare mode is passed at construction, so a test must set parent->compareMode before it
    // calls this. The tree is not deleted here, because a wx child window is destroyed with its
    // parent.
    CTreeCtrlEx* Tree(int side, const wxString& header, int initialSize = 300)
    {
        return new CTreeCtrlEx(initialSize, parent, parent, parent->compareMode, wxID_ANY, side,
                               wxDefaultPosition, wxSize(600, 300), 0, wxDefaultValidator, "tree",
                               header);
    }

    // What the header window sends; true when the tree let it through.
    bool Header(CTreeCtrlEx& tree, wxEventType type, int column)
    {
        // A wx notify event starts out allowed, so false means that a handler vetoed it. An event
        // that nothing handles also returns true.
        wxListEvent event(type, tree.GetId());
        event.SetEventObject(&tree);
        // This is the zero-based position in the header, not the column id: with the header
        // "1|1|150|2|17|55", position 1 is the column with id 2.
        event.SetColumn(column);
        tree.GetEventHandler()->ProcessEvent(event);
        return event.IsAllowed();
    }

    static int WidthSum(const CTreeCtrlEx& tree)
    {
        int sum = 0;
        for (int column = 0; column < static_cast<int>(tree.GetColumnCount()); ++column)
            sum += tree.GetColumnWidth(column);
        return sum;
    }
};

TEST_F(CTreeCtrlExGuiTest, ASideTreeHasItsSessionColumnsUnderADirectoryRoot)
{
    // An empty header string gives the default columns. Ids and positions differ by one there: id
    // 5 stands at position 4 and id 7 at 6.
    CTreeCtrlEx* tree = Tree(1, wxString());
    ASSERT_EQ(tree->GetColumnCount(), 7u);
    EXPECT_EQ(tree->GetItemText(tree->GetRootItem(), 0), "Directory Root");
    EXPECT_EQ(tree->Columns().PositionOf(5), 4);
    EXPECT_EQ(tree->Columns().PositionOf(7), 6);
    parent->compareMode = 2;
    EXPECT_EQ(Tree(2, wxString())->Columns().PositionOf(5), -1) << "no Action column in 3-way";
}

TEST_F(CTreeCtrlExGuiTest, TheFirstLayoutKeepsStoredWidthsAndLaterOnesFitThePane)
{
    // The string is read in threes, beginning with the id and ending with the width, so "2|1|55"
    // gives column 2 a width of 55.
    CTreeCtrlEx* tree = Tree(1, "1|1|150|2|1|55|3|1|70");
    tree->FMSSetColumnWidthForAll(0, -1, 0);
    EXPECT_EQ(tree->GetColumnWidth(0), 150);
    EXPECT_EQ(tree->GetColumnWidth(1), 55);
    EXPECT_EQ(tree->GetColumnWidth(2), 70);

    // The first layout has used up the stored widths, so this second call has to compute them. Of
    // 1200 / 2 = 600 pixels 590 can be shared, and the columns end at 588 in total.
    parent->autoResize = true;
    parent->folderWindowWidth = 1200; // half for each pane: 600, 590 to share
    tree->FMSSetColumnWidthForAll(0, -1, 0);
    EXPECT_EQ(WidthSum(*tree), 588) << "the name column takes what size and date leave";
    EXPECT_GE(tree->GetColumnWidth(0), 78);
    // The column record must follow the width on screen, since a later show or hide takes the
    // width from the record.
    EXPECT_EQ(tree->Columns().Find(1)->width, tree->GetColumnWidth(0));

    // Not a folder compare window: nothing changes.
    parent->folderWindowWidth = -1;
    // The width is moved 7 away from the fitted one first, so a layout that still ran would show
    // by setting it back.
    const int name = tree->GetColumnWidth(0);
    tree->SetColumnWidth(0, name + 7);
    tree->FMSSetColumnWidthForAll(0, -1, 0);
    EXPECT_EQ(tree->GetColumnWidth(0), name + 7);
}

TEST_F(CTreeCtrlExGuiTest, ALockedColumnSnapsBackAndADraggedOneEvensThePanes)
{
    // The 17 in the second group is what locks column 2, as the kLocked check below confirms.
    // Column 1 has 1 there and stays free to drag.
    CTreeCtrlEx* tree = Tree(1, "1|1|150|2|17|55|3|1|70");
    tree->FMSSetColumnWidthForAll(0, -1, 0);
    // Switched on before the locked drag, so the empty equalColumns list shows the lock at work
    // and not a disabled sync.
    parent->syncColumnWidths = true;
    tree->SetColumnWidth(1, 99); // as the header window does while the border moves
    EXPECT_FALSE(Header(*tree, wxEVT_LIST_COL_END_DRAG, 1));
    EXPECT_EQ(tree->GetColumnWidth(1), 55);
    EXPECT_TRUE(parent->equalColumns.empty());

    // A free column passes its new width on while the drag is still going. The tree reports column
    // id 1 for position 0 and writes 222 to its own record as well.
    EXPECT_TRUE(Header(*tree, wxEVT_LIST_COL_BEGIN_DRAG, 0));
    tree->SetColumnWidth(0, 222);
    EXPECT_TRUE(Header(*tree, wxEVT_LIST_COL_DRAGGING, 0));
    ASSERT_EQ(parent->equalColumns.size(), 1u);
    EXPECT_EQ(parent->equalColumns[0].width, 222);
    EXPECT_EQ(parent->equalColumns[0].columnId, 1);
    EXPECT_EQ(tree->Columns().Find(1)->width, 222);

    // Hidden, the column closes but its record keeps width and lock.
    tree->ShowHideColumn(2, false);
    // A hidden column keeps its place with width 0, so the positions of the columns after it don't
    // shift. Showing it again restores 55 from the record.
    EXPECT_EQ(tree->GetColumnWidth(1), 0);
    EXPECT_EQ(tree->Columns().Find(2)->width, 55);
    EXPECT_TRUE(tree->Columns().Find(2)->flags & stDirTreeColumnData::kLocked);
    EXPECT_FALSE(tree->IsColOn(2));
    tree->ShowHideColumn(2, true);
    EXPECT_EQ(tree->GetColumnWidth(1), 55);
    EXPECT_TRUE(tree->IsColOn(2));
}

TEST_F(CTreeCtrlExGuiTest, HeaderClicksSortAndOpenTheColumnChooser)
{
    CTreeCtrlEx* tree = Tree(2, "1|1|150|2|17|55|3|1|70");
    // The click on position 1 must arrive in sorts as column id 2. The right click opens the
    // column menu and also sets the column that LockColumn works on later.
    Header(*tree, wxEVT_LIST_COL_CLICK, 1);
    Header(*tree, wxEVT_LIST_COL_RIGHT_CLICK, 1);
    // While one pane loads alone, a header click is let through but sorts nothing, which is why
    // sorts still holds one entry below.
    parent->singlePaneLoad = true;
    EXPECT_TRUE(Header(*tree, wxEVT_LIST_COL_CLICK, 2));
    parent->singlePaneLoad = false;
    EXPECT_EQ(parent->sorts, (std::vector<std::pair<int, int>>{{2, 2}}));
    EXPECT_EQ(parent->columnMenus, (std::vector<std::pair<int, bool>>{{2, true}}));
    // LockColumn takes no argument and switches the lock of the column last right-clicked, here id
    // 2. It came locked from the header string, so one call clears the flag.
    tree->LockColumn();
    EXPECT_FALSE(tree->Columns().Find(2)->flags & stDirTreeColumnData::kLocked);
}

// Sends one wheel event and returns the row position after it. A rotation of 120 equals the delta
// and so makes one full notch of 3 lines; negative rotation moves down the list.
int Wheel(CTreeCtrlEx& tree, int rotation, wxMouseWheelAxis axis = wxMOUSE_WHEEL_VERTICAL)
{
    wxMouseEvent event(wxEVT_MOUSEWHEEL);
    event.m_wheelRotation = rotation;
    event.m_wheelDelta = 120;
    event.m_linesPerAction = 3;
    event.m_wheelAxis = axis;
    event.SetEventObject(&tree);
    tree.GetEventHandler()->ProcessEvent(event);
    return tree.GetSavedScrollPosition();
}

TEST_F(CTreeCtrlExGuiTest, TheWheelScrollsAllPanesWithinTheFolderView)
{
    CTreeCtrlEx* tree = Tree(1, wxString());
    // Four rows give a limit of 40. Twenty notches of 3 ask for 60, so the loop runs well into the
    // limit and has to stop there.
    parent->folderViewRows = 4;
    for (int turn = 0; turn < 20; ++turn)
        Wheel(*tree, -120);
    EXPECT_EQ(tree->GetSavedScrollPosition(), 40);
    // One notch up from 5 gives 2. The next would give -1 and is held at 0, and a further one
    // stays there.
    tree->SetVScrollPosition(5);
    EXPECT_EQ(Wheel(*tree, 120), 2);
    EXPECT_EQ(Wheel(*tree, 120), 0);
    EXPECT_EQ(Wheel(*tree, 120), 0);
    EXPECT_EQ(parent->scrolls.back(), std::make_pair(int(wxVERTICAL), 0));
    // While one pane loads alone its own listing limits the turn.
    parent->singlePaneLoad = true;
    // The limit now comes from paneRows: one row allows 10, so four notches go 3, 6, 9 and then 10
    // instead of 12. The folder view's own limit of 40 would have let 12 through.
    parent->paneRows = 1;
    Wheel(*tree, -120);
    Wheel(*tree, -120);
    Wheel(*tree, -120);
    Wheel(*tree, -120);
    EXPECT_EQ(tree->GetSavedScrollPosition(), 10);
    // Cleared so that the comparison below sees the horizontal turn alone.
    parent->scrolls.clear();
    Wheel(*tree, -120, wxMOUSE_WHEEL_HORIZONTAL);
    EXPECT_EQ(parent->scrolls, (std::vector<std::pair<int, int>>{{wxHORIZONTAL, 3}}));
    EXPECT_EQ(tree->GetSavedScrollPosition(), 10) << "horizontal turns leave the rows";
}

TEST_F(CTreeCtrlExGuiTest, ScrollBarsMoveTheOtherPanesAlong)
{
    CTreeCtrlEx* tree = Tree(1, wxString());
    // The bar position in the last case is read while this table is built, before any event is
    // sent.
    struct Case
    {
        wxEventType type;
        int position;
        int orientation;
        int stored; // where the panes go
    } const cases[] = {
        {wxEVT_SCROLLWIN_THUMBTRACK, 7, wxVERTICAL, 7},
        {wxEVT_SCROLLWIN_THUMBRELEASE, 5, wxHORIZONTAL, 5},
        // A line scroll carries no position: the bar's own, not a stale stored one.
        {wxEVT_SCROLLWIN_LINEDOWN, 0, wxVERTICAL, tree->GetScrollPos(wxVERTICAL)},
    };
    for (const Case& c : cases) {
        wxScrollWinEvent event(c.type, c.position, c.orientation);
        event.SetEventObject(tree);
        tree->GetEventHandler()->ProcessEvent(event);
        // Fatal on purpose, because back() on an empty vector is undefined.
        ASSERT_FALSE(parent->scrolls.empty());
        EXPECT_EQ(parent->scrolls.back(), std::make_pair(c.orientation, c.stored)) << c.position;
    }
    // The first case had stored 7, so this shows that the line scroll replaced it with the bar's
    // own position.
    EXPECT_EQ(tree->GetSavedScrollPosition(), tree->GetScrollPos(wxVERTICAL));
}

// Sends one character event and returns the shared row position that it leaves behind.
int Key(CTreeCtrlEx& tree, int code, bool control)
{
    wxKeyEvent event(wxEVT_CHAR);
    event.m_keyCode = code;
    event.SetControlDown(control);
    event.SetEventObject(&tree);
    tree.GetEventHandler()->ProcessEvent(event);
    return tree.GetSavedScrollPosition();
}

TEST_F(CTreeCtrlExGuiTest, KeysMoveTheSharedRowPositionAndSelectInAllPanes)
{
    CTreeCtrlEx* tree = Tree(2, wxString());
    // Starting at 6 leaves room to move both ways, so Down and Up each make a visible change
    // before the limits are tried.
    tree->SetVScrollPosition(6);
    const int end = tree->ZDx_GetVScroolPos();
    struct Case
    {
        int code;
        bool control;
        int position;
    } const cases[] = {
        {WXK_DOWN, false, 7},  {WXK_UP, false, 6},    {WXK_HOME, false, 0}, {WXK_UP, false, 0},
        {WXK_END, false, end}, {WXK_DOWN, true, end}, {WXK_UP, true, 0},
    };
    // The cases build on each other and must stay in order: 6 goes to 7, back to 6, to 0, and Up
    // at 0 stays at 0. Then End, and Control with Down, give the end position, and Control with Up
    // returns to 0.
    for (const Case& c : cases)
        EXPECT_EQ(Key(*tree, c.code, c.control), c.position) << c.code << " " << c.control;
    // Each key asks for a selection, even the Up at 0 that moves nothing, so the count equals the
    // number of cases.
    EXPECT_EQ(parent->selections.size(), std::size(cases));
    EXPECT_EQ(parent->selections.back(), std::make_pair(2, 0));
    Key(*tree, WXK_RETURN, false);
    EXPECT_TRUE(parent->expanded.empty()) << "no selected row to open";
}

TEST_F(CTreeCtrlExGuiTest, RowsShowTheirSideOfARealComparison)
{
    // mkdir makes one level at a time, so a parent has to come before its subfolder. right/sub
    // stays empty, which leaves the file on side 1 alone.
    for (const char* folder : {"left", "left/sub", "right", "right/sub"})
        ::mkdir(files.File(folder).c_str(), 0700);
    TempDir::WriteFile(files.File("left/sub/only-left.txt"), "l\n");
    FolderEngineFixture engine;
    engine.Run(files.File("left"), files.File("right"));
    const directory_result_file_data* sub = engine.Top()->folders;
    ASSERT_NE(sub, nullptr);
    ASSERT_NE(sub->files, nullptr);
    // The copy is declared outside the loop because rows keep the record's address, as the
    // GetRowRecord check shows, and both passes use it.
    directory_result_file_data typed = *sub->files; // the view names types, the engine not
    typed.type_text = L"Text";
    const directory_result_file_data* file = &typed;

    struct Case
    {
        int side;
        const char* name;
        bool typed;
        bool acted;
    } const cases[] = {{1, "only-left.txt", true, true}, {2, "", false, false}};
    for (const Case& c : cases) {
        // The stored widths are all 0, so the MaxNameWidth check at the end of the pass cannot
        // succeed on a stored width.
        CTreeCtrlEx* tree = Tree(c.side, "1|1|0|2|1|0|3|1|0|5|1|0|6|1|0");
        const int action = tree->Columns().PositionOf(5);
        const int type = tree->Columns().PositionOf(6);
        // An invalid parent id makes this a top row; the file row is then added below it.
        const wxTreeItemId top = tree->AppendTreeListItem(wxTreeItemId(), sub, c.side, "sub", -1);
        ASSERT_TRUE(top.IsOk());
        EXPECT_EQ(tree->GetItemText(top, 0), "sub");
        EXPECT_EQ(tree->GetItemText(top, type), "") << "a top row has no type";
        // The same name is passed for both sides, yet side 2 shows a blank one: whether a side has
        // the file is taken from the record.
        const wxTreeItemId row = tree->AppendTreeListItem(top, file, c.side, "only-left.txt", -1);
        EXPECT_EQ(tree->GetItemText(row, 0), c.name) << c.side;
        EXPECT_EQ(tree->GetItemText(row, type).empty(), !c.typed) << c.side;
        EXPECT_EQ(tree->GetItemText(row, action).StartsWith("action "), c.acted) << c.side;
        // A blank row still carries the record, so it can be matched with its partner in the other
        // pane.
        EXPECT_EQ(tree->GetRowRecord(row), file);
        EXPECT_GT(tree->MaxNameWidth(), 0);
    }
    // This shorter constructor names no compare window or side. Such a tree adds no row and
    // returns an invalid id.
    auto* inert = new CTreeCtrlEx(parent, wxID_ANY, wxDefaultPosition, wxSize(100, 100), 0);
    EXPECT_FALSE(inert->AppendTreeListItem(wxTreeItemId(), sub, 1, "sub", -1).IsOk());
}

} // namespace

namespace {

// Sends a mouse event to the tree itself, with the position in the tree's own coordinates.
void Click(CTreeCtrlEx& tree, wxEventType type, const wxPoint& at)
{
    wxMouseEvent event(type);
    event.SetPosition(at);
    event.SetEventObject(&tree);
    tree.GetEventHandler()->ProcessEvent(event);
}

TEST_F(CTreeCtrlExGuiTest, ClicksSelectOpenAndOfferTheRowsActions)
{
    for (const char* folder : {"left", "right"})
        ::mkdir(files.File(folder).c_str(), 0700);
    TempDir::WriteFile(files.File("left/a.txt"), "l\n");
    TempDir::WriteFile(files.File("right/a.txt"), "r\n");
    FolderEngineFixture engine;
    engine.Run(files.File("left"), files.File("right"));
    const directory_result_file_data* file = engine.Top()->files;
    ASSERT_NE(file, nullptr);

    CTreeCtrlEx* tree = Tree(1, "1|1|120|2|1|60|5|1|90");
    tree->FMSSetColumnWidthForAll(0, -1, 0);
    const wxTreeItemId top = tree->AppendTreeListItem(wxTreeItemId(), engine.Top(), 1, "top", -1);
    const wxTreeItemId row = tree->AppendTreeListItem(top, file, 1, "a.txt", -1);
    // A row inside a closed parent has no bounds to click on, so both levels are opened and laid
    // out before GetBoundingRect.
    tree->Expand(tree->GetRootItem());
    tree->Expand(top);
    parent->Layout();
    sessionInput::Settle();
    wxRect bounds;
    ASSERT_TRUE(tree->GetBoundingRect(row, bounds));
    const wxPoint name(40, bounds.y + bounds.height / 2);
    // The columns are 120, 60 and 90 wide, so the action column covers 180 to 270 and x = 200
    // falls inside it. The name point at 40 lies in the first column.
    const wxPoint action(120 + 60 + 20, name.y);

    Click(*tree, wxEVT_LEFT_DOWN, name);
    Click(*tree, wxEVT_LEFT_UP, name);
    EXPECT_EQ(parent->activePane, 1);
    ASSERT_EQ(parent->singleSelections.size(), 1u);
    EXPECT_EQ(parent->singleSelections[0].second, file);
    EXPECT_FALSE(tree->ActionDropDown()->IsShown());
    Click(*tree, wxEVT_LEFT_DCLICK, name);
    Click(*tree, wxEVT_LEFT_UP, name);
    ASSERT_EQ(parent->openedPairs.size(), 1u);
    EXPECT_EQ(parent->openedPairs[0].second, file);
    EXPECT_EQ(parent->singleSelections.size(), 1u) << "the release after a double click";

    // The press alone opens the drop-down in the action column, and a press in another column
    // closes it again.
    Click(*tree, wxEVT_LEFT_DOWN, action);
    EXPECT_TRUE(tree->ActionDropDown()->IsShown());
    Click(*tree, wxEVT_LEFT_DOWN, name);
    EXPECT_FALSE(tree->ActionDropDown()->IsShown());

    Click(*tree, wxEVT_RIGHT_UP, name);
    // 200 pixels below the row there is nothing to hit. The menu is still offered, with a null row
    // and without the 0x0F bits that a hit row adds.
    Click(*tree, wxEVT_RIGHT_UP, wxPoint(40, bounds.GetBottom() + 200));
    ASSERT_EQ(parent->rowMenus.size(), 2u);
    EXPECT_EQ(parent->rowMenus[0].mask, 0xCFu) << "present on sides 1 and 2";
    EXPECT_EQ(parent->rowMenus[0].row, file);
    EXPECT_EQ(parent->rowMenus[1].mask, 0xC0u);
    EXPECT_EQ(parent->rowMenus[1].row, nullptr);

    // The event carries its record as client data. SetClientData takes a plain void pointer, hence
    // the const_cast; the tree passes the same record on to the window.
    orvCommandEvent picked(zdxEVT_UPDATE_AFTER_COMBO, -1);
    picked.SetClientData(const_cast<directory_result_file_data*>(file));
    tree->GetEventHandler()->ProcessEvent(picked);
    EXPECT_EQ(parent->changedActions, (std::vector<const directory_result_file_data*>{file}));
}

} // namespace

namespace {

TEST_F(CTreeCtrlExGuiTest, RowsTakeTheirKindsColourAndStripesShadeEveryOtherRow)
{
    for (const char* folder : {"left", "left/sub", "right", "right/sub"})
        ::mkdir(files.File(folder).c_str(), 0700);
    // Each file holds its own path as text, so the two a.txt files differ, and b.txt exists on the
    // left alone.
    for (const char* file : {"left/a.txt", "right/a.txt", "left/b.txt"})
        TempDir::WriteFile(files.File(file), file);
    FolderEngineFixture engine;
    engine.Run(files.File("left"), files.File("right"));
    CTreeCtrlEx* tree = Tree(1, wxString());
    const wxTreeItemId top = tree->AppendTreeListItem(wxTreeItemId(), engine.Top(), 1, "top", -1);
    std::vector<wxTreeItemId> rows{top};
    // The last argument, 2, is the kind that picks the text colour, compared below with
    // FolderTextColourIndex(2). The subfolder is not added, so top and two files make three rows.
    for (const directory_result_file_data* file = engine.Top()->files; file; file = file->next)
        rows.push_back(tree->AppendTreeListItem(top, file, 1, file->name, -1, 2));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(tree->GetItemTextColorIndex(rows[1]), static_cast<size_t>(FolderTextColourIndex(2)));
    tree->Expand(tree->GetRootItem());
    tree->Expand(top);

    // Changing the setting does nothing by itself: fillStripColor applies it to the rows and
    // SetConfigSetting to the window style. Counting starts at the top row, since the root is
    // hidden.
    parent->stripes = true;
    tree->fillStripColor();
    const size_t stripe = FolderStripeIndex();
    const size_t plain = FolderRowBackgroundIndex();
    EXPECT_EQ(tree->GetItemBackgroundColorIndex(rows[0]), stripe);
    EXPECT_EQ(tree->GetItemBackgroundColorIndex(rows[1]), plain);
    EXPECT_EQ(tree->GetItemBackgroundColorIndex(rows[2]), stripe);
    tree->SetConfigSetting();
    EXPECT_TRUE(tree->GetWindowStyle() & wxTR_ROW_LINES);

    // Switching stripes off must also repaint rows shaded earlier, so both calls are repeated and
    // all three rows are checked.
    parent->stripes = false;
    tree->fillStripColor();
    tree->SetConfigSetting();
    for (const wxTreeItemId& row : rows)
        EXPECT_EQ(tree->GetItemBackgroundColorIndex(row), plain);
    EXPECT_FALSE(tree->GetWindowStyle() & wxTR_ROW_LINES);
    EXPECT_TRUE(tree->GetWindowStyle() & wxTR_HIDE_ROOT);

    // Closed first, so that ExpandTree has something to open.
    tree->Collapse(top);
    tree->ExpandTree(true);
    EXPECT_TRUE(tree->IsExpanded(top));
    // Removes the rows but keeps the root, which later rows need as their parent. The ids
    // collected in rows must not be used after this.
    tree->DeleteChildrenItem();
    EXPECT_TRUE(tree->GetRootItem().IsOk());
    EXPECT_EQ(tree->GetChildrenCount(tree->GetRootItem()), 0u);
}

} // namespace
