// -qc with fewer than two text files checks nothing: the program starts as it would
// without the switch, with the one file named in its first pane, and says nothing on
// its output.
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

TEST(QuickCheckWithOneFile, TheProgramStartsWithTheFileInItsFirstPane)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string file = desktop.Home() + "/lonely.txt";
    TempDir::WriteFile(file, "alpha\nbeta\n");
    ASSERT_TRUE(desktop.Start({"-qc", file})) << desktop.Output();
    std::string tab;
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] {
            tab = ScreenLine(desktop, 225, 194, 160, 24);
            return tab.find("lonely.txt") != std::string::npos;
        },
        std::chrono::seconds(20)))
        << tab;
    EXPECT_TRUE(desktop.Running());
    EXPECT_EQ(desktop.Output().find("Usage:"), std::string::npos) << desktop.Output();
    EXPECT_EQ(desktop.Output().find("Same"), std::string::npos) << desktop.Output();
}

TEST(QuickCheckWithOneFile, WithoutAnyFileTheProgramStartsAsUsual)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    ASSERT_TRUE(desktop.Start({"-qc"})) << desktop.Output();
    EXPECT_TRUE(desktop.Running());
    EXPECT_EQ(desktop.WindowTitles(), std::vector<std::string>{"ZandolinX"});
    EXPECT_EQ(desktop.Output().find("Usage:"), std::string::npos) << desktop.Output();
}

} // namespace
