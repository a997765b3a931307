// File > Save Result into a folder the user may not write in: the box says the report's
// file could not be opened, under the program's name, and nothing is left there.
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <sys/stat.h>

namespace {

TEST(ReportNotWritten, AFolderThatCannotBeWrittenInIsSaidAsTheFileNotOpened)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/L";
    const std::string right = desktop.Home() + "/R";
    BuildTree(left, {TreeFile("a.txt", "one\n"), TreeFile("b.txt", "same\n")});
    BuildTree(right, {TreeFile("a.txt", "two\n"), TreeFile("b.txt", "same\n")});
    const std::string locked = desktop.Home() + "/locked";
    ASSERT_EQ(::mkdir(locked.c_str(), 0755), 0);
    ASSERT_TRUE(desktop.StartUnprivileged({left, right})) << desktop.Output();
    ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
    std::string status;
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] {
            status = ScreenText(desktop, 200, 800, 1000, 20);
            return status.find("Complete") != std::string::npos;
        },
        std::chrono::seconds(60)))
        << status;

    // File > Save Result..., past the items that are off in a folder comparison.
    ASSERT_TRUE(desktop.OpenMenuBar("alt+f"));
    ASSERT_TRUE(desktop.ChooseMenuItem({"Down", "Down", "Down", "Down", "Down", "Down", "Return"}));
    ASSERT_TRUE(desktop.WaitForDialog("Save As")) << desktop.ActiveTitle();
    const std::string report = locked + "/result.txt";
    desktop.Keys({"ctrl+a"});
    desktop.Type(report);
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForDialogGone("Save As"));
    std::string said;
    EXPECT_TRUE(DesktopProgram::WaitFor(
        [&] {
            if (desktop.WindowCount() != 2 || desktop.ActiveTitle() != "ZandolinX")
                return false;
            said = FrontBoxText(desktop);
            return said.find("Cannot open temp file") != std::string::npos;
        },
        std::chrono::seconds(20)))
        << said;
    desktop.Keys({"Return"});
    EXPECT_TRUE(desktop.WaitForWindowCount(1));
    EXPECT_FALSE(TempDir::Exists(report));
    ::chmod(locked.c_str(), 0755);
}

} // namespace
