// Three versions of a real source opened from the command line: the middle one the
// common ancestor, the outer ones changed apart without conflicts. Each pair's status
// counts what GNU diff lists for it, diff3 sees the same blocks, merging every block
// of the third file into the middle one saves the third's text, and of both outer
// files diff3's merge.
#include "EndToEndFixture.h"
#include "GnuDiff.h"

#include <algorithm>

namespace {

class ThreeWayRealFiles : public EndToEnd
{
protected:
    void SetUp() override
    {
        EndToEnd::SetUp();
        texts[0] = Fixture("frame-new.cpp");
        texts[1] = Fixture("frame-old.cpp");
        texts[2] = Fixture("frame-theirs.cpp");
        for (int pane = 0; pane < 3; ++pane)
            paths[pane] = Put("pane" + std::to_string(pane + 1) + ".cpp", texts[pane]);
    }
    zdxSessionPage& Open() { return Compared({paths[0], paths[1], paths[2]}); }

    std::string texts[3];
    std::string paths[3];
};

TEST_F(ThreeWayRealFiles, EachPairCountsWhatGnuDiffListsAndDiff3SeesTheSameBlocks)
{
    zdxSessionPage& page = Open();
    ASSERT_EQ(page.GetCompareMode(), 4);
    for (int pane = 1; pane <= 3; ++pane)
        EXPECT_EQ(PaneText(page, pane), texts[pane - 1]) << "pane " << pane;
    const DiffCounts pair1 = CountsOf(GnuDiffHunks(paths[0], paths[1]));
    // The status counts the middle file's lines first in pair 2.
    const DiffCounts pair2 = CountsOf(GnuDiffHunks(paths[1], paths[2]));
    EXPECT_EQ(Status(), PairStatus(1, pair1.blocks, pair1.linesA, pair1.linesB));
    Activate(page, 2);
    EXPECT_EQ(Status(), PairStatus(2, pair2.blocks, pair2.linesA, pair2.linesB));
    Activate(page, 1);
    EXPECT_EQ(Status(), PairStatus(1, pair1.blocks, pair1.linesA, pair1.linesB));

    // The outer files' changes do not touch: diff3 finds each pair's blocks alone.
    const std::vector<std::string> kinds = Diff3HunkKinds(paths[0], paths[1], paths[2]);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "1"), pair1.blocks);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "3"), pair2.blocks);
    EXPECT_EQ(kinds.size(), static_cast<size_t>(pair1.blocks + pair2.blocks));
}

// From the first block of the pair on, every block the selection reaches is the next
// of GNU diff's hunks of that pair, up to its last one. The comparison selects the
// first block of pair 1; pair 2's blocks begin after it, so Next reaches the first.
class ThreeWayWalk : public ThreeWayRealFiles, public ::testing::WithParamInterface<int>
{
};

TEST_P(ThreeWayWalk, NextVisitsEveryBlockOfTheActivePairInOrder)
{
    const int pair = GetParam();
    zdxSessionPage& page = Open();
    Activate(page, pair);
    if (pair == 2)
        Command(kNext);
    const int outerPane = pair == 1 ? 1 : 3;
    const std::vector<DiffHunk> hunks = GnuDiffHunks(paths[outerPane - 1], paths[1]);
    std::vector<int> rows;
    for (size_t block = 0; block < hunks.size(); ++block) {
        if (block > 0) {
            ASSERT_TRUE(Enabled(kNext)) << "block " << block;
            Command(kNext);
        }
        rows.push_back(SelectedRow(page));
        DiffHunk shown;
        shown.first1 = Row(page, outerPane, rows.back()).realLine;
        shown.first2 = Row(page, 2, rows.back()).realLine;
        EXPECT_TRUE(ShowsHunk(shown, hunks[block]))
            << "block " << block << ": shows lines " << shown.first1 << "/" << shown.first2
            << ", diff has " << hunks[block].first1 << "/" << hunks[block].first2;
        if (block > 0) {
            EXPECT_GT(rows[block], rows[block - 1]);
        }
    }
    ExpectStaysAtTheEnd(page, kNext);
}

INSTANTIATE_TEST_SUITE_P(Pairs, ThreeWayWalk, ::testing::Values(1, 2));

TEST_F(ThreeWayRealFiles, EveryBlockOfTheThirdMergedIntoTheMiddleSavesTheThirdsText)
{
    zdxSessionPage& page = Open();
    Activate(page, 2);
    const std::vector<DiffHunk> hunks = GnuDiffHunks(paths[2], paths[1]);
    MergeBlocks(page, hunks, 3, 2, AllOf(hunks), kMergeThirdToSecond);
    EXPECT_EQ(PaneText(page, 2), texts[2]);
    ASSERT_TRUE(Save(page));
    EXPECT_EQ(TempDir::ReadFile(paths[1]), texts[2]);
    EXPECT_EQ(TempDir::ReadFile(paths[0]), texts[0]);
    EXPECT_EQ(TempDir::ReadFile(paths[2]), texts[2]);
}

// Each outer file's own changes (against the middle as it was) merged into the middle
// make what diff3 -m makes of the three.
TEST_F(ThreeWayRealFiles, BothOuterFilesMergedIntoTheMiddleSaveDiff3sMerge)
{
    zdxSessionPage& page = Open();
    const std::string expected = Diff3Merge(paths[0], paths[1], paths[2]);
    ASSERT_FALSE(expected.empty());
    Activate(page, 2);
    const std::vector<DiffHunk> third = GnuDiffHunks(paths[2], paths[1]);
    MergeBlocks(page, third, 3, 2, AllOf(third), kMergeThirdToSecond);
    // The first file's blocks against the middle now: those that are its own changes
    // cover the same lines of it as against the middle as it was.
    const std::vector<DiffHunk> own = GnuDiffHunks(paths[0], paths[1]);
    const std::vector<DiffHunk> now = GnuDiffHunks(paths[0], Put("middle.cpp", PaneText(page, 2)));
    std::vector<size_t> taken;
    for (size_t block = 0; block < now.size(); ++block)
        if (std::any_of(own.begin(), own.end(), [&](const DiffHunk& h) {
                return h.kind == now[block].kind && h.first1 == now[block].first1 &&
                       h.last1 == now[block].last1 &&
                       h.last2 - h.first2 == now[block].last2 - now[block].first2;
            }))
            taken.push_back(block);
    ASSERT_EQ(taken.size(), own.size()) << "the changes of the outer files overlap";
    ASSERT_TRUE(ClickLine(page, 1, now[taken.back()].first1));
    ASSERT_TRUE(Enabled(kMergeFirstToSecond));
    MergeBlocks(page, now, 1, 2, taken, kMergeFirstToSecond);
    EXPECT_EQ(PaneText(page, 2), expected);
    ASSERT_TRUE(Save(page));
    EXPECT_EQ(TempDir::ReadFile(paths[1]), expected);
    EXPECT_EQ(TempDir::ReadFile(paths[0]), texts[0]);
    EXPECT_EQ(TempDir::ReadFile(paths[2]), texts[2]);
}

} // namespace
