// Merged blocks as a person sees them marked: real versions of a source file where
// earlier blocks shift the lines (the newer version has more lines above), a later
// block stepped to with Ctrl+Shift+N and merged with Alt+Left or Alt+Right, Yes to the
// question ("Move to next difference after merge" on, so the block after a merged one is
// current). In every pane exactly the rows that now hold the merged lines take the
// merged-block colour, read off the screen by the line numbers the rows show. In 3-way
// a block of the second pair, below blocks of the first pair that pad the middle pane.
// An undo leaves an older merge's mark on its lines.
#include "journeys/TextJourney.h"

namespace {

class MergedHighlightJourney : public TextJourney
{
protected:
    // Every pane shows merged exactly the lines of merged[pane] it shows, and all of
    // newest[pane].
    void ExpectMarked(const std::vector<std::set<int>>& merged,
                      const std::vector<std::set<int>>& newest, const std::string& step)
    {
        const std::vector<std::vector<PaneRow>> panes = Panes();
        bool right = true;
        for (size_t pane = 0; pane < merged.size(); ++pane) {
            const std::set<int> shown = TextPaneScreen::Numbers(panes[pane]);
            const std::set<int> marked = TextPaneScreen::NumbersWhere(panes[pane], IsMergedBack);
            EXPECT_EQ(Within(merged[pane], shown), marked) << step << ", pane " << pane + 1;
            EXPECT_EQ(Within(newest[pane], shown), newest[pane])
                << step << ", pane " << pane + 1 << ": the merged lines are not in view";
            right = right && Within(merged[pane], shown) == marked;
        }
        if (!right)
            Keep("merged-" + step);
    }
};

TEST_F(MergedHighlightJourney, BothPanesMarkTheMergedLinesOfALaterBlock)
{
    const std::string older = Version("frame-old.cpp", "frame old.cpp");
    const std::string newer = Version("frame-new.cpp", "frame new.cpp");
    const std::vector<DiffHunk> hunks = GnuDiffHunks(older, newer);
    // One line for one, 14 lines further down in the newer version.
    const size_t first = HunkAt(hunks, 95);
    ASSERT_EQ("c 95-95 109-109", HunkText(hunks[first]));
    // Three lines for one, below more shifts.
    const size_t second = HunkAt(hunks, 248);
    ASSERT_EQ("c 248-250 323-323", HunkText(hunks[second]));
    desktop.PresetSettings(OpenAtFirstDifferenceAndMoveOnAfterMerge());
    StartOn({older, newer}, 2, 1);

    // The comparison starts at the first difference.
    Press("ctrl+shift+n", static_cast<int>(first));
    Merge("alt+Left"); // the newer version's line into the older one
    std::vector<std::set<int>> merged = {{95}, {109}};
    ExpectMarked(merged, merged, "second to first");

    // The difference after the merged one is the current one now.
    Press("ctrl+shift+n", static_cast<int>(second - first - 1));
    Merge("alt+Right"); // the older version's three lines over the newer one's line
    const std::vector<std::set<int>> newest = {Span(248, 250), Span(323, 325)};
    merged = {{95, 248, 249, 250}, {109, 323, 324, 325}};
    ExpectMarked(merged, newest, "first to second");
}

// Marks follow their lines through an undo as through later merges: a block merged, one
// just above it merged after it (the destination loses a line), then that one undone
// with Ctrl+Z (Merge > Merge Undo).
TEST_F(MergedHighlightJourney, AnUndoLeavesTheOlderMergesMarkOnItsLines)
{
    const std::string older = Version("frame-old.cpp", "frame old.cpp");
    const std::string newer = Version("frame-new.cpp", "frame new.cpp");
    const std::vector<DiffHunk> hunks = GnuDiffHunks(older, newer);
    const size_t above = HunkAt(hunks, 355);
    ASSERT_EQ("c 355-355 466-467", HunkText(hunks[above]));
    ASSERT_EQ("c 357-357 469-473", HunkText(hunks[above + 1]));
    desktop.PresetSettings(OpenAtFirstDifferenceAndMoveOnAfterMerge());
    StartOn({older, newer}, 2, 1);

    // The comparison starts at the first difference.
    Press("ctrl+shift+n", static_cast<int>(above + 1));
    Merge("alt+Right"); // the older version's line over the newer one's five
    // The difference after the merged one is current; the one above it is the block
    // before that.
    Press("ctrl+shift+p");
    Merge("alt+Right"); // one line over two: the older merge's line moves up
    ExpectMarked({{355, 357}, {466, 468}}, {{355, 357}, {466, 468}}, "both merged");

    Press("ctrl+z");
    // The undo compares again: Edit > Go To Line brings the older merge back into view.
    desktop.Keys({"ctrl+g"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no Go to box";
    desktop.Keys({"ctrl+a"});
    desktop.Type("357");
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitForWindowCount(1));
    ASSERT_TRUE(desktop.WaitSettled());
    // A click on the first row takes the caret off the line gone to: its colour shows.
    desktop.Click(screen.TextX(0), screen.RowY(0));
    ASSERT_TRUE(desktop.WaitSettled());
    const std::vector<std::set<int>> merged = {{357}, {469}};
    ExpectMarked(merged, merged, "the newer merge undone");
}

TEST_F(MergedHighlightJourney, ThreeWayMarksTheMergedLinesOfTheSecondPair)
{
    const std::string first = Version("frame-new.cpp", "first.cpp");
    const std::string middle = Version("frame-old.cpp", "middle.cpp");
    const std::string third = Version("frame-theirs.cpp", "third.cpp");
    const std::vector<DiffHunk> hunks = GnuDiffHunks(middle, third);
    const size_t block = HunkAt(hunks, 189);
    ASSERT_EQ("c 189-190 189-189", HunkText(hunks[block]));
    desktop.PresetSettings(OpenAtFirstDifferenceAndMoveOnAfterMerge());
    StartOn({first, middle, third}, 3, 0);

    // A click in the third pane makes the second pair active; the next difference after
    // the clicked row is its first block.
    desktop.Click(screen.TextX(2), screen.RowY(0));
    ASSERT_TRUE(desktop.WaitSettled());
    Press("ctrl+shift+n", static_cast<int>(block + 1));
    Merge("alt+Left"); // the third file's line over the middle file's two
    const std::vector<std::set<int>> merged = {{}, {189}, {189}};
    ExpectMarked(merged, merged, "third to second");
}

} // namespace
