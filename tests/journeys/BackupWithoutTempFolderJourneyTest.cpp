// A run whose temporary folder cannot be made (TMPDIR names a folder that is gone)
// still backs a saved file up as the settings ask: the ".bak" beside it holds the file
// as it was before the save.
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

// Closes each box that says the merge's undo record could not be kept (there is no
// folder to keep it in) until none comes.
void CloseWriteErrorBoxes(DesktopProgram& desktop)
{
    std::string said;
    const auto boxShown = [&] {
        if (desktop.WindowCount() != 2)
            return false;
        said = ActiveWindowText(desktop);
        return said.find("temporary file") != std::string::npos ||
               said.find("writing to disk") != std::string::npos;
    };
    for (int box = 0; box < 4 && DesktopProgram::WaitFor(boxShown, std::chrono::seconds(3));
         ++box) {
        const std::string closed = said;
        desktop.Keys({"Return"});
        // Gone, or the next box stands in its place.
        ASSERT_TRUE(DesktopProgram::WaitFor(
            [&] { return desktop.WindowCount() == 1 || ActiveWindowText(desktop) != closed; },
            std::chrono::seconds(20)));
    }
}

TEST(BackupWithoutTempFolder, TheSavedFileIsStillBackedUp)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string first = desktop.Home() + "/first.txt";
    const std::string second = desktop.Home() + "/second.txt";
    TempDir::WriteFile(first, "one\ntwo\nthree\n");
    TempDir::WriteFile(second, "one\nTWO\nthree\n");
    const std::string gone = "TMPDIR=" + desktop.Home() + "/gone";
    ASSERT_TRUE(desktop.Start({first, second}, {gone})) << desktop.Output();
    std::string rows;
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] {
            rows = ScreenText(desktop, 720, 255, 400, 50);
            return rows.find("three") != std::string::npos;
        },
        std::chrono::seconds(30)))
        << rows;
    desktop.Click(400, 279); // the second line of the first pane
    desktop.Keys({"alt+Right"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no question about the merge";
    desktop.Keys({"alt+y"});
    CloseWriteErrorBoxes(desktop);
    // The question names the merged file: the merge took.
    desktop.Keys({"ctrl+s"});
    ASSERT_TRUE(desktop.WaitForDialog("Save files")) << desktop.ActiveTitle();
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForDialogGone("Save files"));
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] { return TempDir::ReadFile(second) == "one\ntwo\nthree\n"; }, std::chrono::seconds(20)))
        << TempDir::ReadFile(second);
    EXPECT_TRUE(TempDir::Exists(second + ".bak"));
    EXPECT_EQ(TempDir::ReadFile(second + ".bak"), "one\nTWO\nthree\n");
}

} // namespace
