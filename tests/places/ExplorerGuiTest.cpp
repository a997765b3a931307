/*
 * Runs a real folder explorer beside its places list, over a throw-away folder tree, and checks
 * what user actions select, list, load or delete. SetUp makes the folders and then the controls; a
 * test calls the explorer's handlers directly or sends a toolkit key press. Results are read from
 * the tree's selection, the list's current folder and the calls that the fake host recorded. The
 * split setting decides whether selecting a folder also fills the list, so tests that depend on it
 * set it before they select. Answers to message boxes have to be queued before the command that
 * asks.
 */
#include "places/zdxDirCtrl.h"

#include "Config/SettingsSandbox.h"
#include "ORVThemes/ThemeTestSupport.h"
#include "ORVThemes/wx/VolumeDrives.h"
#include "ORVThemes/wx/orvBitmapButton.h"
#include "places/model/FakePlacesHost.h"
#include "places/model/TreeManifest.h"
#include "places/placeListCtrl.h"
#include "platform/Process.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/ToolkitKeyPress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <wx/dirctrl.h>
#include <wx/frame.h>
#include <wx/stdpaths.h>
#include <wx/treectrl.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class Explorer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Themes are loaded before any control is made. The folders are made from the top down
        // because mkdir creates one level at a time.
        themes.Library().LoadDefaultThemes(orvThemes::ThemeLibrary::MIDNIGHT);
        ::mkdir(dir.File("a").c_str(), 0755);
        ::mkdir(dir.File("a/b").c_str(), 0755);
        ::mkdir(dir.File("a/b/c").c_str(), 0755);
        TempDir::WriteFile(dir.File("a/f.txt"), "x");
        frame = new wxFrame(nullptr, wxID_ANY, "explorer", wxDefaultPosition, wxSize(600, 600));
        Make();
        frame->Show();
    }
    // Builds the explorer in two steps so that the host is already set when Create runs. The list
    // comes second and is then linked to the explorer; the tree pointer is borrowed from the
    // explorer, which owns it.
    void Make()
    {
        explorer = new zdxDirCtrl;
        explorer->SetHost(&host);
        explorer->Create(frame, zdxDirCtrl::kExplorerId, wxString(), "All files (*)|*", 0,
                         wxPoint(0, 0), wxSize(300, 400));
        // Collects menus instead of popping them up, as a real popup would wait for a user. The
        // lambda refers to this fixture, so the explorer must not outlive it.
        explorer->SetMenuShower(
            [this](wxWindow&, const PlacesMenu& menu) { shown.push_back(menu); });
        list = new placeListCtrl(frame, wxID_ANY, wxPoint(300, 0), wxSize(300, 400));
        list->SetColumn();
        explorer->SetPlacesList(list);
        tree = explorer->GetTreeCtrl();
    }
    void TearDown() override
    {
        // Destroy merely queues the frame. The idle pass deletes it while the host and the other
        // members that the explorer points to still exist.
        frame->Destroy();
        wxTheApp->ProcessIdle();
    }
    // Selects as a user would, with the selection events and their effects, including the listing
    // in split view. If the path cannot be reached, the returned item may be another one, so tests
    // check it where it matters.
    wxTreeItemId Select(const std::string& path)
    {
        explorer->SetPath(path);
        return tree->GetSelection();
    }

    themeTest::LibraryScope themes;
    SettingsSandbox sandbox;
    ScriptedPrompts prompts;
    FakePlacesHost host;
    TempDir dir;
    wxFrame* frame = nullptr;
    zdxDirCtrl* explorer = nullptr;
    placeListCtrl* list = nullptr;
    wxTreeCtrl* tree = nullptr;
    std::vector<PlacesMenu> shown;
};

// The bar is as tall as the filter choice needs for its text, and never below 22.
TEST_F(Explorer, A300PixelWideExplorerLaysOutItsButtonsChoiceAndTree)
{
    explorer->SetSize(300, 400);
    explorer->DoResize();
    // The expected layout uses gaps of 4 and buttons 26 wide, counted from the right edge: 300 - 4
    // - 26 = 270 for the split button and 270 - 4 - 26 = 240 for the filter button. The choice
    // fills the rest, 240 - 4 - 4 = 232, and the tree begins at 4 + bar + 4.
    const int bar = std::max(22, explorer->GetFilterListCtrl()->GetBestSize().GetHeight());
    EXPECT_EQ(explorer->SplitButton()->GetRect(), wxRect(270, 4, 26, bar));
    EXPECT_EQ(explorer->FilterButton()->GetRect(), wxRect(240, 4, 26, bar));
    const wxRect choice = explorer->GetFilterListCtrl()->GetRect();
    EXPECT_EQ(choice.x, 4);
    EXPECT_EQ(choice.width, 232);
    EXPECT_EQ(choice.height, bar);
    EXPECT_EQ(tree->GetRect().y, bar + 8);
    // The starting text proves that GetFilters writes its argument. The filter given at creation
    // is "All files (*)|*", and the part after the bar is the pattern.
    wxString pattern = "unchanged";
    explorer->GetFilters(pattern);
    EXPECT_EQ(pattern, "*");
}

TEST_F(Explorer, TheTopLevelIsOneSectionPerMountedVolume)
{
    wxArrayString paths, names;
    wxArrayInt icons;
    // The expected names are read from the machine at run time, so the test does not depend on
    // which volumes are mounted. Comparing whole vectors checks the order as well as the number.
    orvThemes::AppendDrives(zdPlatform::ReadMountedVolumes(), paths, names, icons);
    std::vector<wxString> labels;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree->GetFirstChild(explorer->GetRootId(), cookie); item.IsOk();
         item = tree->GetNextChild(explorer->GetRootId(), cookie))
        labels.push_back(tree->GetItemText(item));
    EXPECT_EQ(labels, std::vector<wxString>(names.begin(), names.end()));
}

TEST_F(Explorer, SplitViewListsSelectedFoldersAndOffShowsFilesWithoutListing)
{
    // Has to be set before the selection, because the listing happens while the folder is being
    // selected.
    zdConfig::Instance()->m_placesSplit = true;
    const wxTreeItemId a = Select(dir.File("a"));
    ASSERT_TRUE(a.IsOk());
    EXPECT_EQ(list->CurrentFolder(), dir.File("a"));
    EXPECT_EQ(list->GetItemCount(), 3); // .., b, f.txt
    // Switching off: the files show in the tree again; the list gets no listing.
    tree->Expand(a);
    // Puts the list on another folder by hand. If switching off listed the selected folder, the
    // list would go back to "a"; staying on "a/b" shows that it did not.
    list->ListingDirectory(dir.File("a/b"), "", false);
    wxCommandEvent click(wxEVT_BUTTON);
    // Each click flips the setting, so the same event object serves for switching off and later
    // on.
    explorer->OnButtonClicked(click);
    EXPECT_FALSE(zdConfig::Instance()->m_placesSplit);
    EXPECT_EQ(list->CurrentFolder(), dir.File("a/b"));
    EXPECT_EQ(host.calls.back().what, "split");
    // Looks among the direct children of "a" for the file, which the tree leaves out while split
    // view is on.
    bool fileShown = false;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree->GetFirstChild(a, cookie); item.IsOk();
         item = tree->GetNextChild(a, cookie))
        fileShown |= tree->GetItemText(item) == "f.txt";
    EXPECT_TRUE(fileShown);
    // On again: the selected folder is listed and its files leave the tree.
    explorer->OnButtonClicked(click);
    EXPECT_EQ(list->CurrentFolder(), dir.File("a"));
}

TEST_F(Explorer, InSplitViewAnExpandedFolderIsListedAndAFileIsNot)
{
    zdConfig::Instance()->m_placesSplit = false;
    const wxTreeItemId file = Select(dir.File("a/f.txt"));
    EXPECT_EQ(list->CurrentFolder(), "");
    const wxTreeItemId a = tree->GetItemParent(file);
    // Selecting the file has already expanded its folder, and expanding an open item sends no
    // event. Collapsing first makes the next call a real expansion; the same holds for "b" below.
    tree->Collapse(a);
    tree->Expand(a); // remembered as the last folder, listed only in split view
    EXPECT_EQ(explorer->LastFolder(), dir.File("a"));
    EXPECT_EQ(list->CurrentFolder(), "");
    // Switching on with a file selected lists the last folder.
    wxCommandEvent click(wxEVT_BUTTON);
    // The selected item is a file and cannot be listed itself, so the folder remembered from the
    // expansion is used.
    explorer->OnButtonClicked(click);
    EXPECT_EQ(list->CurrentFolder(), dir.File("a"));
    const wxTreeItemId b = Select(dir.File("a/b"));
    tree->Collapse(b);
    tree->Expand(b);
    EXPECT_EQ(list->CurrentFolder(), dir.File("a/b"));
    EXPECT_TRUE(list->RefreshesExplorer());
}

TEST_F(Explorer, SelectItemSelectsWithoutListing)
{
    // Split view is on, so an ordinary selection would fill the list. The empty current folder
    // after SelectItem therefore shows that the listing was held back.
    zdConfig::Instance()->m_placesSplit = true;
    wxString deep = dir.File("a/b/c");
    explorer->SelectItem(deep);
    EXPECT_EQ(explorer->GetPath(), dir.File("a/b/c"));
    EXPECT_EQ(list->CurrentFolder(), "");
    // The root is the edge case, a path that is nothing but a separator: it must be selected and
    // the passed variable must still read "/".
    wxString root = "/";
    explorer->SelectItem(root);
    EXPECT_EQ(root, "/");
    EXPECT_EQ(explorer->GetPath(), "/");
    EXPECT_EQ(list->CurrentFolder(), "");
}

TEST_F(Explorer, ReturnWheelAndLabelEditingDoNothing)
{
    const wxTreeItemId a = Select(dir.File("a"));
    const bool expanded = tree->IsExpanded(a);
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = WXK_RETURN;
    // The handlers are called directly with hand-made events. An event left unskipped counts as
    // handled, so the tree's own reaction to Return would not follow; the folder neither opens nor
    // closes and the host hears nothing.
    explorer->OnKeyDownTree(key);
    EXPECT_FALSE(key.GetSkipped());
    EXPECT_EQ(tree->IsExpanded(a), expanded);
    EXPECT_EQ(tree->GetSelection(), a);
    EXPECT_TRUE(host.calls.empty());
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelAxis = wxMOUSE_WHEEL_HORIZONTAL;
    // One ordinary wheel notch, sideways; the horizontal position must stay 0.
    wheel.m_wheelRotation = 120;
    explorer->OnWheel(wheel);
    EXPECT_FALSE(wheel.GetSkipped());
    EXPECT_EQ(tree->GetScrollPos(wxHORIZONTAL), 0);
    wxTreeEvent edit(wxEVT_TREE_BEGIN_LABEL_EDIT, tree, a);
    // The edit is vetoed, so no label editor opens.
    explorer->OnTreeLabelBeginEdit(edit);
    EXPECT_FALSE(edit.IsAllowed());
}

TEST_F(Explorer, AnArrowKeyMovesTheSelectionOnce)
{
    const wxTreeItemId a = Select(dir.File("a"));
    tree->Expand(a);
    // Below "a": "b", then "f.txt"; a key handled twice would land on "f.txt".
    wxTreeItemIdValue cookie;
    const wxTreeItemId next = tree->GetFirstChild(a, cookie);
    ASSERT_TRUE(next.IsOk());
    // A second item must follow, otherwise a key handled twice would have nowhere further to go
    // and the fault would not show.
    ASSERT_TRUE(tree->GetNextSibling(next).IsOk());
    tree->ScrollTo(a);
    wxTheApp->ProcessIdle();
    frame->Raise();
    tree->SetFocus();
    // Focus arrives through toolkit events, so the loop handles them until the tree has it, for 20
    // rounds at most. The assertion then stops the test before a key goes to the wrong window.
    for (int pass = 0; pass < 20 && wxWindow::FindFocus() != tree; ++pass)
        wxYield();
    ASSERT_EQ(wxWindow::FindFocus(), tree);
    constexpr unsigned kDown = 0xff54; // GDK_KEY_Down
    // Sends the key through the toolkit and not to a handler, since a double reaction can only
    // appear on the full path.
    toolkitKeys::Press(*frame, kDown);
    wxYield();
    EXPECT_EQ(tree->GetSelection(), next);
}

TEST_F(Explorer, MenusFollowTheKindsAndTheSession)
{
    const wxTreeItemId a = Select(dir.File("a"));
    host.mode = 1;
    const PlacesMenu folder = explorer->MenuFor(a);
    // Guards the calls to front and back, which are undefined on an empty menu.
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.front().id, ExplorerCommand::kSetRoot);
    EXPECT_EQ(folder.back().id, ExplorerCommand::kHome);
    // An invalid item gets no menu at all.
    EXPECT_TRUE(explorer->MenuFor(wxTreeItemId()).empty());
    const wxTreeItemId file = Select(dir.File("a/f.txt"));
    // The mode is read from the host when the menu is built, so changing it here is enough to get
    // the other session's entries.
    host.mode = 5;
    const PlacesMenu binary = explorer->MenuFor(file);
    EXPECT_EQ(binary.front().id, ExplorerCommand::kLoadFirst);
}

TEST_F(Explorer, DoubleClickLoadsTheFirstEmptyPaneOrToggles)
{
    const wxTreeItemId a = Select(dir.File("a"));
    host.mode = 1;
    // The first entry is taken and the second empty, so the folder goes to pane 2: panes are
    // numbered from 1, the entries from 0.
    host.panes = {"/x", "", ""};
    explorer->DoubleClick(a);
    EXPECT_EQ(host.calls.back(), (FakePlacesHost::Call{"pane", 2, dir.File("a")}));
    // Cleared so that an empty record afterwards proves that the second double click loaded
    // nothing. The third entry is still empty, yet it does not count in this mode.
    host.calls.clear();
    const bool expanded = tree->IsExpanded(a);
    explorer->DoubleClick(a); // both panes hold folders: it only expands or collapses
    EXPECT_TRUE(host.calls.empty());
    EXPECT_NE(tree->IsExpanded(a), expanded);
    host.mode = 7;
    host.panes = {"/x", "/y", ""};
    explorer->DoubleClick(a); // a synchronisation session: nothing
    // Still compared with the state before the toggle above, so the folder has been toggled once
    // and not a second time.
    EXPECT_NE(tree->IsExpanded(a), expanded);
    const wxTreeItemId file = Select(dir.File("a/f.txt"));
    host.mode = 3;
    // With all panes empty the file goes to the first.
    host.panes = {"", "", ""};
    explorer->DoubleClick(file);
    EXPECT_EQ(host.calls.back(), (FakePlacesHost::Call{"pane", 1, dir.File("a/f.txt")}));
}

TEST_F(Explorer, SetDirectoryAsRootAndBack)
{
    const wxTreeItemId a = Select(dir.File("a"));
    explorer->RunCommand(ExplorerCommand::kSetRoot, a);
    EXPECT_EQ(explorer->RootMode(), 1);
    // The false argument counts direct children only, not the whole subtree.
    EXPECT_EQ(tree->GetChildrenCount(explorer->GetRootId(), false), 1u);
    wxTreeItemIdValue cookie;
    // Looked up afresh because the command replaced the top level, so the earlier item is no
    // longer the one to use. Its label is the full path, not just "a".
    const wxTreeItemId top = tree->GetFirstChild(explorer->GetRootId(), cookie);
    EXPECT_EQ(tree->GetItemText(top), dir.File("a"));
    // Expanding gives the new root its children, and its menu now offers the way back instead of
    // setting the root.
    tree->Expand(top);
    EXPECT_GE(tree->GetChildrenCount(top, false), 1u);
    EXPECT_EQ(explorer->MenuFor(top).front().id, ExplorerCommand::kRestoreRoot);
    explorer->RunCommand(ExplorerCommand::kRestoreRoot, top);
    EXPECT_EQ(explorer->RootMode(), 0);
    wxArrayString paths, names;
    wxArrayInt icons;
    orvThemes::AppendDrives(zdPlatform::ReadMountedVolumes(), paths, names, icons);
    // Restoring brings back one top-level item for each mounted volume.
    EXPECT_EQ(tree->GetChildrenCount(explorer->GetRootId(), false), paths.size());
}

TEST_F(Explorer, HomeSelectsTheDocumentsFolder)
{
    // The folder may be missing on a test machine, so it is made first; if it exists, mkdir fails
    // harmlessly. The item passed to the command is "a", which shows that the target does not
    // depend on it.
    const wxString documents = wxStandardPaths::Get().GetDocumentsDir();
    ::mkdir(documents.fn_str(), 0755);
    const wxTreeItemId a = Select(dir.File("a"));
    explorer->RunCommand(ExplorerCommand::kHome, a);
    EXPECT_EQ(explorer->GetPath(), documents);
}

TEST_F(Explorer, DeletingALinkLeavesItsTargetAndAFailureKeepsTheItem)
{
    TempDir outside;
    ::mkdir(outside.File("tree").c_str(), 0755);
    TempDir::WriteFile(outside.File("tree/f"), "precious");
    // A record of the linked folder from before the deletion, compared afterwards to prove that
    // removing the link did not reach through it.
    const auto before = TreeManifest(outside.Path());
    ::symlink(outside.File("tree").c_str(), dir.File("a/link").c_str());
    explorer->SetPath(dir.File("a"));
    wxString path = dir.File("a");
    // Makes the tree read the folder again so that the new link has an item.
    explorer->RefreshDir(path);
    const wxTreeItemId link = Select(dir.File("a/link"));
    // The command really deletes, so the test stops here unless the link itself is selected.
    ASSERT_EQ(explorer->GetPath(), dir.File("a/link"));
    prompts.AnswerBox(wxYES);
    explorer->RunCommand(ExplorerCommand::kDelete, link);
    EXPECT_EQ(prompts.boxes.back().text,
              "Do you really want to delete the folder \"link\" and everything that it contains?");
    EXPECT_FALSE(TempDir::Exists(dir.File("a/link")));
    EXPECT_EQ(TreeManifest(outside.Path()), before);
    // The home folder is refused: reported, and its item stays.
    ::setenv("HOME", dir.File("a/b").c_str(), 1);
    // HOME now names "a/b", which makes this folder the refused one. Two answers are queued: Yes
    // for the question and OK for the error report.
    const wxTreeItemId b = Select(dir.File("a/b"));
    prompts.AnswerBox(wxYES);
    prompts.AnswerBox(wxOK);
    explorer->RunCommand(ExplorerCommand::kDelete, b);
    EXPECT_TRUE(prompts.boxes.back().text.StartsWith("Error while deleting directory "));
    // The inner folder is checked because a deletion that began before the refusal would have
    // removed it first.
    EXPECT_TRUE(TempDir::Exists(dir.File("a/b/c")));
    // Getting the same item back shows that it was never taken out of the tree.
    EXPECT_EQ(Select(dir.File("a/b")), b);
    // Answering No deletes nothing.
    prompts.AnswerBox(wxNO);
    const wxTreeItemId file = Select(dir.File("a/f.txt"));
    explorer->RunCommand(ExplorerCommand::kDelete, file);
    EXPECT_TRUE(TempDir::Exists(dir.File("a/f.txt")));
}

// Goes through the rule case by case. A file cannot be dragged with no compare window, can be once
// the duplicate finder is shown, and cannot again in mode 1, where a folder can. The host's state
// is read on each call, so changing its fields between calls is enough.
TEST_F(Explorer, DragRule)
{
    wxString path;
    Select(dir.File("a/f.txt"));
    EXPECT_FALSE(explorer->MayDragSelection(path)); // no compare window
    host.findDuplicatesShown = true;
    EXPECT_TRUE(explorer->MayDragSelection(path));
    host.mode = 1;
    EXPECT_FALSE(explorer->MayDragSelection(path));
    Select(dir.File("a"));
    EXPECT_TRUE(explorer->MayDragSelection(path));
}

} // namespace
