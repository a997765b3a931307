// With "Load file/folder before comparison" on, a folder session's first side moved up
// with its Parent directory tool lists the parent folder in its pane before anything is
// compared: the folder's row (its whole path, cut at its column's end), its subfolder
// with its file, and its own file, read off the screen.
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/ReadingWaits.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr int kListingFirstParentToolX = 591, kListingFirstParentToolY = 238;
constexpr int kListingPaneLeft = 226, kListingPaneTop = 286, kListingPaneWidth = 460,
              kListingPaneHeight = 90;

TEST(FolderPaneListingJourney, TheParentFolderIsListedBeforeAComparison)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string folder = desktop.Home() + "/project";
    std::filesystem::create_directories(folder + "/assets");
    TempDir::WriteFile(folder + "/assets/logo.png", std::string(1234, 'x'));
    TempDir::WriteFile(folder + "/readme.txt", "notes\n");
    desktop.PresetSettings("[Layout/Load file]\nfolder\\ before\\ comparision=true\n");
    ASSERT_TRUE(desktop.Start({folder + "/assets"}));
    desktop.Click(kListingFirstParentToolX, kListingFirstParentToolY);
    std::string pane;
    WaitUntilReads(
        [&] {
            return ScreenText(desktop, kListingPaneLeft, kListingPaneTop, kListingPaneWidth,
                              kListingPaneHeight);
        },
        "readme", pane);
    for (const char* shown : {"zdtest-", "assets", "logo", "readme", "1234"})
        EXPECT_NE(pane.find(shown), std::string::npos) << shown << " in:\n" << pane;
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/folder-pane-listing.png");
}

} // namespace
