// Three versions of a real source with the third also re-cased or re-indented on some
// lines, compared with the matching ignore switch: each pair counts what GNU diff lists
// with its option, and every block of the third merged into the middle brings only the
// third's real changes, the ignored lines keeping the middle's form.
#include "EndToEndFixture.h"
#include "GnuDiff.h"
#include "LineChanges.h"

namespace {

struct ThreeWayIgnoreCase
{
    const char* name;
    const char* option; // of the command line
    LineChange change;
    int every;
    std::vector<std::string> diffOptions; // GNU diff's equivalent
};

const ThreeWayIgnoreCase kCases[] = {
    {"Case", "-i", &Upper, 7, {"-i"}},
    {"WhiteSpace", "-b", &Reindented, 5, {"-w"}},
};

class ThreeWayIgnoreOptions : public EndToEnd,
                              public ::testing::WithParamInterface<ThreeWayIgnoreCase>
{
protected:
    void SetUp() override
    {
        EndToEnd::SetUp();
        const ThreeWayIgnoreCase& c = GetParam();
        texts[0] = Fixture("frame-new.cpp");
        texts[1] = Fixture("frame-old.cpp");
        texts[2] = EveryNthLine(Fixture("frame-theirs.cpp"), c.every, c.change);
        for (int pane = 0; pane < 3; ++pane)
            paths[pane] = Put("pane" + std::to_string(pane + 1) + ".cpp", texts[pane]);
    }

    std::string texts[3];
    std::string paths[3];
};

TEST_P(ThreeWayIgnoreOptions, EachPairCountsWhatGnuDiffListsWithTheOption)
{
    const ThreeWayIgnoreCase& c = GetParam();
    const DiffCounts plain = CountsOf(GnuDiffHunks(paths[1], paths[2]));
    const DiffCounts ignoring = CountsOf(GnuDiffHunks(paths[1], paths[2], c.diffOptions));
    ASSERT_LT(ignoring.linesA + ignoring.linesB, plain.linesA + plain.linesB);
    zdxSessionPage& page = Compared({c.option, paths[0], paths[1], paths[2]});
    ASSERT_EQ(page.GetCompareMode(), 4);
    const DiffCounts first = CountsOf(GnuDiffHunks(paths[0], paths[1], c.diffOptions));
    EXPECT_EQ(Status(), PairStatus(1, first));
    Activate(page, 2);
    EXPECT_EQ(Status(), PairStatus(2, ignoring));
}

TEST_P(ThreeWayIgnoreOptions, EveryBlockOfTheThirdMergedIntoTheMiddleBringsItsRealChanges)
{
    const ThreeWayIgnoreCase& c = GetParam();
    zdxSessionPage& page = Compared({c.option, paths[0], paths[1], paths[2]});
    Activate(page, 2);
    const std::vector<DiffHunk> hunks = GnuDiffHunks(paths[2], paths[1], c.diffOptions);
    MergeBlocks(page, hunks, 3, 2, AllOf(hunks), kMergeThirdToSecond);
    const std::string expected = MergeHunksIntoSecond(texts[2], texts[1], hunks, AllOf(hunks));
    EXPECT_EQ(PaneText(page, 2), expected);
    ASSERT_TRUE(Save(page));
    EXPECT_EQ(TempDir::ReadFile(paths[1]), expected);
    EXPECT_EQ(TempDir::ReadFile(paths[2]), texts[2]);
}

INSTANTIATE_TEST_SUITE_P(Switches, ThreeWayIgnoreOptions, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
