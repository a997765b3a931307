// The view follows the current difference as a person steps through real versions of
// a source file: with "Move to next difference after merge" on, after each merge
// (Alt+Left, Yes) the next block is current and in view, Shift+Ctrl+P brings the block
// above back into view, and in 3-way Ctrl+G to line 1 shows line 1 at the top and the
// next Shift+Ctrl+N starts from there. Where
// the view stands is read off the screen by the line numbers its rows show.
#include "journeys/TextJourney.h"

namespace {

class DifferenceFollowJourney : public TextJourney
{
protected:
    // The line of the second file where a hunk shows: its first line, or for lines
    // only the first file has, the line after which they stand.
    static int SecondLine(const DiffHunk& hunk)
    {
        return hunk.kind == 'd' ? std::max(1, hunk.last2) : hunk.first2;
    }

    void ExpectInView(size_t pane, int line, const std::string& step)
    {
        const std::set<int> shown = TextPaneScreen::Numbers(Panes()[pane]);
        EXPECT_TRUE(shown.count(line) != 0)
            << step << ": line " << line << " is not in view; the view shows lines "
            << (shown.empty() ? 0 : *shown.begin()) << " to "
            << (shown.empty() ? 0 : *shown.rbegin());
        if (shown.count(line) == 0)
            Keep("follow-" + step);
    }
};

TEST_F(DifferenceFollowJourney, MergesAndStepsBackKeepTheCurrentBlockInView)
{
    const std::string older = Version("frame-old.cpp", "frame old.cpp");
    const std::string newer = Version("frame-new.cpp", "frame new.cpp");
    const std::vector<DiffHunk> hunks = GnuDiffHunks(older, newer);
    constexpr size_t kMerges = 12;
    ASSERT_GT(hunks.size(), kMerges + 2);
    desktop.PresetSettings(OpenAtFirstDifferenceAndMoveOnAfterMerge());
    StartOn({older, newer}, 2, 1);

    // Past the first block, then every next block merged from the newer version.
    Press("ctrl+shift+n");
    for (size_t merged = 1; merged <= kMerges; ++merged) {
        Merge("alt+Left");
        ExpectInView(1, SecondLine(hunks[merged + 1]), "merge " + std::to_string(merged));
    }
    // The block above the merged ones, far above the view now.
    Press("ctrl+shift+p");
    ExpectInView(1, SecondLine(hunks[0]), "previous");
}

TEST_F(DifferenceFollowJourney, ThreeWayGoToLineShowsTheLineAndTheNextStepStartsThere)
{
    const std::string first = Version("frame-new.cpp", "first.cpp");
    const std::string middle = Version("frame-old.cpp", "middle.cpp");
    const std::string third = Version("frame-theirs.cpp", "third.cpp");
    const std::vector<DiffHunk> hunks = GnuDiffHunks(middle, third);
    ASSERT_GE(hunks.size(), 3u);
    desktop.PresetSettings(DesktopProgram::kOpenAtFirstDifference);
    StartOn({first, middle, third}, 3, 0);

    // The second pair active (a click in the third pane), stepped to its last block.
    desktop.Click(screen.TextX(2), screen.RowY(0));
    ASSERT_TRUE(desktop.WaitSettled());
    Press("ctrl+shift+n", static_cast<int>(hunks.size()));
    ExpectInView(2, SecondLine(hunks.back()), "last block");
    ASSERT_NE(1, Panes()[2].front().number) << "the view did not move down";

    desktop.Keys({"ctrl+g"}); // Edit > Go To Line
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no Go to box";
    desktop.Keys({"ctrl+a"});
    desktop.Type("1");
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    ASSERT_TRUE(desktop.WaitSettled());
    const std::vector<PaneRow> rows = Panes()[2];
    EXPECT_EQ(1, rows.front().number) << "the first row in view after going to line 1";

    Press("ctrl+shift+n");
    EXPECT_EQ(1u, desktop.WindowCount()) << "a box says: " << desktop.ActiveTitle();
    ExpectInView(2, SecondLine(hunks.front()), "next after line 1");
}

} // namespace
