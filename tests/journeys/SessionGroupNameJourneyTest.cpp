// A session group named where the person sees it, with Places & Sessions auto-hidden as
// fresh settings have it: Session > Group and Save All Sessions slides the pane out with
// the new group's name to type; the group's menu item Rename Session Group, chosen where
// the menu reaches past the pane, keeps the pane out for the name. The names are in the
// settings file once the program is quit.
#include "journeys/ScreenText.h"
#include "journeys/StoredText.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Places as fresh settings lay the main window out: the pane's tab on the left bar, the
// first row of the Session page once it is out, and a place of the row's menu's second
// item, Rename Session Group, right of the pane.
constexpr int kGroupPlacesTabX = 210, kGroupPlacesTabY = 210;
constexpr int kGroupRowX = 320, kGroupRowY = 201;
constexpr int kRenameBesideX = 500, kRenameY = 242;

TEST(SessionGroupName, IsTypedInTheSlidOutPaneAfterGroupingAndAfterRenaming)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/left.txt", right = desktop.Home() + "/right.txt";
    TempDir::WriteFile(left, "one\ntwo\n");
    TempDir::WriteFile(right, "one\nthree\n");
    ASSERT_TRUE(desktop.Start({left, right}));
    ASSERT_TRUE(desktop.WaitSettled());

    // The menu opens on New Session: past Define New Session and Save Active Session to
    // Group and Save All Sessions.
    ASSERT_TRUE(desktop.OpenMenuBar("alt+s"));
    ASSERT_TRUE(desktop.ChooseMenuItem({"Down", "Down", "Down", "Return"}));
    desktop.WaitSettled();
    desktop.Shot(std::string(::testing::TempDir()) + "/group-name.png");
    desktop.Keys({"ctrl+a"});
    desktop.Type("Our Group");
    desktop.Keys({"Return"});
    desktop.WaitSettled();

    // The pane may have slid back with the name typed: out again from its tab.
    std::string row;
    const bool named = DesktopProgram::WaitFor(
        [&] {
            if (ScreenLine(desktop, 225, 142, 150, 18).find("Places") == std::string::npos)
                desktop.Click(kGroupPlacesTabX, kGroupPlacesTabY);
            row = ScreenLine(desktop, kGroupRowX - 50, kGroupRowY - 12, 180, 24);
            return row.find("Our Group") != std::string::npos;
        },
        std::chrono::seconds(10));
    EXPECT_TRUE(named) << "the group reads " << row;
    ASSERT_TRUE(desktop.OpenContextMenuAt(kGroupRowX, kGroupRowY));
    desktop.Click(kRenameBesideX, kRenameY);
    ASSERT_TRUE(desktop.WaitForNoMenu());
    desktop.WaitSettled();
    desktop.Shot(std::string(::testing::TempDir()) + "/group-rename.png");
    desktop.Keys({"ctrl+a"});
    desktop.Type("Renamed Group");
    desktop.Keys({"Return"});
    desktop.WaitSettled();

    desktop.Keys({"ctrl+q"});
    ASSERT_EQ(desktop.WaitExit(), 0) << desktop.Output();
    const std::string settings = TempDir::ReadFile(desktop.OwnFolder() + "/zdx.conf");
    EXPECT_NE(settings.find(StoredText("Renamed Group")), std::string::npos) << "no group so named";
}

} // namespace
