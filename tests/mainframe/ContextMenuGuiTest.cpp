// The right-click menus of the main window as a person uses them: a right-click on a
// text pane or on the client area shows the menu of the session's state, and the
// chosen item does what the same menu-bar command does.
#include "SessionCommandFixture.h"

#include "mainframe/CZDx_OrvIntegration.h"
#include "textcompare/CTextModes.h"
#include "textview/CListCtrlText3Ex.h"

#include <wx/aui/auibook.h>

namespace {

// Drives the menus through the fixture's main window: a test opens a session, right-clicks, looks
// up items by label and sends the chosen item's id as a command. A nested item is named by its
// path, with a slash after the submenu's label. A lookup gives null for an item that is not there,
// so each test asserts the pointer before it uses it or expects null outright. Rows in the
// right-click calls count from 0. Since a command changes the state, a test right-clicks again
// before it looks for the effect in the menu.
const char kFirst[] = "alpha\nbeta\ngamma\ndelta\n";
// Differs from kFirst in row 1 alone, so the pair has a single difference block.
const char kSecond[] = "alpha\nBETA\ngamma\ndelta\n";

using ContextMenu = SessionCommands;

TEST_F(ContextMenu, TextPaneMenuMergesTheCurrentBlockWhenChosen)
{
    zdxSessionPage& page = Open(3, {kFirst, kSecond});
    Enabled(30111); // the update pass the menu bar makes, which the menu reads after
    RightClick(page.PaneView(1), 1); // the line that differs
    const ShownItem* merge = Item("Merge First To Second");
    ASSERT_NE(merge, nullptr);
    EXPECT_TRUE(merge->enabled);
    EXPECT_TRUE(merge->hasBitmap);
    ASSERT_NE(Item("Advanced Merge/Merge First to Second (Before)"), nullptr);
    EXPECT_EQ(Item("Explore Third folder"), nullptr);
    EXPECT_NE(Item("Add line to bookmarks"), nullptr);

    Command(merge->id); // the click
    // The merge has to be finished before the changes are saved and the file is read back.
    ASSERT_TRUE(Finished(page));
    SaveChanges(page);
    EXPECT_EQ(TempDir::ReadFile(paths[1]), kFirst);
}

// Row 3 is equal on both sides, so the delete is seen to act on the clicked line and not on a
// difference: "BETA" stays and the second file ends with three lines.
TEST_F(ContextMenu, DeleteSelectedLineAndCloseThisFileFromThePaneMenu)
{
    zdxSessionPage& page = Open(3, {kFirst, kSecond});
    RightClick(page.PaneView(2), 3); // "delta"
    ASSERT_NE(Item("Delete Selected Line"), nullptr);
    ASSERT_TRUE(Item("Delete Selected Line")->enabled);
    Command(Item("Delete Selected Line")->id);
    ASSERT_TRUE(Finished(page));
    SaveChanges(page);
    EXPECT_EQ(TempDir::ReadFile(paths[1]), "alpha\nBETA\ngamma\n");

    // The click chooses the pane to close: pane 1 loses its file and pane 2 keeps its own.
    RightClick(page.PaneView(1), 0);
    ASSERT_NE(Item("Close This File"), nullptr);
    Command(Item("Close This File")->id);
    EXPECT_FALSE(page.PaneSession(1).hasFile);
    EXPECT_TRUE(page.PaneSession(2).hasFile);
}

// Only one file is opened. Items that need the second side stay in the menu but are disabled,
// while those that need only pane 1 remain enabled.
TEST_F(ContextMenu, AnEmptySecondPaneDisablesWhatNeedsIt)
{
    zdxSessionPage& page = Open(3, {kFirst});
    RightClick(page.PaneView(1), 2);
    ASSERT_NE(Item("Merge First To Second"), nullptr);
    EXPECT_FALSE(Item("Merge First To Second")->enabled);
    EXPECT_FALSE(Item("Accept All/Accept from Left Frame")->enabled);
    EXPECT_TRUE(Item("Explore First Folder")->enabled);
    EXPECT_FALSE(Item("Explore Second folder")->enabled);
    ASSERT_NE(Item("Close This File"), nullptr);
    EXPECT_TRUE(Item("Close This File")->enabled);
}

// The two bookmark items replace each other. Row 2 is clicked anew after each command, because the
// items found before describe the state before it.
TEST_F(ContextMenu, ABookmarkedLineOffersToDeleteItsBookmark)
{
    zdxSessionPage& page = Open(3, {kFirst, kSecond});
    RightClick(page.PaneView(1), 2);
    ASSERT_NE(Item("Add line to bookmarks"), nullptr);
    EXPECT_EQ(Item("Delete Bookmark"), nullptr);
    Command(Item("Add line to bookmarks")->id);
    RightClick(page.PaneView(1), 2);
    ASSERT_NE(Item("Delete Bookmark"), nullptr);
    EXPECT_EQ(Item("Add line to bookmarks"), nullptr);
    Command(Item("Delete Bookmark")->id);
    RightClick(page.PaneView(1), 2);
    EXPECT_NE(Item("Add line to bookmarks"), nullptr);
}

// The first two files are equal, so the only difference lies between panes 2 and 3. The click on
// pane 3 makes pair 2 active, and the labels then name the second and third sides.
TEST_F(ContextMenu, ThirdPaneOfAThreeWayCompareNamesTheSecondPair)
{
    zdxSessionPage& page = Open(4, {kFirst, kFirst, kSecond});
    RightClick(page.PaneView(3), 1);
    EXPECT_EQ(page.TextController()->m_nActivePair, 2);
    EXPECT_NE(Item("Merge Second to Third"), nullptr);
    EXPECT_NE(Item("Merge Third to Second"), nullptr);
    EXPECT_NE(Item("Advanced Merge/Merge Third to Second (Before)"), nullptr);
    ASSERT_NE(Item("Explore Third folder"), nullptr);
    EXPECT_TRUE(Item("Explore Third folder")->enabled);
    EXPECT_TRUE(Item("Accept All/Accept from Left Frame")->enabled);
}

TEST_F(ContextMenu, ClientAreaWithoutSessionOffersNewSessions)
{
    // Command 2 closes only the active session, so the others have to go first for the frame to be
    // left with none.
    frame->CloseAllButFirstSession();
    Command(2); // close the active session
    ASSERT_EQ(frame->ActiveSessionPage(), nullptr);
    RightClickClientArea();
    ASSERT_NE(Item("Binary (smart) Mode"), nullptr);
    Command(Item("Binary (smart) Mode")->id);
    ASSERT_NE(frame->ActiveSessionPage(), nullptr);
    EXPECT_EQ(frame->ActiveSessionPage()->GetCompareMode(), 6);
}

TEST_F(ContextMenu, EmptyPartOfTheTabBarOffersNewSessionsInASubmenu)
{
    Open(3, {kFirst, kSecond});
    wxAuiTabCtrl* tabs = nullptr;
    // The tab control is a child of the page's parent window. The loop stops at the first match,
    // and tabs stays null when there is none.
    for (wxWindow* child : frame->ActiveSessionPage()->GetParent()->GetChildren())
        if ((tabs = dynamic_cast<wxAuiTabCtrl*>(child)))
            break;
    ASSERT_NE(tabs, nullptr);
    // The right button let go beside the tabs.
    wxMouseEvent event(wxEVT_RIGHT_UP);
    // Five pixels from the right edge at half height, which lies beside the tabs as long as they
    // do not fill the bar.
    event.SetPosition(wxPoint(tabs->GetClientSize().x - 5, tabs->GetClientSize().y / 2));
    event.SetEventObject(tabs);
    // Drops the items recorded earlier, so the lookups below can match only the menu that this
    // event brings up.
    shown.clear();
    tabs->HandleWindowEvent(event);
    ASSERT_NE(Item("New Session/Text Mode"), nullptr);
    EXPECT_NE(Item("New Session/3-Way Folder Mode"), nullptr);
    EXPECT_EQ(Item("Merge First To Second"), nullptr);
}

// No file is loaded after the switch to mode 5, so the items that act on a file are disabled,
// while Refresh needs none.
TEST_F(ContextMenu, BinarySessionMenu)
{
    frame->CloseAllButFirstSession();
    frame->ActiveSessionPage()->SwitchCompareMode(5);
    RightClickClientArea();
    ASSERT_NE(Item("Delete File"), nullptr);
    EXPECT_FALSE(Item("Delete File")->enabled);
    EXPECT_FALSE(Item("Explore First Folder")->enabled);
    EXPECT_TRUE(Item("Refresh")->enabled);
}

} // namespace

namespace {

// The item stays enabled without the editor. Choosing it must ask for exactly one page, whose kind
// is recorded by the replaced page shower.
TEST_F(ContextMenu, OpenInTheEditorWithoutItShowsItsInformationPage)
{
    std::vector<int> pages;
    CZDx_OrvIntegration::SetPageShower([&](int kind, bool) { pages.push_back(kind); });
    zdxSessionPage& page = Open(3, {kFirst, kSecond});
    RightClick(page.PaneView(2), 0);
    const ShownItem* open = Item("Open in Pellmark");
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->enabled);
    Command(open->id);
    EXPECT_EQ(pages, std::vector<int>{CZDx_OrvIntegration::kPageEditor});
    CZDx_OrvIntegration::SetPageShower({});
}

} // namespace
