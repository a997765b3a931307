// A folder merge whose copy fails, as a person meets it: a newer file copied with
// Alt+Right and Yes into a folder its owner, an ordinary user, may not write. The
// failure is said at once ("Unable to copy file; this file may already exist"), the
// run's end then names the file and why in the output window, the status says the run
// is incomplete, and the target keeps its old bytes.
#include "journeys/CopiedOutputWindow.h"
#include "journeys/FolderPaneInput.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(FolderCopyFailure, IsSaidAtOnceAndNamedAtTheEnd)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/A";
    const std::string right = desktop.Home() + "/B";
    BuildTree(left, {TreeFile("notes.txt", "newer\n", kTreeTime + 600)});
    BuildTree(right, {TreeFile("notes.txt", "older\n", kTreeTime)});
    ASSERT_EQ(::chmod(right.c_str(), 0555), 0);
    ASSERT_TRUE(desktop.StartUnprivileged({left, right}));
    ChooseRow(desktop, kLeftPaneX, 1, {"alt+Right"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no question";
    desktop.Keys({"alt+y"});
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] { return FrontBoxText(desktop).find("Unable to copy file") != std::string::npos; },
        std::chrono::seconds(20)))
        << FrontBoxText(desktop);
    EXPECT_NE(FrontBoxText(desktop).find("this file may already exist"), std::string::npos);
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] {
            return ScreenLine(desktop, 205, 798, 205, 22).find("Incomplete") != std::string::npos;
        },
        std::chrono::seconds(20)))
        << ScreenLine(desktop, 205, 798, 205, 22);
    const std::string output = CopiedOutputWindow(desktop);
    EXPECT_NE(output.find("Folder operation finished with 1 error."), std::string::npos) << output;
    EXPECT_NE(output.find(right + "/notes.txt: "), std::string::npos) << output;
    ::chmod(right.c_str(), 0755);
    EXPECT_EQ(TempDir::ReadFile(right + "/notes.txt"), "older\n");
}

} // namespace
