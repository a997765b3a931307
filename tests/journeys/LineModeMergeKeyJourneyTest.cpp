// Ctrl+J, the key of Merge > Line Mode Merge, pressed in a text window right after it
// opened, before the person has clicked anywhere: the command toggles the option, which
// the settings file keeps for the next windows.
#include "journeys/StoredText.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

TEST(LineModeMergeKeyJourney, CtrlJRightAfterTheStartTogglesTheOption)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string first = desktop.Home() + "/first.txt";
    const std::string second = desktop.Home() + "/second.txt";
    TempDir::WriteFile(first, "alpha\nbeta\ngamma\n");
    TempDir::WriteFile(second, "alpha\nBETA\ngamma\n");
    ASSERT_TRUE(desktop.Start({first, second})) << desktop.Output();
    ASSERT_TRUE(desktop.WaitSettled());

    desktop.Keys({"ctrl+j"});
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Keys({"ctrl+q"});
    ASSERT_EQ(desktop.WaitExit(), 0) << desktop.Output();
    EXPECT_EQ(SettingsLine(desktop, "LineModeMerge"), "LineModeMerge=true");
}
