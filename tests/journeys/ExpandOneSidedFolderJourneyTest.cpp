// A folder only one side holds, in a comparison that does not recurse, opened with the
// arrow key as a person opens it: it lists what it holds, and a file chosen inside it
// is copied to the other side by Merge First To Second, into a folder made for it.
// The target is judged with diff -rq --no-dereference.
#include "journeys/FolderPaneInput.h"
#include "journeys/ScreenText.h"
#include "support/DesktopProgram.h"
#include "support/FolderDifferences.h"
#include "support/FolderTree.h"
#include "support/ReadingWaits.h"

#include <gtest/gtest.h>

namespace {

TEST(ExpandOneSidedFolder, ListsItAndItsFileCopies)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/A";
    const std::string right = desktop.Home() + "/B";
    const std::string expected = desktop.Home() + "/expected";
    const std::string inner = "only left/inner \xff.txt";
    // The folder is the last row: while it lists nothing, the key below keeps it chosen
    // and the whole folder would be copied.
    BuildTree(left, {TreeFile(inner, "inner\n"), TreeFile("only left/second.txt", "second\n"),
                     TreeFile("z.txt", "z\n")});
    BuildTree(right, {TreeFile("z.txt", "z\n")});
    BuildTree(expected, {TreeFile(inner, "inner\n"), TreeFile("z.txt", "z\n")});
    ASSERT_TRUE(desktop.Start({left, right}));
    // Rows: the root, z.txt, "only left" (opened: its two files).
    ChooseRow(desktop, kLeftPaneX, 2, {"Right"});
    // The folder lists its files below its row.
    std::string listed;
    WaitUntilReads([&] { return ScreenLine(desktop, 280, 289 + 3 * 39 / 2, 380, 19); }, "inner",
                   listed);
    desktop.Keys({"Down"});
    ASSERT_TRUE(desktop.OpenMenuBar("alt+m"));
    ASSERT_TRUE(desktop.ChooseMenuItem({"Right", "Right", "Return"})); // Merge First To Second
    ASSERT_TRUE(AnswerYes(desktop));
    DesktopProgram::WaitFor([&] { return FolderDifferences(expected, right).empty(); },
                            std::chrono::seconds(20));
    // Nothing more than the file is to come: the program is let end the copy.
    ASSERT_TRUE(desktop.WaitSettled());
    EXPECT_EQ(FolderDifferences(expected, right), "");
}

} // namespace
