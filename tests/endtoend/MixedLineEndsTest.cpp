// Files whose lines end in LF and some in CR LF, as a file edited on two systems
// ends up: the status counts what GNU diff lists, and merges save the bytes GNU
// diff's hunks give, each line with its own line end.
#include "LineChanges.h"
#include "RealPairTest.h"

namespace {

// One line in four ended by CR LF.
std::string SomeLinesCrLf(const std::string& text)
{
    return EveryNthLine(text, 4, &CrLf);
}

class MixedLineEnds : public EndToEnd, public ::testing::WithParamInterface<RealPair>
{
protected:
    void SetUp() override
    {
        EndToEnd::SetUp();
        firstText = SomeLinesCrLf(Fixture(GetParam().first));
        secondText = SomeLinesCrLf(Fixture(GetParam().second));
        first = Put("first.txt", firstText);
        second = Put("second.txt", secondText);
        hunks = GnuDiffHunks(first, second);
    }
    std::string firstText, secondText, first, second;
    std::vector<DiffHunk> hunks;
};

TEST_P(MixedLineEnds, StatusCountsWhatGnuDiffLists)
{
    Compared({first, second});
    const DiffCounts expected = CountsOf(hunks);
    EXPECT_EQ(Status(), PairStatus(1, expected.blocks, expected.linesA, expected.linesB));
}

TEST_P(MixedLineEnds, MergedBlocksSaveWhatGnuDiffsHunksGive)
{
    zdxSessionPage& page = Compared({first, second});
    const std::vector<size_t> taken = {0, hunks.size() / 2, hunks.size() - 1};
    MergeSecondIntoFirst(page, hunks, taken);
    ASSERT_TRUE(Save(page));
    EXPECT_EQ(TempDir::ReadFile(first),
              MergeHunksIntoSecond(secondText, firstText, Swapped(hunks), taken));
    EXPECT_EQ(TempDir::ReadFile(second), secondText);
}

INSTANTIATE_TEST_SUITE_P(Pairs, MixedLineEnds, ::testing::ValuesIn(kRealPairs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
