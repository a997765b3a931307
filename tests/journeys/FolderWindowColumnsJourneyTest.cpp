// The folder window's columns as a person reads them: a name four folders down is
// shown whole in its pane, not cut at the column's edge, and so is every title of a
// synchronisation's columns.
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kDeepName = "inventory summary third.txt";

TEST(FolderWindowColumnsJourney, ADeepNameIsShownWhole)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/A";
    const std::string right = desktop.Home() + "/B";
    for (const std::string& root : {left, right})
        BuildTree(root, {TreeFile(std::string("alpha/bravo/charlie/") + kDeepName, "same"),
                         TreeFile("alpha/short.txt", "same")});
    ASSERT_TRUE(desktop.Start({"-r", left, right}));
    ASSERT_TRUE(desktop.WaitSettled());
    // Rows: the root, alpha, short.txt, bravo, charlie, the deep name; the left pane's
    // name column starts at its left edge.
    const int rowTop = 289 + 5 * 39 / 2 - 3;
    const std::string text = ScreenLine(desktop, 232, rowTop, 455, 18);
    EXPECT_NE(text.find("summary third.txt"), std::string::npos) << "read: " << text;
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/deep-name.png");
}

TEST(FolderWindowColumnsJourney, TheSyncColumnsTitlesAreShownWhole)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/A";
    const std::string right = desktop.Home() + "/B";
    BuildTree(left, {TreeFile("x.txt", "a")});
    BuildTree(right, {TreeFile("x.txt", "b")});
    ASSERT_TRUE(desktop.Start({left, right}));
    desktop.Click(240, 759); // Sync Folders
    ASSERT_TRUE(desktop.WaitSettled());
    desktop.Click(768, 165); // Refresh
    ASSERT_TRUE(desktop.WaitSettled());
    const std::string titles = ScreenLine(desktop, 228, 265, 458, 18);
    for (const char* title : {"File/Folder", "Size", "Date", "Action"})
        EXPECT_NE(titles.find(title), std::string::npos) << title << " in: " << titles;
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/sync-titles.png");
}

} // namespace
