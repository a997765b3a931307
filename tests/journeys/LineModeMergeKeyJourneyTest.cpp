// Ctrl+J, the key of Merge > Line Mode Merge, pressed in a text window right after it
// opened, before the person has clicked anywhere: the command toggles the option, which
// the settings file keeps for the next windows.
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The main settings file's line of key, empty when it has none.
std::string Setting(DesktopProgram& desktop, const std::string& key)
{
    const std::string text = TempDir::ReadFile(desktop.OwnFolder() + "/zdx.conf");
    const size_t at = text.find("\n" + key + "=");
    if (at == std::string::npos)
        return std::string();
    const size_t end = text.find('\n', at + 1);
    return text.substr(at + 1, end - at - 1);
}

} // namespace

TEST(LineModeMergeKeyJourney, CtrlJRightAfterTheStartTogglesTheOption)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string first = desktop.Home() + "/first.txt";
    const std::string second = desktop.Home() + "/second.txt";
    TempDir::WriteFile(first, "alpha\nbeta\ngamma\n");
    TempDir::WriteFile(second, "alpha\nBETA\ngamma\n");
    ASSERT_TRUE(desktop.Start({first, second})) << desktop.Output();

    desktop.Keys({"ctrl+j"});
    desktop.Keys({"ctrl+q"});
    ASSERT_EQ(desktop.WaitExit(), 0) << desktop.Output();
    EXPECT_EQ(Setting(desktop, "LineModeMerge"), "LineModeMerge=true");
}
