// The copy question's "Do not show this message again", used as a person uses it: ticked
// with the keys and answered Yes, the question does not come again for copies that
// replace nothing, also after a copy that replaces a file was asked and answered. The
// question speaks of marked files to overwrite only where a chosen row is on both sides.
#include "journeys/FolderPaneInput.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/FileWaits.h"
#include "support/FolderTree.h"
#include "support/ReadingWaits.h"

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
        ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "no question";
        desktop.Keys(keys);
        ASSERT_TRUE(desktop.WaitForFocusedWindows(1)) << "the question stays open";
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
    WaitForFileText(right + "/a.txt", "a\n");
    ASSERT_EQ(TempDir::ReadFile(right + "/a.txt"), "a\n");

    // A copy that replaces a file is asked whatever was remembered.
    CopyRow(3);
    Answer({"alt+y"});
    WaitForFileText(right + "/n.txt", "new\n");
    ASSERT_EQ(TempDir::ReadFile(right + "/n.txt"), "new\n");

    CopyRow(2);
    EXPECT_FALSE(desktop.WaitForWindowCount(2, std::chrono::seconds(3)))
        << "the ticked answer was forgotten";
    WaitForFileText(right + "/b.txt", "b\n");
    EXPECT_EQ(TempDir::ReadFile(right + "/b.txt"), "b\n");
}

TEST_F(CopyQuestionSilenced, TheQuestionSpeaksOfOverwritingOnlyWhereARowIsOnBothSides)
{
    const struct
    {
        int row;
        const char* question;
    } cases[] = {{1, "copy selected files?"}, {3, "copy/overwrite marked files?"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        CopyRow(c.row);
        ASSERT_TRUE(desktop.WaitForFocusedWindows(2)) << "no question";
        std::string said;
        WaitUntilReads(
            [&] {
                const DesktopProgram::Geometry box = desktop.ActiveGeometry();
                std::string text = DialogText(desktop, box.x, box.y - 19, box.width, box.height, 6);
                for (char& ch : text)
                    ch = ch == '\n' ? ' ' : ch;
                return text;
            },
            c.question, said);
        EXPECT_NE(said.find(c.question), std::string::npos) << said;
        Answer({"alt+n"});
    }
    EXPECT_FALSE(TempDir::Exists(right + "/a.txt"));
    EXPECT_EQ(TempDir::ReadFile(right + "/n.txt"), "old\n");
}

} // namespace
