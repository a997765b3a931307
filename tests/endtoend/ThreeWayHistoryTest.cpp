// Three versions of a source of this program far apart in its history (the earliest
// half the size of the others) on the command line: each pair counts what GNU diff
// lists, merging every block the window finds for a pair, each picked as a person
// picks it (a click on the first line, Next, the merge command), turns the middle
// pane into that outer file, and as many undos give the middle file back.
#include "EndToEndFixture.h"
#include "GnuDiff.h"

namespace {

class ThreeWayHistory : public EndToEnd
{
protected:
    void SetUp() override
    {
        EndToEnd::SetUp();
        const char* names[3] = {"frame-later.cpp", "frame-base.cpp", "frame-early.cpp"};
        for (int pane = 0; pane < 3; ++pane) {
            texts[pane] = Fixture(names[pane]);
            paths[pane] = Put("pane" + std::to_string(pane + 1) + ".cpp", texts[pane]);
        }
    }
    // Merges the first block of the active pair until none is left; how many it merged.
    int MergeEveryBlock(zdxSessionPage& page, int merge)
    {
        int merges = 0;
        for (; merges < 1000; ++merges) {
            EXPECT_TRUE(ClickLine(page, 2, 1));
            if (!Enabled(kNext))
                break;
            Command(kNext);
            EXPECT_TRUE(Enabled(merge)) << "merge " << merges;
            if (!Run(page, merge))
                break;
        }
        return merges;
    }

    std::string texts[3];
    std::string paths[3];
};

TEST_F(ThreeWayHistory, EachPairCountsWhatGnuDiffLists)
{
    zdxSessionPage& page = Compared({paths[0], paths[1], paths[2]});
    ASSERT_EQ(page.GetCompareMode(), 4);
    for (int pair : {1, 2}) {
        Activate(page, pair);
        const DiffCounts counts = CountsOf(GnuDiffHunks(paths[pair - 1], paths[pair]));
        EXPECT_EQ(Status(), PairStatus(pair, counts.blocks, counts.linesA, counts.linesB));
    }
}

TEST_F(ThreeWayHistory, EveryBlockMergedIntoTheMiddleGivesTheOuterFileAndUndosTheMiddle)
{
    for (int outerPane : {3, 1}) {
        SCOPED_TRACE(::testing::Message() << "pane " << outerPane);
        const int pair = outerPane == 1 ? 1 : 2;
        zdxSessionPage& page = Compared({paths[0], paths[1], paths[2]});
        Activate(page, pair);
        const int merges =
            MergeEveryBlock(page, outerPane == 1 ? kMergeFirstToSecond : kMergeThirdToSecond);
        EXPECT_EQ(Status(), PairStatus(pair, 0, 0, 0));
        EXPECT_GE(merges, CountsOf(GnuDiffHunks(paths[outerPane - 1], paths[1])).blocks);
        EXPECT_EQ(PaneText(page, 2), texts[outerPane - 1]);
        for (int undo = 0; undo < merges; ++undo)
            ASSERT_TRUE(Run(page, kUndo)) << "undo " << undo;
        EXPECT_EQ(PaneText(page, 2), texts[1]);
        EXPECT_FALSE(Enabled(kSave));
        EXPECT_EQ(TempDir::ReadFile(paths[1]), texts[1]);
    }
}

} // namespace
