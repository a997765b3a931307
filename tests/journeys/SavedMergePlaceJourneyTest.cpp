// Where the view stands after a save, as a person merges real versions of a source file
// block by block: the save reads the files again and compares them, and the view comes
// back to the block the merge left current (the one after it, with "Move to next
// difference after merge" on) instead of the first difference. Where the
// view stands is read off the screen by the line numbers its rows show.
#include "journeys/TextJourney.h"

namespace {

class SavedMergePlaceJourney : public TextJourney
{
};

TEST_F(SavedMergePlaceJourney, TheViewComesBackToTheCurrentBlockAfterTheSave)
{
    const std::string older = Version("frame-old.cpp", "frame old.cpp");
    const std::string newer = Version("frame-new.cpp", "frame new.cpp");
    const std::vector<DiffHunk> hunks = GnuDiffHunks(older, newer);
    constexpr size_t kSteps = 8;
    ASSERT_GT(hunks.size(), kSteps + 2);
    desktop.PresetSettings(OpenAtFirstDifferenceAndMoveOnAfterMerge());
    StartOn({older, newer}, 2, 1);

    // Far below the first block: the newer version's block merged, the next one current.
    Press("ctrl+shift+n", static_cast<int>(kSteps));
    Merge("alt+Left");
    const int current = hunks[kSteps + 1].first2;
    ASSERT_EQ(1u, TextPaneScreen::Numbers(Panes()[1]).count(current))
        << "the next block is not shown";

    desktop.Keys({"ctrl+s"});
    ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no save dialog";
    desktop.Keys({"Return"});
    ASSERT_TRUE(desktop.WaitSettled());
    ASSERT_TRUE(desktop.WaitForWindowCount(1)) << "a box says: " << desktop.ActiveTitle();

    const std::set<int> shown = TextPaneScreen::Numbers(Panes()[1]);
    EXPECT_EQ(1u, shown.count(current))
        << "line " << current << " is not in view; the view shows lines "
        << (shown.empty() ? 0 : *shown.begin()) << " to " << (shown.empty() ? 0 : *shown.rbegin());
    EXPECT_EQ(0u, shown.count(hunks[0].first2)) << "the view went back to the first block";
}

} // namespace
