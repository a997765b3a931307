// The copy question's "Do not show this message again", used as a person uses it: ticked
// with the keys and answered Yes, the question does not come again for copies that
// replace nothing, also after a copy that replaces a file was asked and answered.
#include "journeys/FolderPaneInput.h"
#include "support/DesktopProgram.h"
#include "support/FolderTree.h"

#include <gtest/gtest.h>

namespace {

class CopyQuestionSilenced : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        left = desktop.Home() + "/A";
        right = desktop.Home() + "/B";
        BuildTree(left, {TreeFile("a.txt", "a\n"), TreeFile("b.txt", "b\n"),
                         TreeFile("n.txt", "new\n", kTreeTime + 3600)});
        BuildTree(right, {TreeFile("n.txt", "old\n")});
        ASSERT_TRUE(desktop.Start({left, right}));
    }

    // The left pane's row (1: a.txt, 2: b.txt, 3: n.txt), then the copy to the right.
    void CopyRow(int row) { ChooseRow(desktop, kLeftPaneX, row, {"alt+Right"}); }

    void Answer(const std::vector<std::string>& keys)
    {
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no question";
        desktop.Keys(keys);
        ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "the question stays open";
        ASSERT_TRUE(desktop.WaitSettled());
    }

    DesktopProgram desktop;
    std::string left;
    std::string right;
};

TEST_F(CopyQuestionSilenced, TickedYesStandsForLaterCopiesThatReplaceNothing)
{
    CopyRow(1);
    // From the default button back to the check box, ticked with the space bar.
    Answer({"shift+Tab", "space", "alt+y"});
    ASSERT_EQ(TempDir::ReadFile(right + "/a.txt"), "a\n");

    // A copy that replaces a file is asked whatever was remembered.
    CopyRow(3);
    Answer({"alt+y"});
    ASSERT_EQ(TempDir::ReadFile(right + "/n.txt"), "new\n");

    CopyRow(2);
    EXPECT_FALSE(desktop.WaitForWindowCount(2, std::chrono::seconds(3)))
        << "the ticked answer was forgotten";
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(TempDir::ReadFile(right + "/b.txt"), "b\n");
}

} // namespace
