// The ignore switches of the command line on a real pair whose second file was also
// re-cased, re-indented or re-spaced with blank lines: the status counts what GNU diff
// lists with the matching option (-i, -w) or, for blank lines, on the files without
// their empty lines; without the switch, what plain diff lists.
#include "EndToEndFixture.h"
#include "GnuDiff.h"
#include "LineChanges.h"

#include <cstdio>

namespace {

struct EndToEndIgnoreCase
{
    const char* name;
    const char* option; // of the command line
    LineChange change;
    int every;
    std::vector<std::string> diffOptions; // GNU diff's equivalent
    // diff compares the files without them; the engine may keep a changed line next
    // to an ignored one in its block and split blocks at ignored lines (its own tests
    // pin how), so its counts are at least diff's there.
    bool stripEmptyLines;
};

const EndToEndIgnoreCase kIgnoreCases[] = {
    {"Case", "-i", &Upper, 7, {"-i"}, false},
    {"WhiteSpace", "-b", &Reindented, 5, {"-w"}, false},
    {"BlankLines", "-B", &WithBlankAfter, 9, {}, true},
};

class IgnoreOptions : public EndToEnd, public ::testing::WithParamInterface<EndToEndIgnoreCase>
{
protected:
    void SetUp() override
    {
        EndToEnd::SetUp();
        const EndToEndIgnoreCase& c = GetParam();
        const std::string a = Fixture("frame-old.cpp");
        const std::string b = EveryNthLine(Fixture("frame-new.cpp"), c.every, c.change);
        first = Put("first.cpp", a);
        second = Put("second.cpp", b);
        plain = CountsOf(GnuDiffHunks(first, second));
        ignoring = c.stripEmptyLines ? CountsOf(GnuDiffHunks(Put("a.cpp", WithoutEmptyLines(a)),
                                                             Put("b.cpp", WithoutEmptyLines(b))))
                                     : CountsOf(GnuDiffHunks(first, second, c.diffOptions));
    }
    std::string first, second;
    DiffCounts plain, ignoring;
};

TEST_P(IgnoreOptions, WithoutTheSwitchEveryDifferenceCounts)
{
    Compared({first, second});
    EXPECT_EQ(Status(), PairStatus(1, plain));
}

TEST_P(IgnoreOptions, TheSwitchCountsWhatGnuDiffListsWithItsOption)
{
    ASSERT_LT(ignoring.linesA + ignoring.linesB, plain.linesA + plain.linesB);
    Compared({GetParam().option, first, second});
    if (!GetParam().stripEmptyLines) {
        EXPECT_EQ(Status(), PairStatus(1, ignoring));
        return;
    }
    DiffCounts shown;
    ASSERT_EQ(std::sscanf(Status().c_str(), "Pair [ 1 - 2 ] - %d Block(s) diff   %d : %d",
                          &shown.blocks, &shown.linesA, &shown.linesB),
              3)
        << Status();
    EXPECT_GE(shown.linesA, ignoring.linesA);
    EXPECT_GE(shown.linesB, ignoring.linesB);
    EXPECT_LT(shown.linesA + shown.linesB, plain.linesA + plain.linesB);
    // The blank lines the second file gained are not counted: beyond diff's count
    // there is at most one line for each block more than diff has.
    EXPECT_LE(shown.linesB - ignoring.linesB, shown.blocks - ignoring.blocks);
}

INSTANTIATE_TEST_SUITE_P(Switches, IgnoreOptions, ::testing::ValuesIn(kIgnoreCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
