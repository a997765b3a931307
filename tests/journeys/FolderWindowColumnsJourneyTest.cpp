// The folder window's columns as a person reads them: a name four folders down is
// shown whole in its pane, not cut at the column's edge.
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
    const std::string text = ScreenText(desktop, 232, rowTop, 455, 18);
    EXPECT_NE(text.find("summary third.txt"), std::string::npos) << "read: " << text;
    if (HasFailure())
        desktop.Shot(std::string(::testing::TempDir()) + "/deep-name.png");
}

} // namespace
