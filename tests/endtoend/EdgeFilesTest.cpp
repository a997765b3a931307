// Files at the edges of what a text comparison meets: an empty file against a real
// one either way, and a minified script of one long line without a final line end
// against an edited copy. The status counts what GNU diff lists, the panes show the
// files, and every block of the second merged into the first saves the second's
// bytes.
#include "EndToEndFixture.h"
#include "GnuDiff.h"

namespace {

struct EdgePair
{
    const char* name;
    const char* first; // a fixture, or "" for an empty file
    const char* second;
};

const EdgePair kEdgePairs[] = {
    {"EmptyAgainstAChangeLog", "", "changelog-new.txt"},
    {"AChangeLogAgainstEmpty", "changelog-old.txt", ""},
    {"OneLongLineWithoutALineEnd", "underscore-old.min.js", "underscore-new.min.js"},
};

class EdgeFiles : public EndToEnd, public ::testing::WithParamInterface<EdgePair>
{
protected:
    void SetUp() override
    {
        EndToEnd::SetUp();
        const auto text = [this](const std::string& name) {
            return name.empty() ? std::string() : Fixture(name);
        };
        firstText = text(GetParam().first);
        secondText = text(GetParam().second);
        first = Put("first.txt", firstText);
        second = Put("second.txt", secondText);
        hunks = GnuDiffHunks(first, second);
    }
    std::string firstText, secondText, first, second;
    std::vector<DiffHunk> hunks;
};

TEST_P(EdgeFiles, StatusCountsWhatGnuDiffListsAndThePanesShowTheFiles)
{
    zdxSessionPage& page = Compared({first, second});
    const DiffCounts expected = CountsOf(hunks);
    ASSERT_GE(expected.blocks, 1);
    EXPECT_EQ(Status(), PairStatus(1, expected));
    EXPECT_EQ(PaneText(page, 1), firstText);
    EXPECT_EQ(PaneText(page, 2), secondText);
}

TEST_P(EdgeFiles, EveryBlockOfTheSecondMergedIntoTheFirstSavesTheSecondsBytes)
{
    zdxSessionPage& page = Compared({first, second});
    MergeSecondIntoFirst(page, hunks, AllOf(hunks));
    EXPECT_EQ(PaneText(page, 1), secondText);
    ASSERT_TRUE(Save(page));
    EXPECT_EQ(TempDir::ReadFile(first), secondText);
    EXPECT_EQ(TempDir::ReadFile(second), secondText);
}

INSTANTIATE_TEST_SUITE_P(Pairs, EdgeFiles, ::testing::ValuesIn(kEdgePairs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
