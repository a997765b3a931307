// The right-click menus as a person sees them in each window state: which items are
// there, in which order, enabled or not, and with which wording.
#include "mainframe/ContextMenuModel.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const zdxContextMenuEntry* Find(const std::vector<zdxContextMenuEntry>& menu, int id)
{
    for (const zdxContextMenuEntry& entry : menu) {
        if (entry.kind == zdxContextMenuEntry::kItem && entry.id == id)
            return &entry;
        if (const zdxContextMenuEntry* inner = Find(entry.children, id))
            return inner;
    }
    return nullptr;
}

// The menu as one line: items by label ("!" marks a disabled one), "-" a separator,
// a submenu as label{...}.
std::string Outline(const std::vector<zdxContextMenuEntry>& menu)
{
    std::string text;
    for (const zdxContextMenuEntry& entry : menu) {
        if (!text.empty())
            text += '|';
        if (entry.kind == zdxContextMenuEntry::kSeparator)
            text += '-';
        else if (entry.kind == zdxContextMenuEntry::kSubmenu)
            text += entry.label.ToStdString() + "{" + Outline(entry.children) + "}";
        else
            text += (entry.enabled ? "" : "!") + entry.label.ToStdString();
    }
    return text;
}

// A finished 2-way text comparison of two loaded files, nothing running.
zdxContextMenuState TextWindow()
{
    zdxContextMenuState s;
    s.hasWindow = s.hasSession = s.toolbarEnabled = s.hasController = true;
    s.mode = 3;
    s.loaded[0] = s.loaded[1] = true;
    s.activeBoxHasText = true;
    s.caretRow = 0;
    for (auto& pair : s.mergeFlags)
        for (bool& flag : pair)
            flag = true;
    s.pasteEnabled = true;
    return s;
}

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
    const std::string six = "Text Mode|3-Way Text Mode|-|Binary (fast) Mode|Binary (smart) "
                            "Mode|-|Folder Mode|3-Way Folder Mode";
    zdxContextMenuState none;
    EXPECT_EQ(Outline(BuildContextMenu(none)), six);
    zdxContextMenuState tabBar = TextWindow();
    tabBar.newSession = true;
    EXPECT_EQ(Outline(BuildContextMenu(tabBar)), "&New Session{" + six + "}");
    EXPECT_EQ(Find(BuildContextMenu(tabBar), 30058)->image, 30078);
}

TEST(ContextMenuModel, NoMenuWhileBusyOrWithoutSessionOrController)
{
    const std::function<void(zdxContextMenuState&)> cases[] = {
        [](zdxContextMenuState& s) { s.toolbarEnabled = false; },
        [](zdxContextMenuState& s) { s.hasSession = false; },
        [](zdxContextMenuState& s) { s.hasController = false; },
        [](zdxContextMenuState& s) { s.mode = 1; }, // the folder views' own menu
    };
    for (const auto& change : cases) {
        zdxContextMenuState s = TextWindow();
        change(s);
        EXPECT_TRUE(BuildContextMenu(s).empty());
    }
}

TEST(ContextMenuModel, TextMenuInOrder)
{
    EXPECT_EQ(Outline(BuildContextMenu(TextWindow())),
              "Open in Pellmark|-|Align Manually|!Reset Alignment|-|Merge First To Second|"
              "Merge Second to First|-|Advanced Merge{Merge First to Second (Before)|Merge First "
              "to Second (After The Block)|-|Merge Second to First (Before)|Merge Second to "
              "First (After The Block)}|-|Accept All{Accept from Left Frame|Accept from Right "
              "Frame}|-|Cut|Copy|Copy frame to Clipboard|Paste|Delete Selected Line|Delete "
              "File|Close This File|-|Add line to bookmarks|-|Explore First Folder|Explore "
              "Second folder|-|Refresh");
}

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
    ASSERT_EQ(item != nullptr, c.present) << c.what << "\n" << Outline(menu);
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
void ThreeWayPair23Click(zdxContextMenuState& s)
{
    s.mode = 4;
    s.loaded[2] = true;
    s.activePair = 2;
    s.stateBits = kMenuBitsPair23;
    for (bool& flag : s.mergeFlags[0])
        flag = false;
}
void ReadOnlySecondActive(zdxContextMenuState& s)
{
    s.readOnlyPane = 2;
    s.activePane = 2;
}

const ItemCase kItemCases[] = {
    {"pane 2 empty: merge", &SecondEmpty, 30111, true, false, nullptr},
    {"pane 2 empty: merge back", &SecondEmpty, 30112, true, false, nullptr},
    {"pane 2 empty: accept left", &SecondEmpty, 30128, true, false, nullptr},
    {"pane 2 empty: accept right", &SecondEmpty, 30129, true, false, nullptr},
    {"pane 2 empty, pane 1 active: cut", &SecondEmpty, 30023, true, true, nullptr},
    {"pane 2 empty and active: close",
     [](zdxContextMenuState& s) {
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
         ThreeWayPair23Click(s);
         s.loaded[2] = false;
     },
     30128, true, false, nullptr},
    {"pair 2-3 labels from the client area use the 1-2 flags",
     [](zdxContextMenuState& s) {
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

INSTANTIATE_TEST_SUITE_P(States, TextMenuItem, ::testing::ValuesIn(kItemCases));

TEST(ContextMenuModel, BinaryMenu)
{
    EXPECT_EQ(Outline(BuildContextMenu(BinaryWindow())),
              "Delete File|-|Explore First Folder|Explore Second folder|-|Refresh");
    zdxContextMenuState unloaded = BinaryWindow();
    unloaded.loaded[0] = false;
    unloaded.running = true;
    EXPECT_EQ(Outline(BuildContextMenu(unloaded)),
              "!Delete File|-|!Explore First Folder|Explore Second folder|-|!Refresh");
    zdxContextMenuState readOnly = BinaryWindow();
    readOnly.readOnlyPane = 1;
    EXPECT_EQ(Outline(BuildContextMenu(readOnly)),
              "-|Explore First Folder|Explore Second folder|-|Refresh");
}

} // namespace
