// The right-click menus of the main window as a person uses them: a right-click on a
// text pane or on the client area shows the menu of the session's state, and the
// chosen item does what the same menu-bar command does.
#include "SessionCommandFixture.h"

#include "mainframe/CZDx_OrvIntegration.h"
#include "textcompare/CTextModes.h"
#include "textview/CListCtrlText3Ex.h"


namespace {

const char kFirst[] = "alpha\nbeta\ngamma\ndelta\n";
const char kSecond[] = "alpha\nBETA\ngamma\ndelta\n";


using ContextMenu = SessionCommands;

TEST_F(ContextMenu, TextPaneMenuMergesTheCurrentBlockWhenChosen)
{
    zdxSessionPage& page = Open(3, {kFirst, kSecond});
    Enabled(30111); // the update pass the menu bar makes, which the menu reads after
    RightClick(page.PaneView(1));
    const ShownItem* merge = Item("Merge First To Second");
    ASSERT_NE(merge, nullptr);
    EXPECT_TRUE(merge->enabled);
    EXPECT_TRUE(merge->hasBitmap);
    ASSERT_NE(Item("Advanced Merge/Merge First to Second (Before)"), nullptr);
    EXPECT_EQ(Item("Explore Third folder"), nullptr);
    EXPECT_NE(Item("Add line to bookmarks"), nullptr);

    Command(merge->id); // the click
    ASSERT_TRUE(Finished(page));
    SaveChanges(page);
    EXPECT_EQ(TempDir::ReadFile(paths[1]), kFirst);
}

TEST_F(ContextMenu, BookmarkedLineOffersDeleteAndEmptyPaneDisablesItsItems)
{
    zdxSessionPage& page = Open(3, {kFirst});
    RightClick(page.PaneView(1), kMenuBitBookmarked);
    ASSERT_NE(Item("Delete Bookmark"), nullptr);
    EXPECT_EQ(Item("Add line to bookmarks"), nullptr);
    ASSERT_NE(Item("Merge First To Second"), nullptr);
    EXPECT_FALSE(Item("Merge First To Second")->enabled);
    EXPECT_FALSE(Item("Accept All/Accept from Left Frame")->enabled);
    EXPECT_TRUE(Item("Explore First Folder")->enabled);
    EXPECT_FALSE(Item("Explore Second folder")->enabled);
}

TEST_F(ContextMenu, ClientAreaWithoutSessionOffersNewSessions)
{
    frame->CloseAllButFirstSession();
    Command(2); // close the active session
    ASSERT_EQ(frame->ActiveSessionPage(), nullptr);
    RightClick(frame);
    ASSERT_NE(Item("Binary (smart) Mode"), nullptr);
    Command(Item("Binary (smart) Mode")->id);
    ASSERT_NE(frame->ActiveSessionPage(), nullptr);
    EXPECT_EQ(frame->ActiveSessionPage()->GetCompareMode(), 6);
}

TEST_F(ContextMenu, BinarySessionMenu)
{
    frame->CloseAllButFirstSession();
    frame->ActiveSessionPage()->SwitchCompareMode(5);
    RightClick(frame);
    ASSERT_NE(Item("Delete File"), nullptr);
    EXPECT_FALSE(Item("Delete File")->enabled);
    EXPECT_FALSE(Item("Explore First Folder")->enabled);
    EXPECT_TRUE(Item("Refresh")->enabled);
}

} // namespace

namespace {

TEST_F(ContextMenu, OpenInTheEditorWithoutItShowsItsInformationPage)
{
    std::vector<int> pages;
    CZDx_OrvIntegration::SetPageShower([&](int kind) { pages.push_back(kind); });
    zdxSessionPage& page = Open(3, {kFirst, kSecond});
    RightClick(page.PaneView(2));
    const ShownItem* open = Item("Open in Pellmark");
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->enabled);
    Command(open->id);
    EXPECT_EQ(pages, std::vector<int>{CZDx_OrvIntegration::kPageEditor});
    CZDx_OrvIntegration::SetPageShower({});
}

} // namespace
