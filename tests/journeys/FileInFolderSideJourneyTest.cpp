// A file's path typed into a folder side's address bar and entered: the program asks
// whether to switch modes. No leaves the folder comparison as it was; Yes compares the
// file as a text file in the same tab, with the text session's menus.
#include "journeys/FolderRowMark.h"
#include "journeys/RemoteFolderSide.h"
#include "journeys/ScreenText.h"
#include "support/AccessibilityBus.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"
#include "support/PrivateKeyring.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(FileInFolderSide, NoKeepsTheFoldersAndYesComparesTheFileAsText)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    PrivateKeyring bus{desktop.Home() + "/bus", PrivateKeyring::Service::None};
    AccessibilityBus accessibility{bus.BusAddress()};
    const std::string left = desktop.Home() + "/left";
    const std::string right = desktop.Home() + "/right";
    BuildTree(left, {TreeFile("x.txt", "one")});
    BuildTree(right, {TreeFile("x.txt", "two, longer")});
    const std::string notes = desktop.Home() + "/notes.txt";
    TempDir::WriteFile(notes, "a line of notes\n");
    ASSERT_TRUE(desktop.Start({"-d", left, right}, accessibility.Environment()));
    ASSERT_EQ(RowMarkName(FolderRowMark(desktop, 1, 1)), RowMarkName(RowMark::Different));

    const char* const answers[] = {"Escape", "Return"}; // No, then Yes (the default)
    for (const char* answer : answers) {
        desktop.Click(kServerPathX, kServerPathY);
        desktop.Keys({"ctrl+a"});
        desktop.Type(notes);
        desktop.Keys({"Return"});
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << answer;
        ASSERT_TRUE(accessibility.WaitForText(desktop, "Would you like to switch modes?"))
            << accessibility.ActiveWindowText(desktop);
        EXPECT_NE(accessibility.ActiveWindowText(desktop).find(
                      "You are attempting to load a file in folder mode."),
                  std::string::npos);
        EXPECT_EQ(accessibility.ActiveWindowText(desktop).find("neither a folder nor"),
                  std::string::npos);
        desktop.Keys({answer});
        ASSERT_TRUE(desktop.WaitForWindowCount(1)) << answer;
        ASSERT_TRUE(desktop.WaitSettled());
        if (std::string(answer) == "Escape") {
            EXPECT_EQ(RowMarkName(FolderRowMark(desktop, 1, 1)), RowMarkName(RowMark::Different))
                << "the folders went";
            const std::string shown = accessibility.ActiveWindowText(desktop);
            EXPECT_NE(shown.find(right), std::string::npos) << shown;
        }
    }
    // The tab is the file's text comparison now: no folder rows, the tab named after it.
    EXPECT_EQ(RowMarkName(FolderRowMark(desktop, 1, 1)), RowMarkName(RowMark::Unmarked));
    EXPECT_NE(ScreenText(desktop, 220, 190, 400, 24).find("notes"), std::string::npos)
        << ScreenText(desktop, 220, 190, 400, 24);
    // A text pane's path box holds the file, its history under it.
    const std::string shown = accessibility.ActiveWindowText(desktop);
    EXPECT_NE(shown.find(notes + "\n<clear history>\n" + notes), std::string::npos) << shown;
    // The menus are the text session's at once: the folder merges are gone.
    const std::string menus = accessibility.MenuItems(desktop);
    EXPECT_NE(menus.find("\nMerge/Accept All/Accept from Left Frame\t"), std::string::npos)
        << menus;
    EXPECT_EQ(menus.find("Accept from First To Second"), std::string::npos) << menus;
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/file-in-folder-side.png");
}

} // namespace
