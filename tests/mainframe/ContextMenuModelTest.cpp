// The right-click menus as a person sees them in each window state: which items are
// there, in which order, enabled or not, and with which wording.
#include "mainframe/ContextMenuModel.h"

#include "MenuOutline.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Checks the menus as data that BuildContextMenu makes from a zdxContextMenuState, without a
// window. TextWindow, BinaryWindow and FolderWindow give a finished comparison, and a test or
// table row then changes the few fields it is about. The result is compared either as one outline
// string or by a single entry that Find picks by command id. In an outline a bar parts entries, a
// dash is a separator, braces hold a submenu and "!" marks a disabled item. Find returns a pointer
// into the menu it is given, so that menu has to outlive the pointer.
const zdxContextMenuEntry* Find(const std::vector<zdxContextMenuEntry>& menu, int id)
{
    for (const zdxContextMenuEntry& entry : menu) {
        // The kind is tested along with the id, so a separator or submenu entry is not taken for a
        // command even if its id matches.
        if (entry.kind == zdxContextMenuEntry::kItem && entry.id == id)
            return &entry;
        // Children are searched before the next sibling, so with a repeated id the first one in
        // menu order is found.
        if (const zdxContextMenuEntry* inner = Find(entry.children, id))
            return inner;
    }
    return nullptr;
}

// A finished 2-way text comparison of two loaded files, nothing running.
zdxContextMenuState TextWindow()
{
    zdxContextMenuState s;
    s.hasWindow = s.hasSession = s.toolbarEnabled = s.hasController = true;
    s.mode = 3;
    s.loaded[0] = s.loaded[1] = true;
    s.activeBoxHasText = true;
    // Row 0 is a real row; the cases use -1 for a caret on no row.
    s.caretRow = 0;
    // Every merge flag is on, so a merge that a case finds disabled is disabled by what that case
    // changed.
    for (auto& pair : s.mergeFlags)
        for (bool& flag : pair)
            flag = true;
    s.pasteEnabled = true;
    return s;
}

// Unlike the other two makers this one does not set hasController: the binary menu is expected
// without it.
zdxContextMenuState BinaryWindow()
{
    zdxContextMenuState s;
    s.hasWindow = s.hasSession = s.toolbarEnabled = true;
    s.mode = 5;
    s.loaded[0] = s.loaded[1] = true;
    return s;
}

TEST(ContextMenuModel, NewSessionMenuIsFlatWithoutWindowAndASubmenuFromTheTabBar)
{
    // One string serves both checks, so the flat menu and the submenu must agree in order and
    // wording.
    const std::string six = "Text Mode|3-Way Text Mode|-|Binary (fast) Mode|Binary (smart) "
                            "Mode|-|Folder Mode|3-Way Folder Mode";
    zdxContextMenuState none;
    EXPECT_EQ(MenuOutline(BuildContextMenu(none)), six);
    // Starts from a complete text window to show that newSession takes precedence over the text
    // menu.
    zdxContextMenuState tabBar = TextWindow();
    tabBar.newSession = true;
    EXPECT_EQ(MenuOutline(BuildContextMenu(tabBar)), "&New Session{" + six + "}");
    // The temporary menu lives until the end of this statement, and so does what Find points to;
    // the pointer must not be kept for a later line.
    EXPECT_EQ(Find(BuildContextMenu(tabBar), 30058)->image, 30078);
}

TEST(ContextMenuModel, NoMenuWhileBusyOrWithoutSessionOrController)
{
    // Each change takes one condition away from a window that would otherwise have a menu, so each
    // must empty it alone.
    const std::function<void(zdxContextMenuState&)> cases[] = {
        [](zdxContextMenuState& s) { s.toolbarEnabled = false; },
        [](zdxContextMenuState& s) { s.hasSession = false; },
        [](zdxContextMenuState& s) { s.hasController = false; },
        [](zdxContextMenuState& s) { // a folder window without its controller
            s.mode = 1;
            s.hasController = false;
        },
    };
    for (const auto& change : cases) {
        // A new state for each case keeps the changes from adding up.
        zdxContextMenuState s = TextWindow();
        change(s);
        EXPECT_TRUE(BuildContextMenu(s).empty());
    }
}

// Reset Alignment is the one disabled item, since TextWindow sets no alignment line.
TEST(ContextMenuModel, TextMenuInOrder)
{
    EXPECT_EQ(MenuOutline(BuildContextMenu(TextWindow())),
              "Open in Pellmark|-|Align Manually|!Reset Alignment|-|Merge First To Second|"
              "Merge Second to First|-|Advanced Merge{Merge First to Second (Before)|Merge First "
              "to Second (After The Block)|-|Merge Second to First (Before)|Merge Second to "
              "First (After The Block)}|-|Accept All{Accept from Left Frame|Accept from Right "
              "Frame}|-|Cut|Copy|Copy frame to Clipboard|Paste|Delete Selected Line|Delete "
              "File|Close This File|-|Add line to bookmarks|-|Explore First Folder|Explore "
              "Second folder|-|Refresh");
}

// A row of the text and folder tables alike. The change is applied to the base state of the suite
// that runs the row. The fields enabled and label count only when present is true; for an absent
// item they are fillers.
struct ItemCase
{
    const char* what;
    std::function<void(zdxContextMenuState&)> change;
    int id;
    bool present;
    bool enabled;
    const char* label; // null: not checked
};

class TextMenuItem : public ::testing::TestWithParam<ItemCase>
{
};

TEST_P(TextMenuItem, FollowsTheWindowState)
{
    const ItemCase& c = GetParam();
    zdxContextMenuState s = TextWindow();
    c.change(s);
    const std::vector<zdxContextMenuEntry> menu = BuildContextMenu(s);
    const zdxContextMenuEntry* item = Find(menu, c.id);
    // Stops the test on a mismatch and prints the whole outline, which shows what the menu held
    // instead.
    ASSERT_EQ(item != nullptr, c.present) << c.what << "\n" << MenuOutline(menu);
    // An item that is rightly absent ends the case here, because the checks below would
    // dereference null.
    if (!item)
        return;
    EXPECT_EQ(item->enabled, c.enabled) << c.what;
    if (c.label) {
        EXPECT_EQ(item->label, c.label) << c.what;
    }
}

void SecondEmpty(zdxContextMenuState& s)
{
    s.loaded[1] = false;
}
// A click on the pair of panes 2 and 3. The flags of pair 1-2 are cleared, so a merge that is
// still enabled must have taken its state from the second pair.
void ThreeWayPair23Click(zdxContextMenuState& s)
{
    s.mode = 4;
    s.loaded[2] = true;
    s.activePair = 2;
    s.stateBits = kMenuBitsPair23;
    for (bool& flag : s.mergeFlags[0])
        flag = false;
}
// The read-only pane is also the active one, so both the merges into it and the edits of the
// active pane are affected.
void ReadOnlySecondActive(zdxContextMenuState& s)
{
    s.readOnlyPane = 2;
    s.activePane = 2;
}

// Absent and disabled are different answers. With pane 2 empty, 30111 is present but disabled
// (true, false); with pane 2 read-only it is not in the menu at all (false, false). The reverse
// merge 30112 stays enabled there, as it writes to pane 1. The last row unloads both sides and
// still expects 30116 enabled, because that item goes by its merge flag alone.
const ItemCase kItemCases[] = {
    {"pane 2 empty: merge", &SecondEmpty, 30111, true, false, nullptr},
    {"pane 2 empty: merge back", &SecondEmpty, 30112, true, false, nullptr},
    {"pane 2 empty: accept left", &SecondEmpty, 30128, true, false, nullptr},
    {"pane 2 empty: accept right", &SecondEmpty, 30129, true, false, nullptr},
    {"pane 2 empty, pane 1 active: cut", &SecondEmpty, 30023, true, true, nullptr},
    {"pane 2 empty and active: close",
     [](zdxContextMenuState& s) {
         // Close This File goes by the active pane, so pane 2 has to be both empty and active for
         // it to be disabled.
         SecondEmpty(s);
         s.activePane = 2;
     },
     30159, true, false, nullptr},
    {"pair 2-3 click: wording", &ThreeWayPair23Click, 30111, true, true, "Merge Second to Third"},
    {"pair 2-3 click: before wording", &ThreeWayPair23Click, 30117, true, true,
     "Merge Third to Second (Before)"},
    {"pair 2-3 click: third folder", &ThreeWayPair23Click, 30252, true, true, nullptr},
    {"pair 2-3 click: accept needs L3",
     [](zdxContextMenuState& s) {
         // For pair 2-3 the accept items look at the third side: sides 1 and 2 are still loaded
         // here, and the item is disabled all the same.
         ThreeWayPair23Click(s);
         s.loaded[2] = false;
     },
     30128, true, false, nullptr},
    {"pair 2-3 labels from the client area use the 1-2 flags",
     [](zdxContextMenuState& s) {
         // Wording and enabling have different sources. The label follows activePair, still 2,
         // while without the pair bits the enabled state comes from the flags of pair 1-2, which
         // the helper cleared.
         ThreeWayPair23Click(s);
         s.stateBits = 0;
     },
     30112, true, false, "Merge Third to Second"},
    {"2-way: no third folder", [](zdxContextMenuState&) {}, 30252, false, false, nullptr},
    {"differences only: no cut", [](zdxContextMenuState& s) { s.showMode = 1; }, 30023, false,
     false, nullptr},
    {"differences only: no paste", [](zdxContextMenuState& s) { s.showMode = 2; }, 30026, false,
     false, nullptr},
    {"differences only: copy with the pane empty",
     [](zdxContextMenuState& s) {
         // Cut and Paste leave the menu when only differences are shown. Copy stays, and does not
         // depend on the pane being loaded.
         s.showMode = 1;
         s.loaded[0] = false;
     },
     30024, true, true, nullptr},
    {"read-only pane 2: no merge to it", &ReadOnlySecondActive, 30111, false, false, nullptr},
    {"read-only pane 2: no before merge", &ReadOnlySecondActive, 30115, false, false, nullptr},
    {"read-only pane 2: no accept left", &ReadOnlySecondActive, 30128, false, false, nullptr},
    {"read-only pane 2: no delete line", &ReadOnlySecondActive, 30027, false, false, nullptr},
    {"read-only pane 2: no delete file", &ReadOnlySecondActive, 30200, false, false, nullptr},
    {"read-only pane 2: merge back stays", &ReadOnlySecondActive, 30112, true, true, nullptr},
    {"alignment line 0 in pane 2", [](zdxContextMenuState& s) { s.alignment[1] = 0; }, 30601, true,
     false, nullptr},
    {"alignment in panes 1 and 3",
     [](zdxContextMenuState& s) {
         s.alignment[0] = 4;
         s.alignment[2] = 7;
     },
     30601, true, true, nullptr},
    {"caret on no row", [](zdxContextMenuState& s) { s.caretRow = -1; }, 30600, true, false,
     nullptr},
    {"running: no align", [](zdxContextMenuState& s) { s.running = true; }, 30600, true, false,
     nullptr},
    {"running: no refresh", [](zdxContextMenuState& s) { s.running = true; }, 30045, true, false,
     nullptr},
    {"pane 3 of a 2-way compare: editor",
     [](zdxContextMenuState& s) {
         // The editor item follows activeBoxHasText. The next row sets pane 3 active too, and
         // 30025 is enabled although loaded[2] was never set.
         s.activePane = 3;
         s.activeBoxHasText = false;
     },
     30603, true, false, nullptr},
    {"pane 3 of a 2-way compare: counts as loaded",
     [](zdxContextMenuState& s) { s.activePane = 3; }, 30025, true, true, nullptr},
    {"bookmarked line", [](zdxContextMenuState& s) { s.stateBits = kMenuBitBookmarked; }, 30030,
     true, true, "Delete Bookmark"},
    {"bookmarked and add bit: add",
     [](zdxContextMenuState& s) { s.stateBits = kMenuBitBookmarked | kMenuBitAddBookmark; }, 30029,
     true, true, "Add line to bookmarks"},
    {"paste follows the controller", [](zdxContextMenuState& s) { s.pasteEnabled = false; }, 30026,
     true, false, nullptr},
    {"cached before flag alone", [](zdxContextMenuState& s) { s.loaded[0] = s.loaded[1] = false; },
     30116, true, true, nullptr},
};

// Makes one test per table row. The generated names carry only an index, so the row's text in the
// failure message tells which case broke.
INSTANTIATE_TEST_SUITE_P(States, TextMenuItem, ::testing::ValuesIn(kItemCases));

TEST(ContextMenuModel, BinaryMenu)
{
    EXPECT_EQ(MenuOutline(BuildContextMenu(BinaryWindow())),
              "Delete File|-|Explore First Folder|Explore Second folder|-|Refresh");
    zdxContextMenuState unloaded = BinaryWindow();
    // Two causes are set at once: the unloaded first side disables its Explore item, and running
    // disables Refresh. Explore Second folder depends on neither and stays enabled.
    unloaded.loaded[0] = false;
    unloaded.running = true;
    EXPECT_EQ(MenuOutline(BuildContextMenu(unloaded)),
              "!Delete File|-|!Explore First Folder|Explore Second folder|-|!Refresh");
    zdxContextMenuState readOnly = BinaryWindow();
    // Read-only removes Delete File instead of disabling it; the separator after it stays and
    // opens the expected outline.
    readOnly.readOnlyPane = 1;
    EXPECT_EQ(MenuOutline(BuildContextMenu(readOnly)),
              "-|Explore First Folder|Explore Second folder|-|Refresh");
}

// A finished folder comparison, right-clicked on a row that every side holds.
zdxContextMenuState FolderWindow(int mode)
{
    zdxContextMenuState s;
    s.hasWindow = s.hasSession = s.toolbarEnabled = s.hasController = true;
    s.mode = mode;
    const int sides = mode == 2 ? 3 : 2;
    for (int side = 1; side <= sides; ++side)
        s.loaded[side - 1] = true;
    // All eight low bits are set, so no merge is held back by them; the cases below clear bits to
    // disable merges.
    s.stateBits = 0xFF;
    s.activePane = 1;
    s.folder.hasRow = true;
    // One bit per side, with values 1, 2 and 4: 7 means the row exists on all three sides, 3 on
    // the first two.
    s.folder.presence = mode == 2 ? 7 : 3;
    s.folder.rowIsFolder = true;
    s.folder.lastRowIsFile = true; // left by an earlier right-click on a file
    s.folder.clickedSide = 1;
    s.folder.markEnabled = s.folder.hideMarkedEnabled = s.folder.showHiddenEnabled = true;
    return s;
}

// The space before each bar or brace is part of the item's text. A selection is joined straight on
// to it, as in "Load In First Frame You have selected: /a/b.txt".
const char* const kLoad2 = "{Load In First Frame |Load In Second Frame }";
const char* const kLoad3 = "{Load In First Frame |Load In Second Frame |Load in Third Frame }";
// The run of items that modes 1, 2 and 7 share. It ends at the second Explore item because the
// 3-way menu goes on with the third.
const char* const kMarks = "Mark|Reset Marked|Hide Marked|Show Hidden|-|Delete Selected "
                           "file(s)/folder(s)...|-|Explore First Folder|Explore Second folder";

TEST(ContextMenuModel, FolderMenuOutlinesPerMode)
{
    // The first piece is made a std::string because two character pointers cannot be added with +.
    EXPECT_EQ(MenuOutline(BuildContextMenu(FolderWindow(1))),
              std::string("Open in Pellmark|-|Merge First To Second|Merge Second to First|-|"
                          "Accept All{Accept from First To Second|Accept from Second To First}|-|"
                          "Sync Folders...|-|") +
                  kMarks + "|-|Expand All Items|Collapse All Items|-|Load First File" + kLoad2 +
                  "|Load Second File" + kLoad2 + "|-|Refresh");
    EXPECT_EQ(MenuOutline(BuildContextMenu(FolderWindow(2))),
              std::string("Open in Pellmark|-|Merge First To Second|Merge Second to First|-|"
                          "Merge Second to Third|Merge Third to Second|-|Merge First to Third|"
                          "Merge Third to First|-|Accept All{Accept from First To Second|Accept "
                          "from Second To First|-|Accept from Second To Third|Accept from Third "
                          "To Second|-|Accept from First To Third|Accept from Third To First}|-|"
                          "Sync Folders...{Synchronize 1 to 2|Synchronize 1 to 3}|-|") +
                  kMarks + "|Explore Third folder|-|Expand All Items|Collapse All Items|-|" +
                  "Load First File" + kLoad3 + "|Load Second File" + kLoad3 + "|Load Third File" +
                  kLoad3 + "|-|Refresh");
    // Mode 7 has an Action submenu in place of the merge and accept items, and no Expand or
    // Collapse. The arrow points right because side 1 was clicked.
    EXPECT_EQ(MenuOutline(BuildContextMenu(FolderWindow(7))),
              std::string("Action{Copy-->|Delete|None}|-|") + kMarks + "|-|Load First File" +
                  kLoad2 + "|Load Second File" + kLoad2 + "|-|Refresh");
    zdxContextMenuState busy = FolderWindow(1);
    busy.toolbarEnabled = false;
    EXPECT_TRUE(BuildContextMenu(busy).empty());
}

class FolderMenuItem : public ::testing::TestWithParam<ItemCase>
{
};

TEST_P(FolderMenuItem, FollowsTheWindowState)
{
    const ItemCase& c = GetParam();
    zdxContextMenuState s = FolderWindow(1);
    c.change(s);
    const std::vector<zdxContextMenuEntry> menu = BuildContextMenu(s);
    const zdxContextMenuEntry* item = Find(menu, c.id);
    ASSERT_EQ(item != nullptr, c.present) << c.what << "\n" << MenuOutline(menu);
    if (!item)
        return;
    EXPECT_EQ(item->enabled, c.enabled) << c.what;
    if (c.label) {
        // The label and its tail are joined before the comparison, so a row gives the full
        // wording, including a chosen path.
        EXPECT_EQ(item->label + item->labelTail, c.label) << c.what;
    }
}

// 0xC0 keeps bits 6 and 7 and clears the lower ones: the merges are still listed, but disabled.
// The field lastRowIsFile is left as it was, and the editor item stays enabled by it.
void BesideTheRows(zdxContextMenuState& s)
{
    s.stateBits = 0xC0;
    s.folder.hasRow = false;
    s.folder.presence = 0;
}
// 0xC3 adds bits 0 and 1 to 0xC0, and presence 1 is side 1 alone. Merging to the second side is
// enabled, and the way back is disabled.
void FileOnFirstSideOnly(zdxContextMenuState& s)
{
    s.stateBits = 0xC3;
    s.folder.presence = 1;
    s.folder.rowIsFolder = false;
}
// Clearing bits 6 and 7 as well is what separates this from a click beside the rows: the merge and
// accept items are gone, not just disabled.
void ClientArea(zdxContextMenuState& s)
{
    BesideTheRows(s);
    s.stateBits = 0;
}
void ThreeWayFirstAndThird(zdxContextMenuState& s)
{
    // Replaces the 2-way state the test passed in, so it has to come before the other assignments.
    s = FolderWindow(2);
    s.loaded[1] = false;
    // 0x02 is bit 1, which enables 30168; bit 4 is clear, so 30169 is disabled although sides 1
    // and 3 are both loaded.
    s.stateBits = 0xC0 | 0x02; // on side 1 only: 1 to 3 may be offered, 3 to 1 not
}
void SyncSecondSide(zdxContextMenuState& s)
{
    s = FolderWindow(7);
    // Active pane and clicked side move together. With presence 2 the row exists only on side 2,
    // so the copy can go only to the left.
    s.activePane = s.folder.clickedSide = 2;
    s.folder.presence = 2;
}
void ThreeWaySecondSide(zdxContextMenuState& s)
{
    s = FolderWindow(2);
    s.activePane = s.folder.clickedSide = 2;
}
// Presence drops from 7 to 3 for the same click. The table then expects the items 31206 and 31209,
// where a row on all three sides has 31218 and 31221.
void ThreeWaySecondSideOnFirstTwo(zdxContextMenuState& s)
{
    ThreeWaySecondSide(s);
    s.folder.presence = 3;
}
// A run removes the Expand item from the folder menu but only disables Refresh.
void Running(zdxContextMenuState& s)
{
    s.running = true;
}
// One chosen path is enough for the run item 31102 to appear; with none it is absent.
void FirstPaneChosen(zdxContextMenuState& s)
{
    s.folder.chosen[0] = "/a/b.txt";
}
void NothingLoaded(zdxContextMenuState& s)
{
    s.loaded[0] = s.loaded[1] = false;
    s.activePane = 0;
}

// These rows start from FolderWindow(1), a folder row present on both sides, so a row without a
// mode in its text is about the 2-way menu.
const ItemCase kFolderCases[] = {
    {"beside the rows: no sync entry", &BesideTheRows, 31217, false, false, nullptr},
    {"beside the rows: merges disabled", &BesideTheRows, 30111, true, false, nullptr},
    {"beside the rows: no load submenu", &BesideTheRows, 31082, false, false, nullptr},
    {"beside the rows: the editor follows the last row", &BesideTheRows, 30604, true, true,
     "Open in Pellmark"},
    {"file on side 1: merge to second", &FileOnFirstSideOnly, 30111, true, true, nullptr},
    {"file on side 1: no merge to first", &FileOnFirstSideOnly, 30112, true, false, nullptr},
    {"file on side 1: first load offered", &FileOnFirstSideOnly, 31082, true, true, nullptr},
    {"file on side 1: second load not", &FileOnFirstSideOnly, 31094, false, false, nullptr},
    {"file on side 1: no sync entry", &FileOnFirstSideOnly, 31217, false, false, nullptr},
    {"client area: no merges", &ClientArea, 30111, false, false, nullptr},
    {"client area: no accept rows", &ClientArea, 30170, false, false, nullptr},
    {"client area: no load submenu", &ClientArea, 31082, false, false, nullptr},
    {"3-way, 1 and 3 loaded: 1 to 3 by bit 1", &ThreeWayFirstAndThird, 30168, true, true, nullptr},
    {"3-way, 1 and 3 loaded: 3 to 1 by bit 4", &ThreeWayFirstAndThird, 30169, true, false, nullptr},
    {"3-way, 1 and 3 loaded: 2 to 3 needs L2", &ThreeWayFirstAndThird, 30173, true, false, nullptr},
    {"sync view, side 2: copy to the left", &SyncSecondSide, 31224, true, true, "<--Copy"},
    {"sync view, side 2: no copy to the right", &SyncSecondSide, 31223, false, false, nullptr},
    {"sync view: no expand items", &SyncSecondSide, 30254, false, false, nullptr},
    {"3-way on all sides, side 2: 2 to 1", &ThreeWaySecondSide, 31218, true, true,
     "Synchronize 2 to 1"},
    {"3-way on all sides, side 2: 2 to 3", &ThreeWaySecondSide, 31221, true, true,
     "Synchronize 2 to 3"},
    {"3-way on 1 and 2, side 2: 2 to 1", &ThreeWaySecondSideOnFirstTwo, 31206, true, true, nullptr},
    {"3-way on 1 and 2, side 2: 2 to 3", &ThreeWaySecondSideOnFirstTwo, 31209, true, true, nullptr},
    {"running: no expand items", &Running, 30254, false, false, nullptr},
    {"running: refresh disabled", &Running, 30045, true, false, nullptr},
    {"a chosen pane is checked and named", &FirstPaneChosen, 31082, true, true,
     "Load In First Frame You have selected: /a/b.txt"},
    {"a chosen pane offers the run", &FirstPaneChosen, 31102, true, true, "Run in ZandolinX"},
    {"nothing chosen: no run", [](zdxContextMenuState&) {}, 31102, false, false, nullptr},
    {"nothing loaded: delete disabled", &NothingLoaded, 30200, true, false, nullptr},
    {"nothing loaded: explore disabled", &NothingLoaded, 30250, true, false, nullptr},
};

// The prefix States is used for the text table too; the suite name that follows it keeps the test
// names apart.
INSTANTIATE_TEST_SUITE_P(States, FolderMenuItem, ::testing::ValuesIn(kFolderCases));

} // namespace
