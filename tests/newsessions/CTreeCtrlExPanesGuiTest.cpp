// The folder result tree as one of the panes of a compare window: what it asks of the
// window on a press, a release, a drop and a page scroll, the status images it takes,
// and the editor started over the selection of the panes.
#include "SessionWindowTest.h"
#include "appgui/DragDropState.h"
#include "folders/FolderEngineFixture.h"
#include "folders/directory_result_file_data.h"
#include "newsessions/foldermode/CTreeCtrlEx.h"

#include <wx/dnd.h>

#include <chrono>
#include <sys/stat.h>
#include <thread>

namespace {

// Treats the tree as one pane among several and checks what it asks of the window around it. Tests
// put the panes' selections and the compare mode into parent, send presses, drops or scrolls to
// the tree, and read the requests back from lists such as previews, droppedFolders and
// singleSelections. The editor test goes further and starts a real script that writes down its
// arguments. A derived fixture builds a tree longer than its pane for the page scroll tests.
// Throughout, parent->compareMode has to be set before a tree is made, because the constructor
// takes it.
class CTreeCtrlExPanesGuiTest : public SessionWindowTest
{
protected:
    // Laid out, so its rows can be hit.
    CTreeCtrlEx* SideTree(int side)
    {
        auto* tree = new CTreeCtrlEx(300, parent, parent, parent->compareMode, wxID_ANY, side,
                                     wxPoint(0, 0), wxSize(600, 300), 0, wxDefaultValidator, "tree",
                                     "1|1|200|2|1|80|3|1|120");
        tree->FMSSetColumnWidthForAll(0, -1, 0);
        return tree;
    }

    // The layout is settled on each call because rows may have been added since the last one, and
    // the bounds would be out of date. A failed ASSERT leaves this helper alone; the calling test
    // goes on.
    void Press(CTreeCtrlEx& tree, wxEventType type, const wxTreeItemId& row)
    {
        parent->Layout();
        sessionInput::Settle();
        wxRect bounds;
        ASSERT_TRUE(tree.GetBoundingRect(row, bounds));
        wxMouseEvent event(type);
        // x = 30 lies inside the name column, which SideTree makes 200 wide.
        event.SetPosition(wxPoint(30, bounds.y + bounds.height / 2));
        event.SetEventObject(&tree);
        tree.GetEventHandler()->ProcessEvent(event);
    }

    static wxTreeItemId FirstRow(const CTreeCtrlEx& tree)
    {
        wxTreeItemIdValue cookie;
        return tree.GetFirstChild(tree.GetRootItem(), cookie);
    }

    // The drop target sits on a child window of the tree, not on the tree itself, so the children
    // are searched. Null means that none of them takes drops.
    static wxDropTarget* RowsDropTarget(CTreeCtrlEx& tree)
    {
        for (wxWindow* child : tree.GetChildren())
            if (child->GetDropTarget())
                return child->GetDropTarget();
        return nullptr;
    }

    // List a parent before its subfolder, since mkdir makes one level at a time.
    static void MakeFolders(const TempDir& dir, std::initializer_list<const char*> folders)
    {
        for (const char* folder : folders)
            ::mkdir(dir.File(folder).c_str(), 0700);
    }
};

// The editor got its paths quoted into one shell command line, so a name holding
// quotes or "$(...)" ran as a command. The paths come from the first pane holding a
// selection, on every side of a 3-way comparison.
TEST_F(CTreeCtrlExPanesGuiTest, TheEditorGetsTheFirstSelectedPanesFilesOneArgumentEach)
{
    // Holds a quote, spaces, $(...), backticks and a semicolon. A shell reading the name would
    // split or replace parts of it, so the argument written down would no longer match the file
    // name.
    const std::string hostile = "it's $(touch${IFS}pwned) `id` a;b.txt";
    MakeFolders(files, {"one", "two", "three", "one/dir"});
    for (const char* side : {"one", "two", "three"})
        TempDir::WriteFile(files.File(std::string(side) + "/" + hostile), side);
    const std::string out = files.File("arguments");
    const std::string editor = files.File("editor.sh");
    // The script writes one line per argument, so a split path would show as extra lines. It fills
    // arguments.part first and renames it at the end, so the file that the test waits for appears
    // complete.
    TempDir::WriteFile(editor, "#!/bin/bash\ncd \"" + files.Path() +
                                   "\"\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > "
                                   "arguments.part && mv arguments.part arguments\n");
    ::chmod(editor.c_str(), 0700);

    FolderEngineFixture engine;
    // The third side has to be switched on before Run, or the engine would compare two folders.
    engine.host.settings.compareMode = 2;
    engine.host.settings.loaded[2] = true;
    engine.Run(files.File("one"), files.File("two"), files.File("three"));
    const directory_result_file_data* folder = engine.Top()->folders;
    const directory_result_file_data* file = engine.Top()->files;
    ASSERT_NE(folder, nullptr);
    ASSERT_NE(file, nullptr);
    parent->compareMode = 2;
    CTreeCtrlEx* tree = SideTree(1);
    tree->ShowFolderResult(engine.Top(), 1);
    // The list index counts panes from 0 while sides count from 1. Pane 0 has no selection, so the
    // file in pane 1 is the first one found and the folder in pane 2 is not considered.
    parent->paneSelections[1] = {file};
    parent->paneSelections[2] = {folder};
    EXPECT_FALSE(tree->OpenSelectedFileInXE(wxString::FromUTF8(editor)))
        << "nothing before a row of this tree was pressed";

    // The press makes the tree ready to open files, but which files are opened comes from
    // paneSelections, not from the pressed row.
    Press(*tree, wxEVT_LEFT_DOWN, FirstRow(*tree));
    ASSERT_TRUE(tree->OpenSelectedFileInXE(wxString::FromUTF8(editor)));
    // The editor runs as its own process and may finish after the call returns. The loop waits up
    // to 500 times 10 ms, about 5 seconds, and a missing file then fails the comparison below.
    for (int wait = 0; wait < 500 && !TempDir::Exists(out); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // All three sides are passed in the order one, two, three, although the selection was found in
    // pane 1.
    EXPECT_EQ(TempDir::ReadFile(out), files.File("one/" + hostile) + "\n" +
                                          files.File("two/" + hostile) + "\n" +
                                          files.File("three/" + hostile) + "\n");
    EXPECT_FALSE(TempDir::Exists(files.File("pwned")));

    // The first pane's selection holds a folder alone: it wins and gives nothing.
    parent->paneSelections[0] = {folder};
    // Pane 1 still holds the file, so a search that went on past the folder in pane 0 would return
    // true here.
    EXPECT_FALSE(tree->OpenSelectedFileInXE(wxString::FromUTF8(editor)));
    auto* inert = new CTreeCtrlEx(parent, wxID_ANY, wxDefaultPosition, wxSize(100, 100), 0);
    EXPECT_FALSE(inert->OpenSelectedFileInXE(wxString::FromUTF8(editor)));
}

TEST_F(CTreeCtrlExPanesGuiTest, EachSideTakesItsStatusImagesAndHandsDroppedFoldersToItsPane)
{
    struct Case
    {
        int mode;
        int side;
        // True for the middle pane of a 3-way comparison alone, which takes the pair images; the
        // other cases take the single ones.
        bool pairs;
    } const cases[] = {{1, 1, false}, {1, 2, false}, {2, 1, false}, {2, 2, true}, {2, 3, false}};
    for (const Case& c : cases) {
        parent->compareMode = c.mode;
        CTreeCtrlEx* tree = SideTree(c.side);
        tree->LoadImageList();
        EXPECT_EQ(tree->GetImageList(), c.pairs ? &parent->pairImages : &parent->singleImages)
            << c.mode << " " << c.side;

        wxDropTarget* target = RowsDropTarget(*tree);
        ASSERT_NE(target, nullptr);
        wxArrayString dropped;
        // Two paths are dropped, but the pane is handed just the first, as the expected list
        // shows.
        dropped.Add(At("dropped"));
        dropped.Add(At("second"));
        parent->droppedFolders.clear();
        // These flags are globals shared by all trees, so they are set as during a drag and the
        // drop has to clear both.
        bTreeDragDrop = bExternalDragDrop = true;
        EXPECT_TRUE(static_cast<wxFileDropTarget*>(target)->OnDropFiles(5, 5, dropped));
        EXPECT_EQ(parent->droppedFolders,
                  (std::vector<std::pair<int, wxString>>{{c.side, At("dropped")}}));
        EXPECT_FALSE(bTreeDragDrop || bExternalDragDrop) << "the drag is over once loaded";
    }
    // A tree of no compare window takes no drop rather than losing it.
    auto* inert = new CTreeCtrlEx(parent, wxID_ANY, wxDefaultPosition, wxSize(100, 100), 0);
    // The tree still has a drop target here; it refuses by returning false from OnDropFiles.
    wxDropTarget* target = RowsDropTarget(*inert);
    ASSERT_NE(target, nullptr);
    wxArrayString dropped;
    dropped.Add(At("dropped"));
    EXPECT_FALSE(static_cast<wxFileDropTarget*>(target)->OnDropFiles(5, 5, dropped));
    // Even without a compare window to load into, the drag must end, so both flags are cleared.
    // The single entry counted afterwards is left over from the last pass of the loop.
    bTreeDragDrop = bExternalDragDrop = true;
    inert->LoadDroppedFolder(At("dropped"));
    EXPECT_FALSE(bTreeDragDrop || bExternalDragDrop);
    EXPECT_EQ(parent->droppedFolders.size(), 1u);
}

TEST_F(CTreeCtrlExPanesGuiTest, APressShowsBothStatusTextsAndTheReleasePreviewsTheSide)
{
    MakeFolders(files, {"one", "two"});
    for (const char* name : {"one/a.txt", "two/a.txt"})
        TempDir::WriteFile(files.File(name), name);
    FolderEngineFixture engine;
    engine.Run(files.File("one"), files.File("two"));
    ASSERT_NE(engine.Top()->files, nullptr);
    struct Case
    {
        const wchar_t* pair12;
        const wchar_t* pair23;
        // The text is shown when both pair statuses are present, joined by a space. With one of
        // them null, nothing is sent to the status bar.
        const char* shown; // null: the status bar is left alone
    } const cases[] = {
        {L"Different", L"Identical", "Different Identical"},
        {L"Different", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        directory_result_file_data record = *engine.Top()->files; // the view names statuses
        record.status_text[0] = c.pair12;
        record.status_text[1] = c.pair23;
        // parent outlives each pass, so its records are emptied before the next tree is pressed.
        parent->statusBar.clear();
        parent->previews.clear();
        parent->navigationRestarts = 0;
        CTreeCtrlEx* tree = SideTree(2);
        const wxTreeItemId top =
            tree->AppendTreeListItem(wxTreeItemId(), engine.Top(), 2, "top", -1);
        const wxTreeItemId row = tree->AppendTreeListItem(top, &record, 2, "a.txt", -1);
        tree->Expand(tree->GetRootItem());
        tree->Expand(top);

        Press(*tree, wxEVT_LEFT_DOWN, row);
        EXPECT_EQ(parent->navigationRestarts, 1);
        EXPECT_TRUE(parent->previews.empty()) << "the preview follows the release";
        EXPECT_EQ(parent->statusBar,
                  c.shown ? std::vector<wxString>{c.shown} : std::vector<wxString>());
        // The release asks for the preview, with the tree's own side, 2.
        Press(*tree, wxEVT_LEFT_UP, row);
        EXPECT_EQ(parent->previews, std::vector<int>{2});
        // The row holds the address of record, which ends with this pass, so the tree has to go
        // first.
        tree->Destroy();
    }
}

class CTreeCtrlExPageGuiTest : public CTreeCtrlExPanesGuiTest
{
protected:
    // One top folder row with rows files below it, all shown.
    CTreeCtrlEx* LongTree(int rows)
    {
        MakeFolders(files, {"one", "two"});
        for (int at = 0; at < rows; ++at)
            TempDir::WriteFile(files.File(wxString::Format("one/f%03d", at).ToStdString()), "x");
        engine.Run(files.File("one"), files.File("two"));
        CTreeCtrlEx* tree = SideTree(1);
        top = tree->AppendTreeListItem(wxTreeItemId(), engine.Top(), 1, "top", -1);
        for (const directory_result_file_data* file = engine.Top()->files; file; file = file->next)
            last = tree->AppendTreeListItem(top, file, 1, file->name, -1);
        // With the root hidden, the top folder is the first row that can be seen.
        tree->SetWindowStyle(tree->GetWindowStyle() | wxTR_HIDE_ROOT);
        tree->Expand(tree->GetRootItem());
        tree->Expand(top);
        parent->Layout();
        sessionInput::Settle();
        return tree;
    }

    // Puts the bar where a page scroll would leave it and then sends the event, so the handler
    // finds the final position. The key is set last because a scroll uses it up.
    void PageScroll(CTreeCtrlEx& tree, int key, int position)
    {
        tree.SetVerticalScrollPosition(position);
        sessionInput::Settle();
        tree.SetLastPageKey(key);
        wxScrollWinEvent event(
            key == WXK_PAGEUP ? wxEVT_SCROLLWIN_PAGEUP : wxEVT_SCROLLWIN_PAGEDOWN, 0, wxVERTICAL);
        event.SetEventObject(&tree);
        tree.GetEventHandler()->ProcessEvent(event);
    }

    static wxTreeItemId ItemOf(const CTreeCtrlEx& tree, const directory_result_file_data* record)
    {
        // Walks the rows depth first from the root and compares record addresses, not names. An
        // invalid id means that no row holds the record.
        for (wxTreeItemId row = tree.GetRootItem(); row.IsOk(); row = tree.GetNext(row))
            if (tree.GetRowRecord(row) == record)
                return row;
        return wxTreeItemId();
    }

    // Whether the row lies wholly inside the rows window.
    static bool WhollyShown(CTreeCtrlEx& tree, const wxTreeItemId& row)
    {
        wxRect bounds;
        const int height = tree.GetClientSize().y;
        // The bounds are read after GetBoundingRect has succeeded, as && stops at the first false.
        // GetBottom is the last pixel inside, hence the strict comparison: in a height of 300, a
        // bottom of 299 still fits.
        return tree.GetBoundingRect(row, bounds) && bounds.y >= 0 && bounds.GetBottom() < height;
    }

    // A member rather than a local of LongTree, because the rows keep pointing at its records
    // after LongTree returns.
    FolderEngineFixture engine;
    wxTreeItemId top;
    wxTreeItemId last;
};

TEST_F(CTreeCtrlExPageGuiTest, APageScrollSelectsTheRowThePageEndsOnOnce)
{
    CTreeCtrlEx* tree = LongTree(60);
    // A known current row to start from; the page scroll then has to choose the new row by what is
    // on screen.
    tree->SetCurrentItem(top);

    PageScroll(*tree, WXK_PAGEDOWN, 20);
    ASSERT_EQ(parent->singleSelections.size(), 1u);
    const wxTreeItemId down = ItemOf(*tree, parent->singleSelections[0].second);
    ASSERT_TRUE(down.IsOk());
    EXPECT_TRUE(tree->IsVisible(down));
    EXPECT_FALSE(tree->GetNextVisible(tree->GetNextVisible(down)).IsOk())
        << "the row before the last one shown";
    // The key is back to 0 after use, so a later scroll can't be taken for a page turn.
    EXPECT_EQ(tree->LastPageKey(), 0);
    EXPECT_EQ(parent->scrolls.back(), std::make_pair(int(wxVERTICAL), 20));

    PageScroll(*tree, WXK_PAGEUP, 10);
    ASSERT_EQ(parent->singleSelections.size(), 2u);
    const wxTreeItemId up = ItemOf(*tree, parent->singleSelections[1].second);
    ASSERT_TRUE(up.IsOk());
    // Going up mirrors going down: the selected row is the second one shown, one in from the edge.
    EXPECT_EQ(tree->GetPrevVisible(up), tree->GetFirstVisibleItem());

    // At the bottom the page ends on the very last row.
    tree->SetCurrentItem(top);
    // 10000 is far beyond the 61 rows, so the tree stops at its end and the selection goes to the
    // last row itself instead of the one before it.
    PageScroll(*tree, WXK_PAGEDOWN, 10000);
    ASSERT_EQ(parent->singleSelections.size(), 3u);
    EXPECT_EQ(parent->singleSelections[2].second, tree->GetRowRecord(last));

    // The key is used once: the next scroll only moves the panes.
    wxScrollWinEvent again(wxEVT_SCROLLWIN_LINEUP, 0, wxVERTICAL);
    again.SetEventObject(tree);
    tree->GetEventHandler()->ProcessEvent(again);
    EXPECT_EQ(parent->singleSelections.size(), 3u);
}

TEST_F(CTreeCtrlExPageGuiTest, ScrollingToARowKeepsThePositionThePanesShare)
{
    CTreeCtrlEx* tree = LongTree(60);
    wxTreeItemIdValue cookie;
    wxTreeItemId row = tree->GetFirstChild(top, cookie);
    // Forty steps from the first file lead to the 41st, far enough down that the tree has to
    // scroll to show it.
    for (int at = 0; at < 40; ++at)
        row = tree->GetNextSibling(row);
    tree->ScrollToNew(row);
    sessionInput::Settle();
    EXPECT_TRUE(WhollyShown(*tree, row));
    EXPECT_GT(tree->GetSavedScrollPosition(), 0);
    // If the saved position stayed behind the bar, the next key or wheel turn would start from the
    // old row and move the panes back.
    EXPECT_EQ(tree->GetSavedScrollPosition(), tree->ZDx_GetVScroolPos());
}

} // namespace
