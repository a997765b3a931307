// A command added in the Menu Configuration goes right after the row of the menu the
// person clicked, also when that row lies above the one the last addition chose: a
// separator, a submenu, a command and the first row of the File menu, one after another.
// The menu bar shows the commands there after OK.
#include "journeys/PreferencesWindow.h"
#include "support/AccessibilityBus.h"
#include "support/DesktopProgram.h"
#include "support/PrivateKeyring.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// In the Menu Configuration from its window's corner: the File menu in the tree, the
// rows of the list of its commands and the second row of the list of all commands (the
// first is the separator), whose command leaves that list once it is in the menu.
constexpr int kFileMenuX = 72, kFileMenuY = 43;
constexpr int kMenuRowX = 319, kFirstMenuRowY = 44, kMenuRowHeight = 23;
constexpr int kSecondCommandX = 565, kSecondCommandY = 116;

// The items of the menu bar's File menu, without those of its submenus, in order.
std::vector<std::string> FileMenu(const std::string& menuItems)
{
    std::vector<std::string> items;
    std::istringstream lines(menuItems);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("File/", 0) != 0)
            continue;
        const std::string item = line.substr(5, line.find('\t') - 5);
        const std::string name = item.substr(0, item.find('/'));
        if (items.empty() || items.back() != name)
            items.push_back(name);
    }
    return items;
}

class MenuCommandPlace : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    DesktopProgram desktop;
    PrivateKeyring bus{desktop.Home() + "/bus", PrivateKeyring::Service::None};
    AccessibilityBus accessibility{bus.BusAddress()};
};

TEST_F(MenuCommandPlace, AnAddedCommandFollowsTheRowClicked)
{
    ASSERT_TRUE(desktop.Start({}, accessibility.Environment()));
    const std::vector<std::string> before = FileMenu(accessibility.MenuItems(desktop));
    const std::vector<std::string> head = {
        "Open First", "Open Second",     "Open Third", "Find Duplicates...",
        "Save As...", "Close All Files", "FTP",        "Favorites..."};
    ASSERT_GE(before.size(), head.size()) << accessibility.MenuItems(desktop);
    ASSERT_EQ(std::vector<std::string>(before.begin(), before.begin() + head.size()), head);

    ASSERT_TRUE(OpenMenuConfiguration(desktop));
    const auto click = [&](int x, int y) {
        ASSERT_TRUE(desktop.ClickInWindow("Menu Configuration", x, y));
    };
    click(kFileMenuX, kFileMenuY);
    // File's rows: Open First, Open Second, Open Third, Find Duplicates..., Save As...,
    // Close All Files, a separator, FTP, a separator. Each row clicked lies above the
    // command added before it.
    for (const int row : {8, 7, 4, 0}) {
        click(kMenuRowX, kFirstMenuRowY + row * kMenuRowHeight);
        click(kSecondCommandX, kSecondCommandY);
        click(kAddMenuCommand.x, kAddMenuCommand.y);
    }
    click(kMenuConfigurationOk.x, kMenuConfigurationOk.y);
    ASSERT_TRUE(ClickPreferences(desktop, kPreferencesOk));
    ASSERT_TRUE(desktop.WaitForWindowCount(1));

    // The commands the list offered second, in turn: Add Bookmark, Bookmarks..., Copy
    // and Copy Frame to Clipboard.
    const std::vector<std::string> after = FileMenu(accessibility.MenuItems(desktop));
    ASSERT_EQ(after.size(), before.size() + 4) << accessibility.MenuItems(desktop);
    const std::vector<std::string> expected = {"Open First",
                                               "Copy Frame to Clipboard",
                                               "Open Second",
                                               "Open Third",
                                               "Find Duplicates...",
                                               "Save As...",
                                               "Copy",
                                               "Close All Files",
                                               "FTP",
                                               "Bookmarks...",
                                               "Add Bookmark",
                                               "Favorites..."};
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + expected.size()), expected);
}

} // namespace
