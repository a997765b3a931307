/*
 * Drives a real wx menu bar through changes of session and checks which menus and items it holds,
 * in what order and with what labels, shortcuts and check marks. The fixture writes the
 * configuration files into a sandbox, builds the bar from them and keeps it in bar_. Tests then
 * put a session into the host and let the menu object update that same bar, often going back to an
 * earlier mode to see that removed entries return to their places. Configuration must be written
 * before the tables and the bar are built, and the item slots are captured before the first
 * update.
 */
#include "menus/wx/AppMenus.h"

#include "Config/SettingsSandbox.h"
#include "Generated/Commands.h"
#include "Generated/CommandsXMLWriter.h"
#include "files/UserDirectories.h"
#include "menus/CommandObject.h"
#include "menus/MenuConfigFiles.h"
#include "menus/MenuTestHost.h"
#include "menus/wx/AcceleratorTable.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

int Id(const wchar_t* name)
{
    return CommandIdOf(name);
}

// Separators become 0 whatever id wx gives them, so an expected list can name them and a test can
// tell them from commands.
std::vector<int> Ids(const wxMenu& menu)
{
    std::vector<int> ids;
    for (const wxMenuItem* item : menu.GetMenuItems())
        ids.push_back(item->IsSeparator() ? 0 : item->GetId());
    return ids;
}

// GetMenuLabelText drops the mnemonic marks, so the titles compare equal to plain words.
std::vector<wxString> Titles(const wxMenuBar& bar)
{
    std::vector<wxString> titles;
    for (size_t i = 0; i < bar.GetMenuCount(); ++i)
        titles.push_back(bar.GetMenuLabelText(i));
    return titles;
}

class AppMenusTest : public ::testing::Test
{
protected:
    // A fatal failure here, also one inside Build, makes gtest skip the test body; TearDown still
    // runs, and bar_ is then null or a finished bar.
    void SetUp() override
    {
        InitCommandStrings();
        ASSERT_TRUE(CreateZdxUserDirectory());
        // Picks the last of the five key columns, counted from 0. For
        // "Ctrl+L:Ctrl+L:Ctrl+L:Ctrl+L:Cmd+L" that is Cmd+L, which wx shows as Ctrl+L on this
        // desktop.
        sandbox_.Settings().m_keyMapMode = 4;
        ASSERT_TRUE(WriteMenuConfigXml());
        ASSERT_TRUE(zdxCommandsXMLWriter::WriteXMLFromStructs());
        Build();
    }
    void TearDown() override
    {
        menus_.DeleteMenubars(true);
        // Detaching comes before the delete: a frame destroys the menu bar it still holds, so bar_
        // would otherwise be deleted a second time with the host.
        host_.Frame()->SetMenuBar(nullptr);
        delete bar_;
    }
    void Build()
    {
        menus_.InitToolbarAndMenuCommandTables();
        menus_.LoadCommandsXML();
        EXPECT_EQ(menus_.CreateMenuBar(), 0);
        bar_ = menus_.MenuBar();
        ASSERT_NE(bar_, nullptr);
        menus_.CaptureItemSlots();
        menus_.FillMenuIndexes();
    }
    // As the tests use them, modes 1 and 2 are 2-way and 3-way folder sessions, 3 and 4 are 2-way
    // and 3-way text, and 5 and 6 are binary. The pane is the one last clicked, with 0 for none.
    // The host must hold the session before the update, which works from it.
    void Switch(int mode, int pane = 0)
    {
        host_.session = {true, mode, pane};
        menus_.ZDxUpdateAppMenuBar();
    }
    wxMenu& Menu(const wxString& title)
    {
        const int index = bar_->FindMenu(title);
        EXPECT_NE(index, wxNOT_FOUND) << title;
        // A missing title has already been recorded as a failure. Falling back to menu 0 keeps the
        // reference valid, where -1 cast to size_t would be far out of range.
        return *bar_->GetMenu(static_cast<size_t>(index < 0 ? 0 : index));
    }
    // The item must be in the bar, since the result of FindItem is used unchecked. The label
    // includes the tab and the shortcut after it.
    wxString Label(int id) const { return bar_->FindItem(id)->GetItemLabel(); }

    // Declaration order counts: the sandbox is made first and destroyed last, so it surrounds the
    // host and the menus, and menus_ is built with a host that already exists.
    SettingsSandbox sandbox_;
    MenuTestHost host_;
    zdxAppMenus menus_{host_};
    wxMenuBar* bar_ = nullptr;
};

TEST_F(AppMenusTest, TheDefaultMenuBarHasItsNineMenusWithTheirItems)
{
    EXPECT_EQ(Titles(*bar_), (std::vector<wxString>{"File", "Edit", "View", "Session", "Mode",
                                                    "Options", "Merge", "Layout", "Help"}));
    // Separators count as items, and a submenu counts as one item whatever it holds.
    const size_t counts[] = {24, 20, 30, 13, 8, 10, 16, 11, 6};
    for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ(bar_->GetMenu(i)->GetMenuItemCount(), counts[i]) << Titles(*bar_)[i];
    const wxMenuItem* open = bar_->FindItem(30001);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->GetItemLabel(), wxS("Open First\tCtrl+L"));
    EXPECT_EQ(open->GetHelp(), wxS("Open first file in compare frame"));
    // GetAccel returns a new object owned by the caller, hence the delete below.
    wxAcceleratorEntry* accelerator = open->GetAccel();
    ASSERT_NE(accelerator, nullptr);
    EXPECT_EQ(accelerator->GetFlags(), wxACCEL_CTRL);
    EXPECT_EQ(accelerator->GetKeyCode(), 'L');
    delete accelerator;
    EXPECT_TRUE(bar_->FindItem(Id(L"ID_VIEW_LINE_NUMBERS"))->IsCheckable());
    // Indexes start at 0, so the seventh title, "Merge", is 6; an unknown title gives -1.
    EXPECT_EQ(menus_.GetMenuIndex("Merge"), 6);
    EXPECT_EQ(menus_.GetMenuIndex("Nothing"), -1);
}

TEST_F(AppMenusTest, KeyMapColumnsAndTheControlKeyReachTheToolkit)
{
    // The new key column is checked on a bar built afresh. Build stores that bar in bar_, so
    // TearDown deletes the second one and not the first.
    menus_.DeleteMenubars(true);
    delete bar_;
    sandbox_.Settings().m_keyMapMode = 0;
    Build();
    wxAcceleratorEntry* accelerator = bar_->FindItem(30001)->GetAccel();
    ASSERT_NE(accelerator, nullptr);
    // Column 0 says Ctrl where column 4 says Cmd. wx tells the two apart as RAW_CTRL and CTRL,
    // though their values differ only on macOS.
    EXPECT_EQ(accelerator->GetFlags(), wxACCEL_RAW_CTRL);
    EXPECT_EQ(accelerator->GetKeyCode(), 'L');
    delete accelerator;
    // An entry with key code 0 is dropped: three go in, two come out, and entries[1] is the Left
    // key from the third.
    const std::vector<wxAcceleratorEntry> entries = AcceleratorEntries(
        {{kAccelCmd | kAccelShift, 'N', 30197}, {kAccelAlt, 0, 1}, {kAccelAlt, WXK_LEFT, 30017}});
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].GetFlags(), wxACCEL_CTRL | wxACCEL_SHIFT);
    EXPECT_EQ(entries[1].GetKeyCode(), WXK_LEFT);
    EXPECT_TRUE(host_.Frame()->GetAcceleratorTable()->IsOk());
}

TEST_F(AppMenusTest, TheFileMenuFollowsTheMode)
{
    const int printResult = Id(L"ID_FILE_PRINT_RESULT");
    // Position 0 is the result entry, 1 to 3 are the previews and 4 to 6 the prints, each for
    // first, second and third. A 2-way session therefore lacks positions 3 and 6.
    const std::vector<int> all = {printResult,
                                  Id(L"ID_FILE_PREVIEW_FIRST"),
                                  Id(L"ID_FILE_PREVIEW_SECOND"),
                                  Id(L"ID_FILE_PREVIEW_THIRD"),
                                  Id(L"ID_FILE_PRINT_FIRST"),
                                  Id(L"ID_FILE_PRINT_SECOND"),
                                  Id(L"ID_FILE_PRINT_THIRD")};
    // Takes up to count ids from the print result entry on, cut at the end of the menu. If the
    // entry is missing, start equals end and the result is empty, so the comparison fails without
    // reading past the vector.
    auto after = [&](size_t count) {
        std::vector<int> ids = Ids(Menu("File"));
        const auto start = std::find(ids.begin(), ids.end(), printResult);
        return std::vector<int>(start, start + std::min<std::ptrdiff_t>(count, ids.end() - start));
    };
    // Exit stays last, after a separator, with the desktop's Ctrl+Q, in every mode.
    const auto exitsLast = [&] {
        const std::vector<int> ids = Ids(Menu("File"));
        // Needed for ids.size() - 2 below, which would wrap round to a huge index in a shorter
        // menu.
        ASSERT_GE(ids.size(), 2u);
        EXPECT_EQ(ids.back(), Id(L"ID_FILE_EXIT"));
        EXPECT_EQ(ids[ids.size() - 2], 0);
        wxAcceleratorEntry* accelerator = bar_->FindItem(Id(L"ID_FILE_EXIT"))->GetAccel();
        ASSERT_NE(accelerator, nullptr);
        EXPECT_EQ(accelerator->GetFlags(), wxACCEL_CTRL);
        EXPECT_EQ(accelerator->GetKeyCode(), 'Q');
        delete accelerator;
    };
    Switch(4);
    EXPECT_EQ(after(7), all);
    exitsLast();
    Switch(3);
    EXPECT_EQ(after(5), (std::vector<int>{all[0], all[1], all[2], all[4], all[5]}));
    EXPECT_EQ(bar_->FindItem(all[3]), nullptr);
    EXPECT_EQ(bar_->FindItem(all[6]), nullptr);
    Switch(1);
    // Starts at 1 because the result entry is not among those that a folder session must lose.
    for (size_t i = 1; i < all.size(); ++i)
        EXPECT_EQ(bar_->FindItem(all[i]), nullptr);
    exitsLast();
    Switch(4);
    EXPECT_EQ(after(7), all);
    exitsLast();
    const size_t count = Menu("File").GetMenuItemCount();
    // Updating twice for the same mode must not insert the entries or separators again.
    Switch(4);
    EXPECT_EQ(Menu("File").GetMenuItemCount(), count);
}

TEST_F(AppMenusTest, TheOptionsMenuFollowsTheMode)
{
    const int compare = Id(L"ID_OPTIONS_COMPARE_COLUMN_RANGES");
    const int ignore = Id(L"ID_OPTIONS_IGNORE_COLUMN_RANGES");
    Switch(5);
    EXPECT_EQ(bar_->FindItem(compare), nullptr);
    EXPECT_EQ(Menu("Options").FindItem("File Ignore Options"), wxNOT_FOUND);
    EXPECT_EQ(Menu("Options").FindItem("Folder Mode Filters"), wxNOT_FOUND);
    const size_t binaryCount = Menu("Options").GetMenuItemCount();
    Switch(6); // another binary session: nothing more goes
    EXPECT_EQ(Menu("Options").GetMenuItemCount(), binaryCount);
    Switch(3);
    // The column range entries come back at positions 2 and 3, not at the end of the menu.
    EXPECT_EQ(Ids(Menu("Options"))[2], compare);
    EXPECT_EQ(Ids(Menu("Options"))[3], ignore);
    EXPECT_NE(Menu("Options").FindItem("File Ignore Options"), wxNOT_FOUND);
    EXPECT_EQ(Menu("Options").FindItem("Folder Ignore Options"), wxNOT_FOUND);
    Switch(1);
    EXPECT_EQ(bar_->FindItem(ignore), nullptr);
    EXPECT_NE(Menu("Options").FindItem("Folder Mode Filters"), wxNOT_FOUND);
    EXPECT_NE(Menu("Options").FindItem("Folder Ignore Options"), wxNOT_FOUND);
    // A folder session shows both the file and the folder ignore options, while 2-way text above
    // shows only the file ones.
    EXPECT_NE(Menu("Options").FindItem("File Ignore Options"), wxNOT_FOUND);
}

TEST_F(AppMenusTest, TheMergeMenuLeavesAndReentersTheBar)
{
    Switch(3);
    // Keeps the menu's address to show that a binary session only detaches the menu; the same
    // object must return, not a rebuilt copy.
    wxMenu* merge = &Menu("Merge");
    Switch(5);
    EXPECT_EQ(bar_->FindMenu("Merge"), wxNOT_FOUND);
    EXPECT_EQ(bar_->GetMenuCount(), 8u);
    Switch(3);
    // Back between Options and Layout, at its old index, and not appended after Help.
    EXPECT_EQ(bar_->FindMenu("Merge"), 6);
    EXPECT_EQ(&Menu("Merge"), merge);
}

TEST_F(AppMenusTest, ThreeWayTextLabelsFollowTheClickedPane)
{
    Switch(4, 0);
    // There is no separate second-to-third entry here. Items 30111 and 30112 serve both pairs of
    // panes and are relabelled: panes 2 and 3 give second and third, pane 1 gives first and
    // second.
    EXPECT_EQ(bar_->FindItem(Id(L"ID_MERGE_SECOND_TO_THIRD")), nullptr);
    // Relabelling must carry the shortcut along, so the part after the tab is saved and expected
    // again after each change of pane.
    const wxString shortcut = Label(30111).AfterLast('\t');
    EXPECT_FALSE(shortcut.empty());
    Switch(4, 3);
    EXPECT_EQ(Label(30111), "Merge Second To Third\t" + shortcut);
    EXPECT_EQ(Label(Id(L"ID_MERGE_FIRST_TO_SECOND_BEFORE")),
              "Merge Second To Third (Before The Block)");
    Switch(4, 2);
    EXPECT_EQ(Label(30111), "Merge Second To Third\t" + shortcut);
    Switch(4, 1);
    EXPECT_EQ(Label(30111), "Merge First To Second\t" + shortcut);
    EXPECT_EQ(Label(30112).BeforeFirst('\t'), "Merge Second To First");
}

TEST_F(AppMenusTest, FolderSessionsShowTheirMerges)
{
    Switch(2);
    const int accept12 = Id(L"ID_MERGE_ACCEPT_FROM_FIRST_TO_SECOND");
    // Greyed out but still in the menu. The text lookup yields the id, which then finds the item
    // itself.
    EXPECT_FALSE(bar_->FindItem(Menu("Merge").FindItem("Advanced Merge"))->IsEnabled());
    EXPECT_EQ(bar_->FindItem(Id(L"ID_MERGE_ACCEPT_ALL_FROM_LEFT_FRAME")), nullptr);
    for (const wchar_t* name : {L"ID_MERGE_SECOND_TO_THIRD", L"ID_MERGE_THIRD_TO_FIRST",
                                L"ID_MERGE_ACCEPT_FROM_THIRD_TO_SECOND"})
        EXPECT_NE(bar_->FindItem(Id(name)), nullptr) << name;
    EXPECT_EQ(Label(accept12), "Accept from First To Second");
    Switch(3, 1); // back to 2-way text: exactly the two frame entries in Accept All
    // The pointer is used again after the next switch, so the submenu must be refilled in place.
    // Comparing the full id list shows that old entries are taken out before new ones go in.
    wxMenu* acceptAll = bar_->FindItem(Menu("Merge").FindItem("Accept All"))->GetSubMenu();
    EXPECT_EQ(Ids(*acceptAll), (std::vector<int>{Id(L"ID_MERGE_ACCEPT_ALL_FROM_LEFT_FRAME"),
                                                 Id(L"ID_MERGE_ACCEPT_ALL_FROM_RIGHT_FRAME")}));
    EXPECT_TRUE(bar_->FindItem(Menu("Merge").FindItem("Advanced Merge"))->IsEnabled());
    Switch(1);
    EXPECT_EQ(bar_->FindItem(Id(L"ID_MERGE_SECOND_TO_THIRD")), nullptr);
    EXPECT_EQ(Ids(*acceptAll),
              (std::vector<int>{accept12, Id(L"ID_MERGE_ACCEPT_FROM_SECOND_TO_FIRST")}));
}

TEST_F(AppMenusTest, SyncFoldersOnlyInThreeWayFolderSessions)
{
    Switch(1);
    EXPECT_EQ(Menu("Session").FindItem("Sync Folders..."), wxNOT_FOUND);
    Switch(2);
    const int id = Menu("Session").FindItem("Sync Folders...");
    ASSERT_NE(id, wxNOT_FOUND);
    // Third in the menu, counted from 0, with its own submenu of eight entries.
    EXPECT_EQ(Ids(Menu("Session"))[2], id);
    EXPECT_EQ(bar_->FindItem(id)->GetSubMenu()->GetMenuItemCount(), 8u);
}

TEST_F(AppMenusTest, ToolbarAndThemeSubmenus)
{
    TempDir dir;
    CToolbarManager& toolbars = host_.MakeToolbars(dir.File("ToolConfig.xml"), menus_.Commands());
    zdxToolbarMap map = toolbars.Toolbars();
    // Fills keys 3 to 11 of a copy of the map, which reaches the manager only through the save
    // below. That gives enough toolbars to run past id 30800.
    for (int i = 3; i < 12; ++i)
        map[i].m_name = wxString::Format("Extra %d", i);
    toolbars.SaveToolbarChangesAndReload(map);
    for (int i = 0; i < 25; ++i)
        host_.themes.push_back(wxString::Format("Theme %d", i));
    Switch(3);
    wxMenu* sub = bar_->FindItem(Menu("View").FindItem("Toolbars"))->GetSubMenu();
    EXPECT_EQ(sub->FindItemByPosition(0)->GetItemLabelText(), "Main");
    EXPECT_TRUE(sub->FindItemByPosition(0)->IsChecked());
    EXPECT_FALSE(sub->FindItemByPosition(1)->IsChecked()); // "Merge" starts hidden
    // The eleventh toolbar gets 30800. The next number belongs to another command, so the twelfth
    // continues at 30700; a plain count upwards would make two items share an id.
    EXPECT_EQ(sub->FindItemByPosition(10)->GetId(), 30800);
    EXPECT_EQ(sub->FindItemByPosition(11)->GetId(), 30700); // not another command's 30801
    // The update must also renew the slot, so that it points at the first item of the refilled
    // submenu.
    EXPECT_EQ(menus_.Slots().firstToolbarItem, sub->FindItemByPosition(0));
    EXPECT_TRUE(bar_->FindItem(Id(L"ID_VIEW_TOOLBAR_SMALL_SIZE"))->IsChecked());
    wxMenu* themes = bar_->FindItem(Menu("View").FindItem("Themes"))->GetSubMenu();
    // Of the 25 themes offered only 21 get an item; with the 2 other entries that makes 23.
    EXPECT_EQ(themes->GetMenuItemCount(), 2u + 21u);
    EXPECT_NE(themes->FindItem(Id(L"ID_VIEW_MANAGE_THEMES")), nullptr);
    EXPECT_NE(themes->FindItem(30307), nullptr);
    Switch(3);
    // A second update replaces the theme items; appending them would give 44.
    EXPECT_EQ(themes->GetMenuItemCount(), 2u + 21u);
}

} // namespace
