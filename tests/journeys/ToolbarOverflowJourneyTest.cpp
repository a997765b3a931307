// The main toolbar in a window too narrow for all its tools, as fresh settings open it
// (1000 by 700): an arrow at its end lists the tools left out, and choosing one runs it.
// Here the last tool, Edit in Pellmark, which tells that its program is not installed.
#include "journeys/WindowRect.h"
#include "support/AccessibilityBus.h"
#include "support/DesktopProgram.h"
#include "support/PrivateKeyring.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ToolbarOverflowJourney, TheToolsANarrowWindowLeavesOutAreBehindTheArrow)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    PrivateKeyring bus{desktop.Home() + "/bus", PrivateKeyring::Service::None};
    AccessibilityBus accessibility{bus.BusAddress()};
    const std::string left = desktop.Home() + "/left.txt", right = desktop.Home() + "/right.txt";
    TempDir::WriteFile(left, "one\ntwo\n");
    TempDir::WriteFile(right, "one\nthree\n");
    ASSERT_TRUE(desktop.Start({left, right}, accessibility.Environment()));
    const WindowRect main = WindowRectOf(desktop, FirstWindowId(desktop));
    ASSERT_EQ(main.width, 1000) << main;
    // The arrow at the toolbar's end, left of the right side panes' bar.
    desktop.Click(main.x + 967, main.y + 48);
    ASSERT_TRUE(desktop.WaitForMenu()) << "no arrow with the tools left out";
    desktop.Shot(std::string(::testing::TempDir()) + "/toolbar-overflow.png");
    ASSERT_TRUE(desktop.ChooseMenuItem({"Down", "Return"}));
    EXPECT_TRUE(desktop.WaitForDialog("Pellmark is not installed")) << desktop.ActiveTitle();
    desktop.Keys({"Escape"});
    EXPECT_TRUE(desktop.WaitForDialogGone("Pellmark is not installed"));
}

} // namespace
