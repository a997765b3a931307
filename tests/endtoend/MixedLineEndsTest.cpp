// Files whose lines end in LF and some in CR LF, as a file edited on two systems
// ends up: the status counts what GNU diff lists, and merges save the bytes GNU
// diff's hunks give, each line with its own line end. With the settings untouched a
// new session ignores line ends (diff's --strip-trailing-cr); with the setting off
// it compares them.
#include "LineChanges.h"
#include "RealPairTest.h"

#include <wx/clipbrd.h>

#include <algorithm>
#include <tuple>

namespace {

std::string WithoutCr(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// One line in four ended by CR LF.
std::string SomeLinesCrLf(const std::string& text)
{
    return EveryNthLine(text, 4, &CrLf);
}

using MixedCase = std::tuple<RealPair, bool>; // the pair, whether line ends are ignored

class MixedLineEnds : public EndToEnd, public ::testing::WithParamInterface<MixedCase>
{
protected:
    void SetUp() override
    {
        const auto& [pair, ignoreLineEnds] = GetParam();
        if (!ignoreLineEnds)
            sandbox.Settings().m_ignoreLineTerminatorInTextCompare = false;
        EndToEnd::SetUp();
        firstText = SomeLinesCrLf(Fixture(pair.first));
        secondText = SomeLinesCrLf(Fixture(pair.second));
        first = Put("first.txt", firstText);
        second = Put("second.txt", secondText);
        hunks = ignoreLineEnds ? GnuDiffHunks(first, second, {"--strip-trailing-cr"})
                               : GnuDiffHunks(first, second);
    }
    std::string firstText, secondText, first, second;
    std::vector<DiffHunk> hunks;
};

TEST_P(MixedLineEnds, StatusCountsWhatGnuDiffLists)
{
    Compared({first, second});
    const DiffCounts expected = CountsOf(hunks);
    EXPECT_EQ(Status(), PairStatus(1, expected));
}

TEST_P(MixedLineEnds, MergedBlocksSaveWhatGnuDiffsHunksGive)
{
    zdxSessionPage& page = Compared({first, second});
    const std::vector<size_t> taken = {0, hunks.size() / 2, hunks.size() - 1};
    MergeSecondIntoFirst(page, hunks, taken);
    ASSERT_TRUE(Save(page));
    const std::string expected = MergeHunksIntoSecond(secondText, firstText, Swapped(hunks), taken);
    if (std::get<1>(GetParam()))
        // Where lines equal but for their ends stand next to a block, the engine and diff
        // may each place the block on another of them: the text is the same either way.
        EXPECT_EQ(WithoutCr(TempDir::ReadFile(first)), WithoutCr(expected));
    else
        EXPECT_EQ(TempDir::ReadFile(first), expected);
    EXPECT_EQ(TempDir::ReadFile(second), secondText);
}

// A CR LF line selected with the mouse, line end and all, and copied with Ctrl+C: the
// desktop's clipboard holds the line's own bytes.
TEST_P(MixedLineEnds, ACopiedCrLfLineIsTheLinesOwnBytes)
{
    zdxSessionPage& page = Compared({first, second});
    CListCtrlText3Ex& pane = *page.PaneView(1);
    const std::vector<std::string> lines = SplitLines(firstText);
    // A row of such a line whose next row shows the next line (no padding between).
    const auto crLfLine = [&](int item) {
        const int line = Row(page, 1, item).realLine;
        const std::string& text = line > 0 ? lines[line - 1] : std::string();
        return text.size() > 2 && text.compare(text.size() - 2, 2, "\r\n") == 0 &&
               Row(page, 1, item + 1).realLine == line + 1;
    };
    int row = 0;
    while (row + 1 < pane.GetItemCount() && !crLfLine(row))
        ++row;
    ASSERT_TRUE(crLfLine(row));
    const std::string line = lines[Row(page, 1, row).realLine - 1];
    EXPECT_EQ(CopiedRows(page, 1, row, row + 1), line);
}

INSTANTIATE_TEST_SUITE_P(Pairs, MixedLineEnds,
                         ::testing::Combine(::testing::ValuesIn(kRealPairs), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "IgnoringLineEnds"
                                                             : "ComparingLineEnds");
                         });

} // namespace
