// A file or folder given to the program that is not there is said by the file error
// dialog: the file named on the command line, a folder typed into a folder side. Its
// "Do not show this message again" box, ticked, keeps the message away at the next
// such error, also after the program has been started again.
#include "journeys/RemoteFolderSide.h"
#include "support/AccessibilityBus.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"
#include "support/PrivateKeyring.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const std::string kTitle = "ZandolinX Error!";

bool Shown(DesktopProgram& desktop)
{
    const std::vector<std::string> titles = desktop.WindowTitles();
    return std::find(titles.begin(), titles.end(), kTitle) != titles.end();
}

class MissingPathMessage : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(desktop.Ready()); }

    DesktopProgram desktop;
    PrivateKeyring bus{desktop.Home() + "/bus", PrivateKeyring::Service::None};
    AccessibilityBus accessibility{bus.BusAddress()};
};

TEST_F(MissingPathMessage, AFileNamedAtStartIsSaidUntilTheBoxIsTicked)
{
    const std::string missing = desktop.Home() + "/gone 'one'.txt";
    const std::string there = desktop.Home() + "/there.txt";
    TempDir::WriteFile(there, "kept\n");
    ASSERT_TRUE(desktop.StartShowing(2, {missing, there}, accessibility.Environment()))
        << desktop.Output();
    ASSERT_TRUE(accessibility.WaitForText(desktop, "Do not show this message again"))
        << accessibility.ActiveWindowText(desktop);
    EXPECT_TRUE(desktop.WaitForDialog(kTitle));
    EXPECT_EQ(desktop.ActiveTitle(), kTitle);
    const std::string shown = accessibility.ActiveWindowText(desktop);
    EXPECT_NE(shown.find("Cannot open file:"), std::string::npos) << shown;
    EXPECT_NE(shown.find(missing), std::string::npos) << shown;
    EXPECT_NE(shown.find("It may not exist or it may be locked by another program."),
              std::string::npos)
        << shown;
    // OK has the focus; the box is the control before it.
    desktop.Keys({"shift+Tab", "space", "Tab", "space"});
    ASSERT_TRUE(DesktopProgram::WaitFor([&] { return !Shown(desktop); }, std::chrono::seconds(20)));
    ASSERT_TRUE(desktop.WaitForFocusedWindows(1));
    desktop.Keys({"ctrl+q"});
    ASSERT_EQ(desktop.WaitExit(), 0) << desktop.Output();
    EXPECT_NE(TempDir::ReadFile(desktop.OwnFolder() + "/zdx.conf")
                  .find("Show\\ Message\\ if\\ file\\ does\\ not\\ exist=false"),
              std::string::npos);

    ASSERT_TRUE(desktop.Start({missing, there}, accessibility.Environment()));
    // No box is to come: the program is let end the comparison.
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_FALSE(Shown(desktop)) << accessibility.ActiveWindowText(desktop);
}

// The session a run starts in takes the mode the last run ended in; a file named on the
// command line is still said as a file.
TEST_F(MissingPathMessage, AFileNamedAfterAFolderRunIsSaidAsAFile)
{
    const std::string left = desktop.Home() + "/left", right = desktop.Home() + "/right";
    BuildTree(left, {TreeFile("a.txt", "a\n")});
    BuildTree(right, {TreeFile("a.txt", "a\n")});
    ASSERT_TRUE(desktop.Start({"-d", left, right}, accessibility.Environment()));
    desktop.Keys({"ctrl+q"});
    ASSERT_EQ(desktop.WaitExit(), 0) << desktop.Output();

    const std::string there = desktop.Home() + "/there.txt";
    TempDir::WriteFile(there, "kept\n");
    ASSERT_TRUE(
        desktop.StartShowing(2, {desktop.Home() + "/gone.txt", there}, accessibility.Environment()))
        << desktop.Output();
    ASSERT_TRUE(accessibility.WaitForText(desktop, "Do not show this message again"))
        << accessibility.ActiveWindowText(desktop);
    const std::string shown = accessibility.ActiveWindowText(desktop);
    EXPECT_NE(shown.find("Cannot open file:"), std::string::npos) << shown;
}

TEST_F(MissingPathMessage, AFolderTypedIntoASideIsSaidAsAFolderAndEscapeLeavesItOn)
{
    const std::string left = desktop.Home() + "/left";
    const std::string right = desktop.Home() + "/right";
    BuildTree(left, {TreeFile("x.txt", "one")});
    BuildTree(right, {TreeFile("x.txt", "one")});
    ASSERT_TRUE(desktop.Start({"-d", left, right}, accessibility.Environment()));
    const std::string missing = desktop.Home() + "/no such folder";
    for (int round = 0; round < 2; ++round) {
        desktop.Click(kServerPathX, kServerPathY);
        desktop.Keys({"ctrl+a"});
        desktop.Type(missing);
        desktop.Keys({"Return"});
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << round;
        ASSERT_TRUE(accessibility.WaitForText(desktop, "Cannot open folder:"))
            << accessibility.ActiveWindowText(desktop);
        EXPECT_NE(accessibility.ActiveWindowText(desktop).find(missing), std::string::npos);
        // Unticked, the message stays on for the next time.
        ASSERT_TRUE(desktop.WaitForDialog(kTitle)) << desktop.ActiveTitle();
        desktop.Keys({"Escape"});
        ASSERT_TRUE(desktop.WaitForFocusedWindows(1)) << round;
    }
}

} // namespace
