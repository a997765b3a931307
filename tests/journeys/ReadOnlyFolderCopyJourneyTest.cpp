// A folder its owner, an ordinary user, may not write, copied to another folder as a
// person copies it (the row chosen, Alt+Right, Yes): the copy holds everything the
// folder held and is read-only as its source is, with the source's times, as
// `diff -r` and `stat` read them.
#include "journeys/FolderPaneInput.h"
#include "support/DesktopProgram.h"
#include "support/FolderDifferences.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(ReadOnlyFolderCopy, HoldsWhatItsSourceHoldsAndStaysReadOnly)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/A";
    const std::string right = desktop.Home() + "/B";
    BuildTree(left, {TreeFile("ro/inner/f.txt", "inside\n", kTreeTime),
                     TreeFile("ro/g.txt", "g\n", kTreeTime)});
    BuildTree(right, {TreeFile("other.txt", "o\n")});
    for (const char* folder : {"/ro/inner", "/ro"}) {
        SetTreeTime(left + folder, kTreeTime - 3600);
        ASSERT_EQ(::chmod((left + folder).c_str(), 0555), 0);
    }
    ASSERT_TRUE(desktop.StartUnprivileged({"-r", left, right}));
    ChooseRow(desktop, kLeftPaneX, 2, {"alt+Right"}); // ro, below other.txt's place
    ASSERT_TRUE(AnswerYes(desktop));
    EXPECT_EQ(ProgramOutput({"diff", "-r", left + "/ro", right + "/ro"}), "");
    EXPECT_EQ(ProgramOutput({"stat", "-c", "%a %Y", right + "/ro", right + "/ro/inner"}),
              "555 " + std::to_string(kTreeTime - 3600) + "\n555 " +
                  std::to_string(kTreeTime - 3600) + "\n");
    EXPECT_EQ(desktop.WindowCount(), 1u) << "a box says: " << desktop.ActiveTitle();
    for (const char* folder : {"/ro", "/ro/inner"}) {
        ::chmod((left + folder).c_str(), 0755);
        ::chmod((right + folder).c_str(), 0755);
    }
}

} // namespace
