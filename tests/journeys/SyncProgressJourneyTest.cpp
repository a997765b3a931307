// A long synchronisation as a person watches it on the status bar: its deletions say
// "Folder synchronization deleting files" and its copies "Folder Synchronization
// merging files", with how far each has come. The field is looked at many times while
// the run goes and read afterwards.
#include "journeys/StatusBarStop.h"
#include "journeys/TesseractReads.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>
#include <vector>

namespace {

// The sync bar's Start Sync in the window as it opens, and the status bar's first field.
constexpr int kProgressStartX = 1007, kProgressStartY = 753;
constexpr int kProgressFieldX = 202, kProgressFieldY = 797, kProgressFieldWidth = 420,
              kProgressFieldHeight = 22;
// The question's Yes, from its bottom right corner.
constexpr int kProgressYesX = 60, kProgressYesY = 38;
constexpr int kProgressFiles = 20000;

std::string FieldWords(const std::string& text)
{
    std::string packed;
    for (const char c : text)
        if (c != ' ' && c != '\n')
            packed += c;
    return packed;
}

TEST(SyncProgressJourney, TheStatusBarSaysWhichPartOfTheRunGoesOn)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/L", right = desktop.Home() + "/R";
    // Update Left To Right: every left file is copied, every right one deleted.
    std::vector<TreeEntry> copied, deleted;
    for (int i = 0; i < kProgressFiles; ++i) {
        const std::string folder = "d" + std::to_string(i % 20) + "/";
        copied.push_back(TreeFile(folder + "new" + std::to_string(i), "copied\n"));
        deleted.push_back(TreeFile(folder + "old" + std::to_string(i), "deleted\n"));
    }
    BuildTree(left, copied);
    BuildTree(right, deleted);
    ASSERT_TRUE(desktop.Start({"-s", left, right}));
    std::string status; // the status bar counts the rows once compared
    WaitForStatusWords(desktop, "Number of lines", status, std::chrono::seconds(60));

    desktop.Click(kProgressStartX, kProgressStartY);
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no question";
    ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "the question does not take the keys";
    const DesktopProgram::Geometry question = desktop.ActiveGeometry();
    desktop.Tool({"xdotool", "mousemove",
                  std::to_string(question.x + question.width - kProgressYesX),
                  std::to_string(question.y + question.height - kProgressYesY), "click", "1"});
    // Pictures of the field until the run has copied every file.
    std::vector<ScreenImage> shown;
    std::set<std::string> seen;
    const auto done = [&] {
        return TempDir::Exists(right + "/d19/new" + std::to_string(kProgressFiles - 1)) &&
               !TempDir::Exists(right + "/d0/old0");
    };
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < until) {
        const ScreenImage field = desktop.Grab(kProgressFieldX, kProgressFieldY,
                                               kProgressFieldWidth, kProgressFieldHeight);
        if (seen.insert(field.Fingerprint()).second)
            shown.push_back(field);
        if (done())
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(done()) << "the run did not end";
    bool deleting = false, merging = false;
    std::string read;
    for (const ScreenImage& field : shown) {
        const std::string text = FieldWords(TesseractReads(
            desktop, field, {"-scale", "300%", "-negate", "-colorspace", "Gray"}, {"--psm", "7"}));
        read += text + "\n";
        deleting = deleting || text.find("Foldersynchronizationdeletingfiles") != std::string::npos;
        merging = merging || text.find("FolderSynchronizationmergingfiles") != std::string::npos;
    }
    EXPECT_TRUE(deleting) << read;
    EXPECT_TRUE(merging) << read;
}

} // namespace
