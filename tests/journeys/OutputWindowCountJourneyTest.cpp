// A settings file that asks for seven output lists, as an older or hand-edited one may:
// the program starts with its output window as always and keeps the count as three.
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(OutputWindowCount, SevenListsAreKeptAsThree)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    desktop.PresetSettings("nOutWindows=7\n");
    const std::string first = desktop.Home() + "/a.txt", second = desktop.Home() + "/b.txt";
    TempDir::WriteFile(first, "one\n");
    TempDir::WriteFile(second, "two\n");
    ASSERT_TRUE(desktop.Start({first, second})) << desktop.Output();
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Keys({"ctrl+q"});
    ASSERT_EQ(desktop.WaitExit(), 0);
    const std::string settings = TempDir::ReadFile(desktop.OwnFolder() + "/zdx.conf");
    EXPECT_NE(settings.find("\nnOutWindows=3\n"), std::string::npos) << settings;
    EXPECT_EQ(settings.find("nOutWindows=7"), std::string::npos) << settings;
}

} // namespace
