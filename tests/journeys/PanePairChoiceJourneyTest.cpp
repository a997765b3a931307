// In a 3-way comparison a click on a pane chooses the pair the commands act on, as a
// person uses it: the first two files alike, so pair 1-2 has no difference left, and the
// third file another version. A click on the third pane: the status bar speaks of pair
// 2-3, the Merge menu's block merges name the second and third files, Ctrl+Shift+N and
// Ctrl+Shift+P step through pair 2-3's blocks, and Alt+Right writes the middle file's
// lines of the block stepped to into the third file (saved with Ctrl+S, judged against
// GNU diff's hunks). A click on the first pane gives the first pair back.
#include "journeys/MenuWords.h"
#include "journeys/ScreenText.h"
#include "journeys/TextJourney.h"
#include "support/Cmp.h"

namespace {

// The open Merge menu's entries, below its title.
constexpr int kMergeMenuLeft = 515, kMergeMenuTop = 148, kMergeMenuWidth = 320;
constexpr int kMergeMenuHeight = 110;

class PanePairChoiceJourney : public TextJourney
{
protected:
    std::string MergeMenuText()
    {
        EXPECT_TRUE(OpenMenuByTitle(desktop, "Merge")) << "no Merge menu";
        const std::string text = DialogText(desktop, kMergeMenuLeft, kMergeMenuTop, kMergeMenuWidth,
                                            kMergeMenuHeight, 6);
        EXPECT_TRUE(desktop.ChooseMenuItem({"Escape"}));
        return text;
    }

    void Save()
    {
        desktop.Keys({"ctrl+s"});
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no save dialog";
        ASSERT_TRUE(desktop.WaitForDialog("Save files")) << desktop.ActiveTitle();
        desktop.Keys({"Return"});
        // No box is to come: the program is let end the save.
        ASSERT_TRUE(desktop.WaitSettled());
        ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "a box says: " << desktop.ActiveTitle();
    }
};

TEST_F(PanePairChoiceJourney, AClickOnTheThirdPaneChoosesThePairOfTheSecondAndThird)
{
    const std::string first = Version("frame-old.cpp", "first.cpp");
    const std::string middle = Version("frame-old.cpp", "middle.cpp");
    const std::string third = Version("frame-theirs.cpp", "third.cpp");
    const std::string middleText = TempDir::ReadFile(middle);
    const std::string thirdText = TempDir::ReadFile(third);
    const std::vector<DiffHunk> hunks = GnuDiffHunks(middle, third);
    ASSERT_GE(hunks.size(), 3u);
    ASSERT_EQ("c 33-33 33-33", HunkText(hunks[1]));
    StartOn({first, middle, third}, 3, 0);
    ASSERT_TRUE(WaitStatusSummary(desktop, "Pair[1-2]-0Block(s)diff")) << StatusSummary(desktop);

    desktop.Click(screen.TextX(2), screen.RowY(0));
    const std::string blocks = "Pair[2-3]-" + std::to_string(hunks.size()) + "Block(s)diff";
    EXPECT_TRUE(WaitStatusSummary(desktop, blocks)) << StatusSummary(desktop);
    const std::string menu = MergeMenuText();
    EXPECT_NE(LineWith(menu, "Merge Second To Third").find("Alt+Right"), std::string::npos) << menu;
    EXPECT_NE(LineWith(menu, "Merge Third To Second").find("Alt+Left"), std::string::npos) << menu;
    EXPECT_EQ(LineWith(menu, "First"), "") << menu;

    // From the clicked first row: the first, second and third block, back to the second.
    Press("ctrl+shift+n", 3);
    Press("ctrl+shift+p");
    Merge("alt+Right");
    Save();
    const std::string expected = desktop.Home() + "/expected.cpp";
    TempDir::WriteFile(expected, MergeHunksIntoSecond(middleText, thirdText, hunks, {1}));
    EXPECT_EQ(-1, CmpFirstDifference(expected, third)) << "the third file as saved";
    EXPECT_EQ(-1, CmpFirstDifference(first, middle)) << "the middle file as saved";

    desktop.Click(screen.TextX(0), screen.RowY(0));
    EXPECT_TRUE(WaitStatusSummary(desktop, "Pair[1-2]-0Block(s)diff")) << StatusSummary(desktop);
    const std::string back = MergeMenuText();
    EXPECT_NE(back.find("Merge First To Second"), std::string::npos) << back;
    EXPECT_NE(back.find("Merge Second To First"), std::string::npos) << back;
}

} // namespace
