// Leaving the program while a synchronisation copies: Ctrl+Q stops the run at its next
// entry and waits for it before the program ends. The box that says so counts the files
// copied, and that many whole files stand on disk, no more and no half-written one.
#include "journeys/ScreenText.h"
#include "journeys/StatusBarStop.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// The sync bar's Start Sync in the window as it opens.
constexpr int kQuitStartSyncX = 1007, kQuitStartSyncY = 753;
// The question's Yes, from the question's bottom right corner: wherever a slow run
// places it.
constexpr int kQuitYesX = 60, kQuitYesY = 38;
// Far more than are copied between the answer and the keys that follow it.
constexpr int kQuitFiles = 20000;
const std::string kQuitContent(100, 'x');

TEST(FolderSyncQuit, QuittingStopsTheSynchronisationAndLeavesWholeFiles)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/L", right = desktop.Home() + "/R";
    std::vector<TreeEntry> files;
    for (int i = 0; i < kQuitFiles; ++i)
        files.push_back(
            TreeFile("d" + std::to_string(i % 20) + "/f" + std::to_string(i), kQuitContent));
    BuildTree(left, files);
    BuildTree(right, {});
    ASSERT_TRUE(desktop.Start({"-s", left, right}));
    std::string status;
    WaitForStatusWords(desktop, "Number of lines", status);

    desktop.Click(kQuitStartSyncX, kQuitStartSyncY);
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "no question";
    // Yes, then Ctrl+Q once the question has gone: neither waits for the copying.
    const DesktopProgram::Geometry question = desktop.ActiveGeometry();
    desktop.Tool({"xdotool", "mousemove", std::to_string(question.x + question.width - kQuitYesX),
                  std::to_string(question.y + question.height - kQuitYesY), "click", "1"});
    // A key pressed while the question is still going is lost.
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the question stays";
    desktop.Tool({"xdotool", "key", "--clearmodifiers", "ctrl+q"});
    // The question goes, then the box that says how the run ended comes.
    std::string said;
    ASSERT_TRUE(DesktopProgram::WaitFor(
        [&] {
            if (desktop.WindowCount() != 2)
                return false;
            const DesktopProgram::Geometry box = desktop.ActiveGeometry();
            said = DialogText(desktop, box.x, box.y, box.width, box.height, 6);
            return said.find("Files copied") != std::string::npos;
        },
        std::chrono::seconds(60)))
        << "nothing said: " << said;
    desktop.Keys({"Return"});
    EXPECT_EQ(desktop.WaitExit(), 0);

    std::smatch copied;
    ASSERT_TRUE(std::regex_search(said, copied, std::regex("Files copied: (\\d+)"))) << said;
    const int count = std::stoi(copied[1]);
    EXPECT_LT(count, kQuitFiles) << "the run was not stopped";
    // Every file on disk is one the box counts, and whole.
    const std::string listed =
        ProgramOutput({"sh", "-c", "find \"$1\" -type f | wc -l", "sh", right});
    EXPECT_EQ(std::stoi(listed), count);
    const std::string partial =
        ProgramOutput({"sh", "-c", "find \"$1\" -type f ! -size 100c", "sh", right});
    EXPECT_EQ(partial, "");
}

} // namespace
