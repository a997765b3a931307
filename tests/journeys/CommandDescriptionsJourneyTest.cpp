// A menu item the pointer or the arrow keys rest on tells what it does in the status bar,
// in the words of its command's description: Favorites... "Open Favorites dialog", and
// Go To Next Difference "Show next difference".
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The status bar's first field, as fresh settings lay the main window out.
constexpr int kHelpX = 206, kHelpY = 797, kHelpWidth = 360, kHelpHeight = 20;

struct Described
{
    const char* menu;               // the keys that open its menu
    std::vector<std::string> downs; // to the item, from the menu's first item
    const char* description;
};

TEST(CommandDescriptions, AMenuItemTellsItsDescriptionInTheStatusBar)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/left.txt", right = desktop.Home() + "/right.txt";
    TempDir::WriteFile(left, "one\ntwo\n");
    TempDir::WriteFile(right, "one\nthree\n");
    ASSERT_TRUE(desktop.Start({left, right}));
    ASSERT_TRUE(desktop.WaitSettled());
    const Described items[] = {
        // Past Open First and Second (Open Third is off), Find Duplicates..., Save As...,
        // Close All Files and the FTP submenu.
        {"alt+f", {"Down", "Down", "Down", "Down", "Down", "Down"}, "Open Favorites dialog"},
        // The Edit menu opens on it.
        {"alt+e", {}, "Show next difference"},
    };
    for (const Described& item : items) {
        ASSERT_TRUE(desktop.OpenMenuBar(item.menu));
        desktop.Keys(item.downs);
        std::string help;
        DesktopProgram::WaitFor(
            [&] {
                help = ScreenLine(desktop, kHelpX, kHelpY, kHelpWidth, kHelpHeight);
                return help.find(item.description) != std::string::npos;
            },
            std::chrono::seconds(5));
        desktop.Shot(std::string(::testing::TempDir()) + "/command-description.png");
        EXPECT_NE(help.find(item.description), std::string::npos)
            << "the status bar reads " << help;
        ASSERT_TRUE(desktop.ChooseMenuItem({"Escape"}));
    }
}

} // namespace
