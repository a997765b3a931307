// The waits the journeys act on: a context menu, a menu of the menu bar with its
// submenu, and a dialog, each seen up before a key is meant for it and seen gone after.
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MenuAndDialogWaits : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        const std::string first = desktop.Home() + "/first.txt";
        const std::string second = desktop.Home() + "/second.txt";
        TempDir::WriteFile(first, "one\ntwo\nthree\n");
        TempDir::WriteFile(second, "one\nTWO\nthree\n");
        ASSERT_TRUE(desktop.Start({first, second})) << desktop.Output();
        ASSERT_EQ(desktop.MenuCount(), 0u);
    }

    DesktopProgram desktop;
};

TEST_F(MenuAndDialogWaits, AContextMenuIsSeenUpThenGone)
{
    ASSERT_TRUE(desktop.OpenContextMenu("ZandolinX", 300, 220));
    EXPECT_GE(desktop.MenuCount(), 1u);
    EXPECT_TRUE(desktop.ChooseMenuItem({"Escape"}));
    EXPECT_EQ(desktop.MenuCount(), 0u);
    EXPECT_EQ(desktop.WindowCount(), 1u);
}

TEST_F(MenuAndDialogWaits, ASubmenuCountsOneMore)
{
    ASSERT_TRUE(desktop.OpenMenuBar("alt+f"));
    const size_t shown = desktop.MenuCount();
    // File > FTP, past the greyed Open Third, is a submenu.
    ASSERT_TRUE(desktop.OpenSubmenu({"Down", "Down", "Down", "Down", "Down", "Right"}))
        << "no FTP submenu";
    EXPECT_GT(desktop.MenuCount(), shown);
    EXPECT_TRUE(desktop.ChooseMenuItem({"Escape", "Escape", "Escape"}));
}

TEST_F(MenuAndDialogWaits, ADialogIsSeenFocusedThenGone)
{
    desktop.Keys({"ctrl+comma"});
    ASSERT_TRUE(desktop.WaitForDialog("Preferences")) << desktop.ActiveTitle();
    desktop.Keys({"Escape"});
    EXPECT_TRUE(desktop.WaitForDialogGone("Preferences"));
    EXPECT_TRUE(desktop.WaitForDialog("ZandolinX"));
}

} // namespace
